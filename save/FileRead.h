#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace grevmir {

// Reads up to capacity bytes from the start of the file into buffer and closes it again;
// got tells how many bytes the file had to give. Returns the system's error when the file
// cannot be opened or read.
std::error_code readFileStart(const std::filesystem::path &path, char *buffer, std::size_t capacity,
                              std::size_t &got);

// Reads the whole file into out and closes it again; after a failure part-way out holds the
// bytes read before it.
std::error_code readWholeFile(const std::filesystem::path &path, std::string &out);

} // namespace grevmir
