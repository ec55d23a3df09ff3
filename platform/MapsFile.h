#pragma once

#include "save/MapTable.h"

#include <filesystem>

namespace grevmir {

// Reads the Maps.txt of the program in programFolder, where ProgramFiles finds it, at most
// MapTable::FileLimit bytes of it and only from a regular file. Never fails: a missing or
// unreadable file gives an empty table, and what was read before a failure part-way still counts.
MapTable loadMapTable(const std::filesystem::path &programFolder);

} // namespace grevmir
