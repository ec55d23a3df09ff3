#pragma once

#include <filesystem>
#include <system_error>

namespace grevmir {

enum class TrashResult {
    Trashed,    // in the desktop's trash, from where the player can restore it
    CannotTake, // the trash cannot take the file: its file system has none, or the trash cannot
                // be written (a file in its place, another user's, no room); the file is untouched
    Failed,     // the file itself cannot be moved (gone, its folder write-protected); the error
                // says why and the file is untouched
};

// Moves the file at path to the desktop's trash: the freedesktop trash on Linux (the home
// trash, or on another file system the trash of that file system's top folder), the recycle
// bin on Windows. The trash's record keeps the name byte for byte for a later restore. With
// CannotTake the error tells what stood in the way, where the system says so.
TrashResult moveToTrash(const std::filesystem::path &path, std::error_code &error);

} // namespace grevmir
