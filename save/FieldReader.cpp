#include "FieldReader.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace grevmir {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isSeparator(char c)
{
    return c == ',' || isLineEnd(c);
}

constexpr std::uint64_t EachByte = 0x0101010101010101u;
constexpr std::uint64_t HighBits = 0x8080808080808080u;

// High bit set in the lowest byte of word that equals c (higher bits may be false alarms, so
// only the lowest set bit counts).
std::uint64_t bytesEqual(std::uint64_t word, char c)
{
    const std::uint64_t x = word ^ (EachByte * static_cast<unsigned char>(c));
    return (x - EachByte) & ~x & HighBits;
}

// The first comma or line-end byte from p on, or end. Names are tens of bytes long and the
// file is read at every selection, so eight bytes are looked at in one step.
const char *findSeparator(const char *p, const char *end)
{
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t hits =
                bytesEqual(word, ',') | bytesEqual(word, '\r') | bytesEqual(word, '\n');
            if (hits != 0)
                return p + std::countr_zero(hits) / 8;
            p += 8;
        }
    }
    while (p != end && !isSeparator(*p))
        ++p;
    return p;
}

} // namespace

bool FieldReader::next(std::string_view &field)
{
    skipBlanks();
    // The file is edited by hand: empty lines, or lines of blanks only, carry no field. Behind
    // a comma a field is due, even an empty one.
    if (!m_afterComma) {
        while (m_p != m_end && isLineEnd(*m_p)) {
            ++m_p;
            skipBlanks();
        }
    }
    if (m_p == m_end) {
        const bool due = m_afterComma;
        m_afterComma = false;
        field = {};
        return due;
    }

    if (*m_p == '"') {
        const char *start = ++m_p;
        const void *quote = std::memchr(start, '"', static_cast<std::size_t>(m_end - start));
        m_p = quote != nullptr ? static_cast<const char *>(quote) : m_end;
        field = std::string_view(start, static_cast<std::size_t>(m_p - start));
        if (m_p != m_end)
            ++m_p;
        // Whatever follows the closing quote on its field is not part of the value.
        m_p = findSeparator(m_p, m_end);
    } else {
        const char *start = m_p;
        m_p = findSeparator(m_p, m_end);
        const char *stop = m_p;
        // Blanks at the end are invisible in an editor, so they are not part of the value.
        while (stop != start && isBlank(stop[-1]))
            --stop;
        field = std::string_view(start, static_cast<std::size_t>(stop - start));
    }
    takeSeparator();
    return true;
}

void FieldReader::skipBlanks()
{
    while (m_p != m_end && isBlank(*m_p))
        ++m_p;
}

void FieldReader::takeSeparator()
{
    m_afterComma = m_p != m_end && *m_p == ',';
    if (m_p == m_end)
        return;
    if (*m_p == '\r' && m_p + 1 != m_end && m_p[1] == '\n')
        ++m_p;
    ++m_p;
}

} // namespace grevmir
