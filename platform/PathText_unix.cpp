/*
 * Converts paths to UTF-16 text and back without losing a byte. pathText decodes UTF-8 and escapes
 * each byte that does not decode; pathOfText reverses both. The byte forms are plain copies, as a
 * path here is bytes already.
 */
#include "platform/PathText.h"

#include "save/Text.h"

namespace grevmir {

namespace {

constexpr char16_t EscapeBase = 0xDC00;

} // namespace

std::u16string pathText(const std::filesystem::path &path)
{
    std::string_view bytes = path.native();
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t c = 0;
        std::size_t length = utf8SequenceAt(bytes, c);
        if (length == 0) {
            // Only one byte is consumed, so decoding starts again at the very next one.
            text += static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes.front()));
            length = 1;
        } else if (c < 0x10000) {
            text += static_cast<char16_t>(c);
        } else {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        bytes.remove_prefix(length);
    }
    return text;
}

std::filesystem::path pathOfText(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // pathText writes a high surrogate only with its low half, so an escaped byte after other
        // text is never mistaken for part of a pair.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            appendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Skips the low half, which could otherwise be read as an escaped byte.
            ++i;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - EscapeBase);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // No text of pathText holds any other lone surrogate.
            appendUtf8(bytes, 0xFFFD);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return std::filesystem::path(std::move(bytes));
}

std::string pathBytes(const std::filesystem::path &path)
{
    return path.native();
}

std::filesystem::path pathOfBytes(std::string_view bytes)
{
    return std::filesystem::path(std::string(bytes));
}

} // namespace grevmir
