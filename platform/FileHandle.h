#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

// What reading a file needs of the system; FileRead builds on it.
namespace grevmir::fileHandle {

// A file descriptor on Linux, a HANDLE on Windows.
using FileHandle = std::intptr_t;

// Opens path for reading without waiting on another program: anything but a regular file is
// refused, a folder with the system's own error, the rest with notRegularFileError().
std::error_code openFile(const std::filesystem::path &path, FileHandle &handle);
void closeFile(FileHandle handle);
// The file's size as the system knows it, 0 where it does not.
std::size_t sizeHint(FileHandle handle);
// Fills buffer as far as the file goes; got tells how far.
std::error_code readFully(FileHandle handle, char *buffer, std::size_t capacity, std::size_t &got);
// Like readFully, from offset bytes into the file.
std::error_code readFullyAt(FileHandle handle, std::uint64_t offset, char *buffer,
                            std::size_t capacity, std::size_t &got);

// Writes all of bytes to a file opened for writing.
std::error_code writeAll(FileHandle handle, std::string_view bytes);
// Writes all of bytes and puts them on the disk, so that the file is whole before it takes its
// name.
std::error_code writeAllAndSync(FileHandle handle, std::string_view bytes);

} // namespace grevmir::fileHandle
