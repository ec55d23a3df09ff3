#include "SaveRecord.h"

#include "FileRead.h"

#include <array>

namespace grevmir {

namespace {

Text field(std::string_view bytes, std::size_t offset, std::size_t width)
{
    return fromCodePage(bytes.substr(offset, width));
}

} // namespace

SaveReadResult parseSaveRecord(std::string_view bytes)
{
    SaveReadResult result;
    result.size = bytes.size();
    if (bytes.size() < SaveRecord::MinimumSize) {
        result.status = SaveReadStatus::TooShort;
        return result;
    }

    SaveRecord &record = result.record;
    record.description = field(bytes, SaveRecord::DescriptionOffset, SaveRecord::DescriptionWidth);
    record.mapId = field(bytes, SaveRecord::MapIdOffset, SaveRecord::MapIdWidth);
    record.round = static_cast<std::uint8_t>(bytes[SaveRecord::RoundOffset]);
    record.lastMover = static_cast<std::uint8_t>(bytes[SaveRecord::LastMoverOffset]);
    for (std::size_t slot = 0; slot < SaveRecord::PlayerCount; ++slot)
        record.playerNames[slot] =
            field(bytes, SaveRecord::PlayerNamesOffset + slot * SaveRecord::PlayerNameWidth,
                  SaveRecord::PlayerNameWidth);
    return result;
}

SaveReadResult readSaveRecord(const std::filesystem::path &path)
{
    // Every field lies in the first MinimumSize bytes, so one read gets them all.
    std::array<char, SaveRecord::MinimumSize> head;
    std::size_t got = 0;
    if (const auto error = readFileStart(path, head.data(), head.size(), got)) {
        SaveReadResult result;
        result.status = SaveReadStatus::CannotOpen;
        result.error = error;
        return result;
    }
    return parseSaveRecord(std::string_view(head.data(), got));
}

Text readFailureText(const SaveReadResult &result, const Text &fileName)
{
    switch (result.status) {
    case SaveReadStatus::CannotOpen:
        // The system has no text of its own for a FIFO or a device where a file was expected.
        if (result.error == notRegularFileError())
            return U"Die Datei " + fileName + U" ist keine gew\u00F6hnliche Datei.";
        return systemErrorText(result.error);
    case SaveReadStatus::TooShort:
        return U"Die Datei " + fileName + U" ist kein vollst\u00E4ndiger Spielstand.";
    case SaveReadStatus::Ok:
        break;
    }
    return {};
}

} // namespace grevmir
