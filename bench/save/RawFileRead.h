#pragma once

#include <cstddef>
#include <filesystem>

// Opens, reads up to capacity bytes and closes with the C library's plain file calls and
// nothing else: the floor that any reading of the file costs. Returns the bytes read, or -1.
long long rawFileRead(const std::filesystem::path &path, char *buffer, std::size_t capacity);
