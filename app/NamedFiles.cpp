#include "app/NamedFiles.h"

#include "platform/CommandLine.h"
#include "platform/CurrentFolder.h"

namespace grevmir {

std::vector<std::filesystem::path> namedFiles(int argc, char **argv)
{
    const std::filesystem::path here = currentFolder();
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path &argument : commandLineArguments(argc, argv)) {
        if (argument.empty() || argumentText(argument).front() == '-')
            continue;
        // Not normalised: "link/.." is not the folder the link lies in.
        files.push_back(argument.is_absolute() || here.empty() ? argument : here / argument);
    }
    return files;
}

} // namespace grevmir
