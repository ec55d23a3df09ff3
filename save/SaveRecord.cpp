/*
 * Cuts the fixed-width fields out of a save's bytes and decodes the texts with the given code
 * page. A single length check covers every later access, since the last name ends at 544 + 4 * 20
 * = 624, the minimum size.
 */
#include "save/SaveRecord.h"

namespace grevmir {

namespace {

// substr throws for an offset past the end and silently shortens a field that runs over it, so the
// size has to be checked first.
Text field(std::string_view bytes, std::size_t offset, std::size_t width, const CodePageTable &page)
{
    return fromCodePage(bytes.substr(offset, width), page);
}

} // namespace

SaveReadResult parseSaveRecord(std::string_view bytes, const CodePageTable &page)
{
    SaveReadResult result;
    if (bytes.size() < SaveRecord::MinimumSize) {
        result.status = SaveReadStatus::TooShort;
        return result;
    }

    SaveRecord &record = result.record;
    record.description =
        field(bytes, SaveRecord::DescriptionOffset, SaveRecord::DescriptionWidth, page);
    record.mapId = field(bytes, SaveRecord::MapIdOffset, SaveRecord::MapIdWidth, page);
    record.round = static_cast<std::uint8_t>(bytes[SaveRecord::RoundOffset]);
    record.lastMover = static_cast<std::uint8_t>(bytes[SaveRecord::LastMoverOffset]);
    for (std::size_t slot = 0; slot < SaveRecord::PlayerCount; ++slot)
        record.playerNames[slot] =
            field(bytes, SaveRecord::PlayerNamesOffset + slot * SaveRecord::PlayerNameWidth,
                  SaveRecord::PlayerNameWidth, page);
    return result;
}

} // namespace grevmir
