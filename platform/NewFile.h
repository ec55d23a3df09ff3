#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace grevmir {

// Writes bytes as a new save name in folder: first to a temporary file of its own in folder,
// which is put in place only once whole and on the disk, and never over a file that is already
// there (file_exists then). On any failure nothing is left behind: neither a part of the file
// nor the temporary file. name must be a plain save name, as renameSave takes it.
std::error_code writeNewFile(const std::filesystem::path &folder, const std::filesystem::path &name,
                             std::string_view bytes);

} // namespace grevmir

namespace grevmir {

// What copyToNewFile failed at: reading the source or writing the copy; neither when it copied.
struct NewFileCopy
{
    std::error_code readError;
    std::error_code writeError;
};

// Copies the regular file at source into folder under its own file name, as writeNewFile writes
// it. A source larger than limit bytes is refused with file_too_large as its read error, and so
// is anything but a regular file (notRegularFileError), without waiting on it.
NewFileCopy copyToNewFile(const std::filesystem::path &source, const std::filesystem::path &folder,
                          std::size_t limit);

} // namespace grevmir
