/*
 * Turns argv from index 1 on into paths; an argc of 0 or 1 gives none.
 */
#include "platform/CommandLine.h"

namespace grevmir {

std::vector<std::filesystem::path> commandLineArguments(int argc, char **argv)
{
    std::vector<std::filesystem::path> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

} // namespace grevmir
