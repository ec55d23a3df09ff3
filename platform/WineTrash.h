#pragma once

#include <chrono>
#include <filesystem>

namespace grevmir {

// Wine's recycle bin is the freedesktop trash in the Linux user's home. Its shell moves a file
// there, and where the file lies on another file system it copies it instead and, when the
// original then cannot be removed (its folder write-protected), still reports success.

// Removes the copy of the file at path that Wine's trash took between from and to, with its
// record: only a copy whose record names this very file, whose date lies in that time and whose
// bytes are the file's own. False when there is none (or this is no Wine).
bool removeWineTrashCopy(const std::filesystem::path &path,
                         std::chrono::system_clock::time_point from,
                         std::chrono::system_clock::time_point to);

} // namespace grevmir
