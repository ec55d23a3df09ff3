#include "platform/RenameSave.h"

#include "platform/TemporaryFile.h"
#include "save/SaveName.h"

#include <string>

namespace grevmir {

namespace {

// The file list shows only names ending in ".sav", whatever their case, and leaves out dot
// files, so any other name would make the save vanish from view.
bool isPlainName(const std::string &name)
{
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           isSaveName(name);
}

} // namespace

std::error_code renameSave(const std::filesystem::path &folder,
                           const std::filesystem::path &oldName,
                           const std::filesystem::path &newName)
{
    if (!isPlainName(newName.native()))
        return std::make_error_code(std::errc::invalid_argument);
    return putInPlace(folder / oldName, folder / newName, Placing::KeepExisting);
}

} // namespace grevmir
