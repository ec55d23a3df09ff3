#pragma once

#include "save/PlayerAddresses.h"

#include <filesystem>

namespace grevmir {

// Reads the Spieler.txt of the program in programFolder, as loadMapTable reads Maps.txt: at most
// PlayerAddresses::FileLimit bytes and only from a regular file. Never fails: a missing or
// unreadable file gives no addresses.
PlayerAddresses loadPlayerAddresses(const std::filesystem::path &programFolder);

} // namespace grevmir
