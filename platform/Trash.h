#pragma once

#include <filesystem>
#include <system_error>
#include <type_traits>

namespace grevmir {

// What stops a file from going into the trash where the system has no error for it.
enum class TrashError {
    // The trash cannot take the file: its file system has none, or the trash cannot be written
    // (a file in its place, another user's, no room). The file is untouched and may still be
    // deleted for good.
    CannotTake = 1,
};

const std::error_category &trashCategory();
std::error_code make_error_code(TrashError error);

// Moves the file at path to the desktop's trash: the freedesktop trash on Linux (the home
// trash, or on another file system the trash of that file system's top folder), the recycle
// bin on Windows. The trash's record keeps the name byte for byte for a later restore. Returns
// TrashError::CannotTake where the trash is at fault, the system's error where the file itself
// cannot be moved (gone, its folder write-protected); the file is untouched then.
std::error_code moveToTrash(const std::filesystem::path &path);

} // namespace grevmir

template <> struct std::is_error_code_enum<grevmir::TrashError> : std::true_type
{
};
