/*
 * Searches the home's trash for files by the start of their name, in the folder that each system's
 * own trashFiles() gives.
 */
#include "tests/platform/PlatformTestSystem.h"

#include <algorithm>

namespace grevmir {

std::vector<std::string> PlatformTestSystem::trashedCopies(const std::string &name)
{
    std::vector<std::string> copies;
    const std::filesystem::path files = trashFiles();
    if (files.empty())
        return copies;
    std::error_code error;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto &entry : std::filesystem::directory_iterator(files, error)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name, 0) == 0)
            copies.push_back(file);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

} // namespace grevmir
