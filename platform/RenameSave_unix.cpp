#include "platform/RenameSave.h"

#include "platform/TemporaryFile.h"
#include "save/SaveName.h"

#include <string>

namespace grevmir {

// The file list shows only names ending in ".sav", whatever their case, and leaves out dot
// files, so any other name would make the save vanish from view.
bool isPlainSaveName(const std::filesystem::path &name)
{
    const std::string &text = name.native();
    return !text.empty() && text.front() != '.' && text.find('/') == std::string::npos &&
           isSaveName(text);
}

std::error_code renameSave(const std::filesystem::path &folder,
                           const std::filesystem::path &oldName,
                           const std::filesystem::path &newName)
{
    if (!isPlainSaveName(newName))
        return std::make_error_code(std::errc::invalid_argument);
    return putInPlace(folder / oldName, folder / newName, Placing::KeepExisting);
}

} // namespace grevmir
