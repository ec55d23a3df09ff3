/*
 * Takes the paths from argv as undecoded bytes, skipping argv[0]; a call without arguments gives
 * an empty vector.
 */
#include "ArchiverProcess.h"

std::vector<std::filesystem::path> ArchiverProcess::arguments(int argc, char **argv)
{
    std::vector<std::filesystem::path> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

void ArchiverProcess::useUtf8ErrorOutput()
{
    // The messages' bytes pass unchanged.
}
