#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace grevmir {

// Only regular files are read: a FIFO, a device or a socket (directly or through a link) is
// opened without blocking and refused with this error, so no reading can make the program wait
// on another program. A folder is refused with the system's own error.
std::error_code notRegularFileError();

// Reads up to capacity bytes from the start of the file into buffer and closes it again;
// got tells how many bytes the file had to give. Returns the system's error when the file
// cannot be opened or read.
std::error_code readFileStart(const std::filesystem::path &path, char *buffer, std::size_t capacity,
                              std::size_t &got);

// Reads the file into out, at most limit bytes of it, and closes it again; what lies beyond
// limit is never read. After a failure part-way out holds the bytes read before it.
std::error_code readFileUpTo(const std::filesystem::path &path, std::size_t limit,
                             std::string &out);

// Reads the whole file into out; one larger than limit bytes is refused with file_too_large, and
// no more than one byte beyond limit is read of it.
std::error_code readWholeFile(const std::filesystem::path &path, std::size_t limit,
                              std::string &out);

} // namespace grevmir
