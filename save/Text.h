#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace grevmir {

// Texts of the core are sequences of Unicode code points; a save's 8-bit text keeps one code
// point per byte, so a field of N bytes is a text of N characters.
using Text = std::u32string;

// The part of a text before its first NUL character (the whole text if there is none).
Text shownText(const Text &text);

// One character per byte from the system's 8-bit code page (Windows-1252 where the platform has
// no ANSI code page of its own).
Text fromCodePage(std::string_view bytes);

// Decodes UTF-8; returns false (and leaves out untouched) when the bytes are not valid UTF-8.
bool fromUtf8(std::string_view bytes, Text &out);

// Whether every byte is below 0x80.
bool isAscii(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Decodes UTF-8 that may be damaged: each ill-formed sequence becomes U+FFFD.
Text fromUtf8Lenient(std::string_view bytes);

std::string toUtf8(const Text &text);

enum class TextEncoding {
    CodePage, // as fromCodePage
    Utf8,     // as fromUtf8Lenient
};

Text decodeText(std::string_view bytes, TextEncoding encoding);

// The platform's own description of a system error.
Text systemErrorText(const std::error_code &error);

} // namespace grevmir
