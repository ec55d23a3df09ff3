/*
 * Converts between UTF-8 bytes, 8-bit code page bytes and texts of code points, and cuts texts
 * down to what is shown. Whatever reads UTF-8 here goes through decodeUtf8Step: a caller checks
 * that bytes remain, takes one step and moves on by its length, valid or not. The callers differ
 * only in what they make of an ill-formed step: refuse the input, put U+FFFD or fall back to the
 * code page. Writing UTF-8 goes through appendUtf8 in the same way.
 */
#include "save/Text.h"

namespace grevmir {

namespace {

// The defaults are the answer for a byte that can start no sequence. The length is at least 1 in
// each result, so a loop that adds it always gets nearer to its end.
struct Utf8Step
{
    char32_t codePoint = 0;
    std::size_t length = 1; // bytes taken; for an ill-formed sequence its maximal valid prefix
    bool valid = false;
};

// Follows the well-formed byte sequences of Unicode's table 3-7, so overlong forms and
// surrogates are refused at the byte where they go wrong.
Utf8Step decodeUtf8Step(const unsigned char *p, const unsigned char *end)
{
    // Reads the first byte unchecked, so p must not equal end.
    const unsigned char lead = *p;
    if (lead < 0x80)
        return {lead, 1, true};

    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t value = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of values below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        // Only the second byte has a narrower range: E0 9F BF would be U+07FF, which fits two
        // bytes, and ED A0 80 would be the surrogate U+D800.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        // F0 90 80 80 is U+10000, the first value that needs four bytes, and F4 8F BF BF is
        // U+10FFFF, the last there is.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return {};
    }

    // A failure at byte i reports the i bytes before it and leaves that byte for the next step: E2
    // 82 41 fails with length 2, and 41 is then read as "A".
    for (std::size_t i = 1; i < length; ++i) {
        if (p + i == end)
            return {0, i, false};
        const unsigned char byte = p[i];
        if (byte < low || byte > high)
            return {0, i, false};
        low = 0x80;
        high = 0xBF;
        // Each further byte adds six bits: C3 A4 starts with 3 and gives (3 << 6) | 0x24 = 0xE4,
        // "ä".
        value = (value << 6) | (byte & 0x3Fu);
    }
    return {value, length, true};
}

} // namespace

Text shownText(const Text &text)
{
    const auto nul = text.find(U'\0');
    return nul == Text::npos ? text : text.substr(0, nul);
}

Text unpaddedText(const Text &text)
{
    // The cut comes before the trimming, since blanks ahead of a NUL are at the end only once the
    // rest is gone.
    Text shown = shownText(text);
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    shown.erase(shown.find_last_not_of(U' ') + 1);
    return shown;
}

bool isAscii(std::string_view bytes)
{
    // One byte of 0x80 or more leaves the high bit set in the collected value; no bytes at all
    // count as ASCII.
    unsigned char seen = 0;
    for (const char byte : bytes)
        seen |= static_cast<unsigned char>(byte);
    return seen < 0x80;
}

bool isValidUtf8(std::string_view bytes)
{
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p != end) {
        const Utf8Step step = decodeUtf8Step(p, end);
        if (!step.valid)
            return false;
        p += step.length;
    }
    return true;
}

Text fromUtf8Lenient(std::string_view bytes)
{
    Text out;
    // Never more characters than bytes; shrinking afterwards costs less than growing.
    out.resize(bytes.size());
    std::size_t count = 0;
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    char32_t *target = out.data();
    while (p != end) {
        const Utf8Step step = decodeUtf8Step(p, end);
        // Stays within the buffer because each character written has used up at least one byte.
        target[count++] = step.valid ? step.codePoint : U'\uFFFD';
        p += step.length;
    }
    out.resize(count);
    return out;
}

Text fromUtf8OrCodePage(std::string_view bytes, const CodePageTable &page)
{
    Text out;
    out.reserve(bytes.size());
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p != end) {
        const Utf8Step step = decodeUtf8Step(p, end);
        if (step.valid) {
            out += step.codePoint;
        } else {
            // Only the bytes of the failed step go through the page: with Windows-1252, E2 82 41
            // gives U+00E2 and U+201A, then "A" from a step of its own.
            for (std::size_t i = 0; i < step.length; ++i)
                out += page[p[i]];
        }
        p += step.length;
    }
    return out;
}

bool fromUtf8(std::string_view bytes, Text &out)
{
    // Checking everything first is what keeps out untouched on failure, at the price of reading
    // valid bytes twice.
    if (!isValidUtf8(bytes))
        return false;
    out = fromUtf8Lenient(bytes);
    return true;
}

Text decodeText(std::string_view bytes, TextEncoding encoding, const CodePageTable &page)
{
    return encoding == TextEncoding::Utf8 ? fromUtf8Lenient(bytes) : fromCodePage(bytes, page);
}

bool decodesTo(std::string_view bytes, TextEncoding encoding, const CodePageTable &page,
               std::u32string_view text)
{
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    if (encoding == TextEncoding::CodePage) {
        // Equal lengths are also what keeps the unchecked reads of p below within bytes.
        if (bytes.size() != text.size())
            return false;
        for (const char32_t c : text) {
            if (page[*p++] != c)
                return false;
        }
        return true;
    }
    // As fromUtf8Lenient: each character from one step, an ill-formed one as U+FFFD.
    for (const char32_t c : text) {
        if (p == end)
            return false;
        const Utf8Step step = decodeUtf8Step(p, end);
        if ((step.valid ? step.codePoint : U'\uFFFD') != c)
            return false;
        p += step.length;
    }
    // Bytes left over mean that text is only the beginning of what they decode to.
    return p == end;
}

std::optional<std::string> onlyBytesFor(std::u32string_view text, TextEncoding encoding,
                                        const CodePageTable &page)
{
    if (encoding == TextEncoding::Utf8) {
        // Every damaged sequence decodes to U+FFFD, and no bytes to a surrogate or past Unicode.
        for (const char32_t c : text) {
            // Both EF BF BD and a lone FF decode to U+FFFD, so no single byte string stands for
            // it.
            if (c == U'\uFFFD' || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
                return std::nullopt;
        }
        return toUtf8(text);
    }
    // Windows-1252 gives each byte a character of its own; of another page that is not known.
    if (&page != &windows1252() && page != windows1252())
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        const std::optional<unsigned char> byte = windows1252Byte(c);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

// The replacement has to come before the length is chosen, as the branches below would encode a
// surrogate in three bytes like any other value of that size.
void appendUtf8(std::string &out, char32_t c)
{
    // A lone surrogate or a value past Unicode's range has no UTF-8 form.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = U'\uFFFD';
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: 0x20AC >> 12 is 2, the middle six bits are 2 and the last six
        // are 0x2C.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string toUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

std::size_t utf8SequenceAt(std::string_view bytes, char32_t &c)
{
    // decodeUtf8Step needs a byte to read. A NUL byte is a sequence of length 1, so 0 always means
    // that none was found, and c then keeps its value.
    if (bytes.empty())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const Utf8Step step = decodeUtf8Step(p, p + bytes.size());
    if (!step.valid)
        return 0;
    c = step.codePoint;
    return step.length;
}

} // namespace grevmir
