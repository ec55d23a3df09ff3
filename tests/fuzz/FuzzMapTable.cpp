// libFuzzer target: any Maps.txt, in any encoding or shape, gives a table of at most 100 entries
// whose every identifier is found again, with the name of its first entry.

#include "save/MapTable.h"
#include "save/Text.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

using namespace grevmir;

using fuzz::check;

namespace {

// The lookup as it reads with every identifier decoded first: all 100 entries, the first wins.
std::optional<Text> decodedLookup(const MapTable &table, const Text &id)
{
    for (std::size_t i = 0; i < MapTable::Capacity; ++i) {
        const MapEntry entry = table.entries[i];
        if (entry.mapId == id)
            return entry.mapName;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const MapTable table = parseMapTable(bytes);
    check(table.filled <= MapTable::Capacity);
    for (std::size_t i = 0; i < table.filled; ++i) {
        const MapEntry &entry = table.entries[i];
        std::size_t first = 0;
        while (table.entries[first].mapId != entry.mapId)
            ++first;
        const auto name = findMapName(table, entry.mapId);
        check(name.has_value() && *name == table.entries[first].mapName);
        (void)toUtf8(entry.mapName);
    }
    for (std::size_t i = table.filled; i < MapTable::Capacity; ++i)
        check(table.entries[i].mapId.empty() && table.entries[i].mapName.empty());

    // A save's identifier: six characters, whatever the bytes.
    const Text id = fromCodePage(bytes.substr(0, 6));
    if (const auto name = findMapName(table, id))
        (void)toUtf8(*name);

    // Identifiers compared without decoding them answer as their decoded texts do, also for
    // texts next to the file's own.
    check(findMapName(table, id) == decodedLookup(table, id));
    for (std::size_t i = 0; i < table.filled && i < 4; ++i) {
        const Text own = table.entries[i].mapId;
        for (const Text &near : {own + U'\uFFFD', own.substr(0, own.size() / 2)})
            check(findMapName(table, near) == decodedLookup(table, near));
    }
    const std::string_view front = bytes.substr(0, size / 2);
    const std::string_view back = bytes.substr(size / 2);
    for (const TextEncoding encoding : {TextEncoding::CodePage, TextEncoding::Utf8}) {
        const Text text = decodeText(front, encoding);
        check(decodesTo(front, encoding, windows1252(), text));
        check(decodesTo(back, encoding, windows1252(), text) ==
              (decodeText(back, encoding) == text));
    }
    return 0;
}
