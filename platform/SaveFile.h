#pragma once

#include "save/SaveRecord.h"
#include "save/Text.h"

#include <filesystem>

namespace grevmir {

// Reads the save at path: only its first SaveRecord::MinimumSize bytes, in the system's code
// page, and only from a regular file.
SaveReadResult readSaveRecord(const std::filesystem::path &path);

// The text the user is shown for a failed read of the save called fileName: the system's
// description when it could not be opened, a German sentence where the system has none (a FIFO
// or a device in its place) or when it is too short.
Text readFailureText(const SaveReadResult &result, const Text &fileName);

} // namespace grevmir
