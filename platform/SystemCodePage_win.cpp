#include "platform/SystemCodePage.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace {

// One byte at a time, so that one byte always stays one character.
CodePageTable makeAnsiTable()
{
    CodePageTable table{};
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

} // namespace

// The ANSI code page cannot change while the process runs, so its 256 characters are asked
// for once.
const CodePageTable &systemCodePage()
{
    static const CodePageTable table = makeAnsiTable();
    return table;
}

} // namespace grevmir
