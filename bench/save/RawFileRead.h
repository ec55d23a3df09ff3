#pragma once

#include <cstddef>
#include <filesystem>

namespace grevmir {

// Opens, reads up to capacity bytes and closes with the C library's plain file calls, making only
// the calls that any safe reading of the file needs: opened without waiting on another program,
// refused unless it is a regular file, read until the file gives less than asked. The floor that
// any reading of the file costs. Returns the bytes read, or -1.
long long rawFileRead(const std::filesystem::path &path, char *buffer, std::size_t capacity);

} // namespace grevmir
