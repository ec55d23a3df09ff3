#pragma once

#include "Trash.h"

#include <filesystem>
#include <system_error>

namespace grevmir {

// Deleting a save comes in two steps, so that the player is asked before a save is lost for
// good. On both, a file without write permission is kept and gives permission_denied on every
// platform, as Windows refuses to delete a read-only file; a folder is kept as well.

// Moves the save at path into the desktop's trash, so that a mistaken delete can be undone.
// CannotTake leaves the save where it is: the trash cannot take it, and only deleteSaveForGood
// can remove it. Failed gives the error why the save cannot be removed at all.
TrashResult trashSave(const std::filesystem::path &path, std::error_code &error);

// Deletes the save at path for good, without the trash.
std::error_code deleteSaveForGood(const std::filesystem::path &path);

} // namespace grevmir
