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

// Hands the pairs to visit(id, name) in file order, as many as the table takes, until visit
// returns true. A file that ends behind an identifier gives that one an empty name and ends
// there. Returns how many identifiers were read.
template <typename Visit> std::size_t visitPairs(std::string_view bytes, Visit &&visit)
{
    FieldReader reader(bytes);
    std::size_t count = 0;
    std::string_view id;
    std::string_view name;
    while (!reader.atEnd() && count < MapTable::Capacity) {
        if (!reader.next(id))
            break;
        ++count;
        const bool complete = reader.next(name);
        if (visit(id, complete ? name : std::string_view{}) || !complete)
            break;
    }
    return count;
}

// Reads Maps.txt and hands its bytes to use. A missing or unreadable file gives no bytes, and
// what was read before a failure part-way still counts, so read errors are not looked at.
template <typename Use> auto withMapsFile(const std::filesystem::path &programFolder, Use &&use)
{
    const auto path = programFolder / "Maps.txt";
    // 100 pairs fit here many times over; the file is read at every selection, so the usual
    // case gets by without a heap buffer or a copy.
    std::array<char, 16 * 1024> buffer;
    std::size_t got = 0;
    (void)readFileStart(path, buffer.data(), buffer.size(), got);
    if (got < buffer.size())
        return use(std::string_view(buffer.data(), got));

    std::string bytes;
    (void)readFileUpTo(path, MapTable::FileLimit, bytes);
    return use(std::string_view(bytes));
}

} // namespace

MapTable parseMapTable(std::string_view bytes)
{
    const MapsText text = classify(bytes);
    MapTable table;
    std::size_t next = 0;
    table.filled = visitPairs(text.bytes, [&](std::string_view id, std::string_view name) {
        MapEntry &entry = table.entries[next++];
        entry.mapId = decodeText(id, text.encoding);
        entry.mapName = decodeText(name, text.encoding);
        return false;
    });
    return table;
}

MapTable loadMapTable(const std::filesystem::path &programFolder)
{
    return withMapsFile(programFolder, [](std::string_view bytes) { return parseMapTable(bytes); });
}

std::optional<Text> findMapName(const MapTable &table, const Text &id)
{
    for (const MapEntry &entry : table.entries) {
        if (entry.mapId == id)
            return entry.mapName;
    }
    return std::nullopt;
}

std::optional<Text> lookupMapNameIn(std::string_view bytes, const Text &id)
{
    const MapsText text = classify(bytes);
    std::optional<Text> found;
    const std::size_t count =
        visitPairs(text.bytes, [&](std::string_view entryId, std::string_view name) {
            if (!decodesTo(entryId, text.encoding, id))
                return false;
            found = decodeText(name, text.encoding);
            return true;
        });
    // The entries the file leaves empty take part in the lookup too.
    if (!found && id.empty() && count < MapTable::Capacity)
        found = Text();
    return found;
}

std::optional<Text> lookupMapName(const std::filesystem::path &programFolder, const Text &id)
{
    return withMapsFile(programFolder,
                        [&id](std::string_view bytes) { return lookupMapNameIn(bytes, id); });
}

} // namespace grevmir
