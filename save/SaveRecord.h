#pragma once

#include "save/Text.h"

#include <array>
#include <cstdint>
#include <system_error>

namespace grevmir {

// The fields of a save file, each text kept in its full width (NULs and blanks included).
struct SaveRecord
{
    static constexpr std::size_t DescriptionOffset = 0;
    static constexpr std::size_t DescriptionWidth = 50;
    static constexpr std::size_t MapIdOffset = 261;
    static constexpr std::size_t MapIdWidth = 6;
    static constexpr std::size_t RoundOffset = 522;
    static constexpr std::size_t LastMoverOffset = 543;
    static constexpr std::size_t PlayerNamesOffset = 544;
    static constexpr std::size_t PlayerNameWidth = 20;
    static constexpr std::size_t PlayerCount = 4;
    // One past the highest byte read: a shorter file does not hold every field.
    static constexpr std::size_t MinimumSize = 624;

    Text description;
    Text mapId;
    std::uint8_t round = 0;
    std::uint8_t lastMover = 0; // zero-based slot
    std::array<Text, PlayerCount> playerNames;

    friend bool operator==(const SaveRecord &, const SaveRecord &) = default;
};

enum class SaveReadStatus {
    Ok,
    CannotOpen, // error holds the system's reason
    TooShort,   // fewer bytes than the fields take
};

struct SaveReadResult
{
    SaveReadStatus status = SaveReadStatus::Ok;
    SaveRecord record; // filled only when status is Ok
    std::error_code error;
};

// Decodes a save's fields from its first bytes; bytes past the end of the buffer count as
// missing, so a buffer shorter than MinimumSize gives TooShort.
SaveReadResult parseSaveRecord(std::string_view bytes, const CodePageTable &page = windows1252());

} // namespace grevmir
