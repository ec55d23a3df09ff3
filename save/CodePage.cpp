#include "Text.h"

#include <array>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace grevmir {

namespace {

#ifdef _WIN32

// The ANSI code page cannot change while the process runs, so its 256 characters are asked
// for once. One byte at a time, so that one byte always stays one character.
std::array<char32_t, 256> makeAnsiTable()
{
    std::array<char32_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const char byte = static_cast<char>(i);
        wchar_t wide[2] = {};
        const int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &byte, 1, wide, 2);
        // A lead byte of a double-byte code page, or a byte the page leaves undefined, keeps its
        // own value, as Windows-1252's gaps do elsewhere.
        table[i] = n == 1 ? static_cast<char32_t>(wide[0]) : static_cast<char32_t>(i);
    }
    return table;
}

const std::array<char32_t, 256> &ansiTable()
{
    static const std::array<char32_t, 256> table = makeAnsiTable();
    return table;
}

const std::array<char32_t, 256> &codePageTable()
{
    return ansiTable();
}

#else

// Windows-1252, the code page of the game's German Windows home. Its five undefined bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own values, as Windows itself maps them.
constexpr std::array<char32_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char32_t, 256> makeTable()
{
    std::array<char32_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = i >= 0x80 && i <= 0x9F ? windows1252High[i - 0x80] : static_cast<char32_t>(i);
    return table;
}

constexpr std::array<char32_t, 256> windows1252 = makeTable();

const std::array<char32_t, 256> &codePageTable()
{
    return windows1252;
}

#endif

} // namespace

Text fromCodePage(std::string_view bytes)
{
    const auto &table = codePageTable();
    Text out(bytes.size(), U'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = table[static_cast<unsigned char>(bytes[i])];
    return out;
}

} // namespace grevmir
