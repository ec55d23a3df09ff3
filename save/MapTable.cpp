#include "MapTable.h"

#include "FieldReader.h"
#include "FileRead.h"

#include <array>
#include <string>

namespace grevmir {

namespace {

struct MapsText
{
    std::string_view bytes; // without a byte-order mark
    TextEncoding encoding;
};

MapsText classify(std::string_view bytes)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark)
        return {bytes.substr(byteOrderMark.size()), TextEncoding::Utf8};
    // An 8-bit text with umlauts is almost never valid UTF-8 by chance.
    const bool utf8 = !isAscii(bytes) && isValidUtf8(bytes);
    return {bytes, utf8 ? TextEncoding::Utf8 : TextEncoding::CodePage};
}

} // namespace

MapTable parseMapTable(std::string_view bytes)
{
    const MapsText text = classify(bytes);
    FieldReader reader(text.bytes);
    MapTable table;
    std::string_view id;
    std::string_view name;
    while (!reader.atEnd() && table.filled < MapTable::Capacity) {
        if (!reader.next(id))
            break;
        // A file that ends behind an identifier gives it an empty name.
        const bool complete = reader.next(name);
        MapEntry &entry = table.entries[table.filled++];
        entry.mapId = decodeText(id, text.encoding);
        if (!complete)
            break;
        entry.mapName = decodeText(name, text.encoding);
    }
    return table;
}

MapTable loadMapTable(const std::filesystem::path &programFolder)
{
    // A missing or unreadable file gives no bytes, and what was read before a failure part-way
    // still counts, so read errors are not looked at.
    const auto path = programFolder / "Maps.txt";
    // 100 pairs fit here many times over, so the usual file needs no buffer on the heap.
    std::array<char, 16 * 1024> buffer;
    std::size_t got = 0;
    (void)readFileStart(path, buffer.data(), buffer.size(), got);
    if (got < buffer.size())
        return parseMapTable(std::string_view(buffer.data(), got));

    std::string bytes;
    (void)readFileUpTo(path, MapTable::FileLimit, bytes);
    return parseMapTable(bytes);
}

std::optional<Text> findMapName(const MapTable &table, const Text &id)
{
    for (const MapEntry &entry : table.entries) {
        if (entry.mapId == id)
            return entry.mapName;
    }
    return std::nullopt;
}

} // namespace grevmir
