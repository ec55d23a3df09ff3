#pragma once

#include <filesystem>
#include <system_error>

namespace grevmir {

// Deletes the save at path: into the desktop's trash where its file system has one, so that a
// mistaken delete can be undone, for good where it has none. A file without write permission
// is kept and gives permission_denied on every platform, as Windows refuses to delete a
// read-only file.
std::error_code removeSave(const std::filesystem::path &path);

} // namespace grevmir
