#include "save/FieldReader.h"

#include <algorithm>
#include <array>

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

// One look-up a byte: a chain of comparisons would branch on every blank inside a name, and the
// processor guesses those wrong (the whole file is split at every selection).
constexpr std::array<bool, 256> separators = [] {
    std::array<bool, 256> table{};
    table[','] = table['\r'] = table['\n'] = true;
    return table;
}();

bool isSeparator(char c)
{
    return separators[static_cast<unsigned char>(c)];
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
        m_p = std::find(start, m_end, '"');
        field = std::string_view(start, static_cast<std::size_t>(m_p - start));
        if (m_p != m_end)
            ++m_p;
        // Whatever follows the closing quote on its field is not part of the value.
        m_p = std::find_if(m_p, m_end, isSeparator);
    } else {
        const char *start = m_p;
        m_p = std::find_if(m_p, m_end, isSeparator);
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
