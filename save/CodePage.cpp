/*
 * Turns code page bytes into code points by table lookup and, for Windows-1252, code points back
 * into bytes. One list for the bytes 0x80 to 0x9F feeds both the table and the reverse search, so
 * the two directions agree.
 */
#include "save/Text.h"

using namespace grevmir;

namespace grevmir {

namespace {

constexpr std::array<char32_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr CodePageTable makeWindows1252()
{
    CodePageTable table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = i >= 0x80 && i <= 0x9F ? windows1252High[i - 0x80] : static_cast<char32_t>(i);
    return table;
}

constexpr CodePageTable windows1252Table = makeWindows1252();

} // namespace

const CodePageTable &windows1252()
{
    return windows1252Table;
}

std::optional<unsigned char> windows1252Byte(char32_t c)
{
    // Outside 0x80 to 0x9F byte and code point are equal. Within it the list decides: 0x20AC, at
    // index 0, gives 0x80, while code point 0x80 is not listed and gives nullopt.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < windows1252High.size(); ++i) {
        if (windows1252High[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

Text fromCodePage(std::string_view bytes, const CodePageTable &page)
{
    Text out(bytes.size(), U'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = page[static_cast<unsigned char>(bytes[i])];
    return out;
}

} // namespace grevmir
