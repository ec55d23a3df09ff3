#pragma once

#include <filesystem>
#include <system_error>

// What removing a save needs of the system; RemoveSave builds on it.
namespace grevmir::fileRemoval {

// Why the file at path must not be removed, as the system words it: a folder, or a file that
// is write-protected (read-only on Windows, without write permission on Linux, where unlinking
// it would otherwise be allowed). Nothing when it may go.
std::error_code refusal(const std::filesystem::path &path);

// Deletes the file for good.
std::error_code deleteFile(const std::filesystem::path &path);

} // namespace grevmir::fileRemoval
