#pragma once

#include <filesystem>
#include <system_error>

namespace grevmir {

enum class TrashResult {
    Trashed, // in the desktop's trash, from where the player can restore it
    NoTrash, // the file's file system has no trash that can be used; the file is untouched
    Failed,  // the error says why; the file is untouched
};

// Moves the file at path to the desktop's trash: the freedesktop trash on Linux (the home
// trash, or on another file system the trash of that file system's top folder), the recycle
// bin on Windows. The name is kept byte for byte for a later restore.
TrashResult moveToTrash(const std::filesystem::path &path, std::error_code &error);

} // namespace grevmir
