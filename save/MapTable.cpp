#include "save/MapTable.h"

#include "save/FieldReader.h"

#include <array>
#include <span>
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

// Identifiers are a few bytes long, and most differ early: a loop of its own costs less than
// a call of memcmp for each.
bool sameBytes(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

MapTable parseMapTable(std::string_view bytes, const CodePageTable &page)
{
    const MapsText text = classify(bytes);
    FieldReader reader(text.bytes);
    MapTable table{MapEntries(page)};
    MapEntries &entries = table.entries;
    std::size_t used = 0; // bytes up to the end of the last field
    const auto fieldOf = [&](std::string_view field) {
        // An empty field may point nowhere.
        if (field.empty())
            return MapEntries::Field{};
        const auto offset = static_cast<std::size_t>(field.data() - text.bytes.data());
        used = offset + field.size();
        return MapEntries::Field{offset, field.size()};
    };
    std::string_view id;
    std::string_view name;
    while (!reader.atEnd() && table.filled < MapTable::Capacity) {
        if (!reader.next(id))
            break;
        // A file that ends behind an identifier gives it an empty name.
        const bool complete = reader.next(name);
        MapEntries::Pair &pair = entries.m_pairs[table.filled++];
        pair.id = fieldOf(id);
        if (!complete)
            break;
        pair.name = fieldOf(name);
    }
    entries.m_bytes.assign(text.bytes.substr(0, used));
    entries.m_encoding = text.encoding;
    return table;
}

MapEntry MapEntries::operator[](std::size_t index) const
{
    const Pair &pair = m_pairs[index];
    return {decoded(pair.id), decoded(pair.name)};
}

std::string_view MapEntries::bytesOf(Field field) const
{
    return std::string_view(m_bytes.data() + field.offset, field.size);
}

Text MapEntries::decoded(Field field) const
{
    return decodeText(bytesOf(field), m_encoding, m_page);
}

std::optional<Text> findMapName(const MapTable &table, const Text &id)
{
    const MapEntries &entries = table.entries;
    const auto pairs = std::span(entries.m_pairs).first(table.filled);
    const auto nameOf = [&](const MapEntries::Pair &pair) -> std::optional<Text> {
        return entries.decoded(pair.name);
    };
    if (const std::optional<std::string> wanted =
            onlyBytesFor(id, entries.m_encoding, entries.m_page)) {
        for (const MapEntries::Pair &pair : pairs) {
            if (sameBytes(entries.bytesOf(pair.id), *wanted))
                return nameOf(pair);
        }
    } else {
        for (const MapEntries::Pair &pair : pairs) {
            if (decodesTo(entries.bytesOf(pair.id), entries.m_encoding, entries.m_page, id))
                return nameOf(pair);
        }
    }
    // The entries that the file leaves empty count too, as pairs of two empty texts.
    if (id.empty() && table.filled < MapTable::Capacity)
        return Text();
    return std::nullopt;
}

} // namespace grevmir
