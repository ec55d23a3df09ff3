#pragma once

#include "save/Text.h"

#include <filesystem>

namespace grevmir {

// A path as the player reads it, as the folder listing shows names: on Windows its own
// Unicode; on Linux the file system's bytes as UTF-8, each byte that is not part of UTF-8 read
// in Windows-1252, as an archive made on the game's German Windows leaves names unpacked here.
Text shownName(const std::filesystem::path &path);

} // namespace grevmir
