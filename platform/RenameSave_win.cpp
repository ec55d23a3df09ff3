#include "platform/RenameSave.h"

#include "platform/TemporaryFile.h"
#include "save/SaveName.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string_view>

namespace grevmir {

// The file list shows only names ending in ".sav", whatever their case. Hidden is an attribute
// here, which a rename does not set. A name with a separator or a colon leads out of the
// folder: "C:Runde 2.sav" is a path on drive C and "Runde 2.sav:x" a stream, not a file.
bool isPlainSaveName(const std::filesystem::path &name)
{
    const std::wstring &text = name.native();
    return !text.empty() && text.find_first_of(L"\\/:") == std::wstring::npos && isSaveName(text);
}

std::error_code renameSave(const std::filesystem::path &folder,
                           const std::filesystem::path &oldName,
                           const std::filesystem::path &newName)
{
    if (!isPlainSaveName(newName))
        return std::error_code(ERROR_INVALID_NAME, std::system_category());
    return putInPlace(folder / oldName, folder / newName, Placing::KeepExisting);
}

} // namespace grevmir
