#pragma once

#include "save/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grevmir {

struct PlayerAddress
{
    Text name;           // as the summary shows a player, without padding
    std::string address; // UTF-8

    friend bool operator==(const PlayerAddress &, const PlayerAddress &) = default;
};

// The players' mail addresses from Spieler.txt, in file order.
struct PlayerAddresses
{
    static constexpr std::size_t Capacity = 100;
    // Bytes of Spieler.txt read at most, as for Maps.txt.
    static constexpr std::size_t FileLimit = 1024 * 1024;
    std::vector<PlayerAddress> entries;
};

// Parses Spieler.txt: one "Name,Adresse" pair a line, fields as in Maps.txt (quotes keep a
// comma), UTF-8 where it is marked or valid as such, else the 8-bit code page. A line without
// an address, or whose address holds no "@", a blank or a control character, or begins with
// "-" (which a mail program would take for an option), is skipped; fields behind the address
// are ignored. At most Capacity pairs count.
PlayerAddresses parsePlayerAddresses(std::string_view bytes,
                                     const CodePageTable &page = windows1252());

// The address of the first pair whose name is the player's name as the summary shows it (its
// padding left out), compared exactly; nothing where no pair names the player.
std::optional<std::string> addressOf(const PlayerAddresses &addresses, const Text &name);

} // namespace grevmir
