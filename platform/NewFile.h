#pragma once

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
