#include "RenameSave.h"

#include "LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwctype>
#include <string_view>

namespace grevmir {

namespace {

// The file list shows only names ending in ".sav", whatever their case. Hidden is an attribute
// here, which a rename does not set. A name with a separator or a colon leads out of the
// folder: "C:Runde 2.sav" is a path on drive C and "Runde 2.sav:x" a stream, not a file.
bool isPlainName(const std::wstring &name)
{
    if (name.empty() || name.find_first_of(L"\\/:") != std::wstring::npos)
        return false;
    constexpr std::wstring_view Extension = L".sav";
    if (name.size() < Extension.size())
        return false;
    const std::wstring_view end = std::wstring_view(name).substr(name.size() - Extension.size());
    for (std::size_t i = 0; i < Extension.size(); ++i) {
        if (std::towlower(end[i]) != Extension[i])
            return false;
    }
    return true;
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
        return lastError();
    return {};
}

} // namespace grevmir
