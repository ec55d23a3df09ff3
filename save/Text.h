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

std::string toUtf8(const Text &text);

// The platform's own description of a system error.
Text systemErrorText(const std::error_code &error);

} // namespace grevmir
