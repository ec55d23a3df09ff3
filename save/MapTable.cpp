#include "MapTable.h"

#include "FieldReader.h"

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

MapTable parseMapTable(std::string_view bytes, const CodePageTable &page)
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
        entry.mapId = decodeText(id, text.encoding, page);
        if (!complete)
            break;
        entry.mapName = decodeText(name, text.encoding, page);
    }
    return table;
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
