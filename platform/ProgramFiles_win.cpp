#include "platform/ProgramFiles.h"

namespace grevmir {

// A Windows program keeps its files beside itself, in a folder the player unpacked it into.
std::filesystem::path ProgramFiles::playerFolderFor(const std::filesystem::path &)
{
    return {};
}

std::error_code ProgramFiles::makeFolders(const std::filesystem::path &)
{
    return {};
}

} // namespace grevmir
