#pragma once

#include "platform/Trash.h"

#include <filesystem>
#include <system_error>

namespace grevmir {

// Deleting a save comes in two steps, so that the player is asked before a save is lost for
// good. On both, a file without write permission is kept and gives permission_denied on every
// platform, as Windows refuses to delete a read-only file; a folder is kept as well.

// Moves the save at path into the desktop's trash, so that a mistaken delete can be undone.
// TrashError::CannotTake leaves the save where it is: the trash cannot take it, and only
// deleteSaveForGood can remove it. Any other error says why the save cannot be removed at all.
std::error_code trashSave(const std::filesystem::path &path);

// Deletes the save at path for good, without the trash.
std::error_code deleteSaveForGood(const std::filesystem::path &path);

// The two steps' parts that each system does its own way.
namespace fileRemoval {

// Why the file at path must not be removed, as the system words it: a folder, or a file that
// is write-protected (read-only on Windows, without write permission on Linux, where unlinking
// it would otherwise be allowed). Nothing when it may go.
std::error_code refusal(const std::filesystem::path &path);

// Deletes the file for good.
std::error_code deleteFile(const std::filesystem::path &path);

} // namespace fileRemoval

} // namespace grevmir
