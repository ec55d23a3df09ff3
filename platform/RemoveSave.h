#pragma once

#include <filesystem>
#include <system_error>

namespace grevmir {

// Deletes the file at path. A file without write permission is kept and gives
// permission_denied on every platform, as Windows refuses to delete a read-only file.
std::error_code removeSave(const std::filesystem::path &path);

} // namespace grevmir
