#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace grevmir {

// Texts of the core are sequences of Unicode code points; a save's 8-bit text keeps one code
// point per byte, so a field of N bytes is a text of N characters.
using Text = std::u32string;

// The part of a text before its first NUL character (the whole text if there is none).
Text shownText(const Text &text);

// A field's text without what fills its width: cut at its first NUL, and without the blanks at
// its end, with which some saves pad their fields instead.
Text unpaddedText(const Text &text);

// The characters of an 8-bit code page, one for each byte value.
using CodePageTable = std::array<char32_t, 256>;

// Windows-1252, the code page of the game's German Windows home. Its five undefined bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own values, as Windows itself maps them.
const CodePageTable &windows1252();

// The Windows-1252 byte for c, or nothing where that page has none.
std::optional<unsigned char> windows1252Byte(char32_t c);

// One character per byte from an 8-bit code page: the system's ANSI code page for what a
// Windows program wrote, by default Windows-1252.
Text fromCodePage(std::string_view bytes, const CodePageTable &page = windows1252());

// Decodes UTF-8; returns false (and leaves out untouched) when the bytes are not valid UTF-8.
bool fromUtf8(std::string_view bytes, Text &out);

// Whether every byte is below 0x80.
bool isAscii(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Decodes UTF-8 that may be damaged: each ill-formed sequence becomes U+FFFD.
Text fromUtf8Lenient(std::string_view bytes);

// UTF-8 where the bytes are UTF-8, and each byte of a sequence that is not, one character of the
// code page: a Linux file name unpacked from an archive made on the game's German Windows keeps
// Windows-1252 bytes, so "M\xFCller.sav" reads "Müller.sav".
Text fromUtf8OrCodePage(std::string_view bytes, const CodePageTable &page = windows1252());

std::string toUtf8(std::u32string_view text);

// Appends c in UTF-8; a lone surrogate or a value past U+10FFFF as U+FFFD.
void appendUtf8(std::string &out, char32_t c);

// The length of the well-formed UTF-8 sequence at the start of bytes, with its code point in c;
// 0 where none starts there (overlong forms, surrogates and values past U+10FFFF are none).
std::size_t utf8SequenceAt(std::string_view bytes, char32_t &c);

enum class TextEncoding {
    CodePage, // as fromCodePage
    Utf8,     // as fromUtf8Lenient
};

Text decodeText(std::string_view bytes, TextEncoding encoding,
                const CodePageTable &page = windows1252());

// Whether decodeText(bytes, encoding, page) gives text, found without building that text: a
// lookup compares many candidates and keeps at most one of them.
bool decodesTo(std::string_view bytes, TextEncoding encoding, const CodePageTable &page,
               std::u32string_view text);

// The bytes that alone decode to text as decodeText(bytes, encoding, page) does, so that a text
// can be looked for by comparing bytes; nothing where other bytes may decode to it too (U+FFFD
// in UTF-8, a code page other than Windows-1252) or none do.
std::optional<std::string> onlyBytesFor(std::u32string_view text, TextEncoding encoding,
                                        const CodePageTable &page);

} // namespace grevmir
