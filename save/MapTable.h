#pragma once

#include "save/Text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace grevmir {

struct MapEntry
{
    Text mapId;
    Text mapName;
};

struct MapTable;

// The pairs of Maps.txt as the file's bytes: Maps.txt is read at every selection, and a lookup
// needs none of its texts but the one name it finds, so each pair is decoded only when asked.
class MapEntries
{
public:
    static constexpr std::size_t Capacity = 100;

    MapEntries() = default;

    // The pair at index, decoded; the pairs the file does not fill are empty.
    MapEntry operator[](std::size_t index) const;

private:
    friend MapTable parseMapTable(std::string_view bytes, const CodePageTable &page);
    friend std::optional<Text> findMapName(const MapTable &table, const Text &id);

    struct Field
    {
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    struct Pair
    {
        Field id;
        Field name;
    };

    explicit MapEntries(const CodePageTable &page) : m_page(page) {}

    std::string_view bytesOf(Field field) const;
    Text decoded(Field field) const;

    std::string m_bytes; // the file's text up to the end of the last pair, without byte-order mark
    std::array<Pair, Capacity> m_pairs{};
    TextEncoding m_encoding = TextEncoding::CodePage;
    CodePageTable m_page = windows1252();
};

// Up to 100 pairs from Maps.txt in file order; entries the file does not fill stay empty.
struct MapTable
{
    static constexpr std::size_t Capacity = MapEntries::Capacity;
    // Bytes of Maps.txt read at most: 100 pairs need far less, and an endless file costs no more.
    static constexpr std::size_t FileLimit = 1024 * 1024;
    MapEntries entries;
    std::size_t filled = 0; // how many entries the file filled
};

// Parses the content of a Maps.txt file: UTF-8 where it is marked or valid as such, else the
// 8-bit code page.
MapTable parseMapTable(std::string_view bytes, const CodePageTable &page = windows1252());

// The name of the first entry whose identifier equals id exactly, or nothing.
std::optional<Text> findMapName(const MapTable &table, const Text &id);

} // namespace grevmir
