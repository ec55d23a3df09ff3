#pragma once

#include "Text.h"

#include <array>
#include <optional>
#include <string_view>

namespace grevmir {

struct MapEntry
{
    Text mapId;
    Text mapName;
};

// Up to 100 pairs from Maps.txt in file order; entries the file does not fill stay empty.
struct MapTable
{
    static constexpr std::size_t Capacity = 100;
    // Bytes of Maps.txt read at most: 100 pairs need far less, and an endless file costs no more.
    static constexpr std::size_t FileLimit = 1024 * 1024;
    std::array<MapEntry, Capacity> entries;
    std::size_t filled = 0; // how many entries the file filled
};

// Parses the content of a Maps.txt file: UTF-8 where it is marked or valid as such, else the
// 8-bit code page.
MapTable parseMapTable(std::string_view bytes, const CodePageTable &page = windows1252());

// The name of the first entry whose identifier equals id exactly, or nothing.
std::optional<Text> findMapName(const MapTable &table, const Text &id);

} // namespace grevmir
