// libFuzzer target: any Maps.txt, in any encoding or shape, gives a table of at most 100 entries
// whose every identifier is found again, with the name of its first entry.

#include "FuzzCheck.h"
#include "MapTable.h"
#include "Text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace grevmir;

using fuzz::check;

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
    return 0;
}
