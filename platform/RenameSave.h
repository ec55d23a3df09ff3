#pragma once

#include <filesystem>
#include <system_error>

namespace grevmir {

// Renames oldName to newName inside folder, never replacing a file that is already there
// (file_exists then). newName must be a plain file name that the file list shows: an empty
// name, "." or "..", one holding a folder separator (which would move the save out of its folder)
// or one the list would hide (one not ending in ".sav" in any case, or a dot name on Linux, such as
// the bare ".sav") is refused as invalid.
std::error_code renameSave(const std::filesystem::path &folder,
                           const std::filesystem::path &oldName,
                           const std::filesystem::path &newName);

// Whether renameSave takes name as a new name: one that stays in the folder and that the file
// list shows.
bool isPlainSaveName(const std::filesystem::path &name);

} // namespace grevmir
