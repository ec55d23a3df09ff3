#include "RenameSave.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace {

// Hidden is an attribute here, which a rename does not set, so only a name that leads out of
// the folder is unfit: one with a separator, or with a colon, which makes "C:Runde 2.sav" a
// path on drive C and "Runde 2.sav:x" a stream, not a file.
bool isPlainName(const std::wstring &name)
{
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos;
}

} // namespace

std::error_code renameSave(const std::filesystem::path &folder,
                           const std::filesystem::path &oldName,
                           const std::filesystem::path &newName)
{
    if (!isPlainName(newName.native()))
        return std::error_code(ERROR_INVALID_NAME, std::system_category());
    const std::filesystem::path source = folder / oldName;
    const std::filesystem::path target = folder / newName;
    // Without MOVEFILE_REPLACE_EXISTING an existing target is an error, not a victim.
    if (!MoveFileExW(source.c_str(), target.c_str(), 0))
        return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return {};
}

} // namespace grevmir
