#pragma once

#include <string_view>

namespace grevmir {

// Splits the text of Maps.txt into its fields: a comma or a line end (CR LF, LF or CR) ends a
// field, blanks in front of a field are skipped, a field in double quotes may hold commas and
// line ends. Every byte it looks for is ASCII, so it serves UTF-8 and 8-bit text alike and
// never cuts a UTF-8 sequence.
class FieldReader
{
public:
    explicit FieldReader(std::string_view bytes)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size())
    {
    }

    bool atEnd() const { return m_p == m_end; }

    // The next field's bytes, or false when the text holds no further field.
    bool next(std::string_view &field);

    // Whether the field that next() gave last ended its line (or the text) rather than at a
    // comma, for files whose lines each hold one record.
    bool endedLine() const { return !m_afterComma; }

private:
    void skipBlanks();
    void takeSeparator();

    const char *m_p;
    const char *m_end;
    bool m_afterComma = false;
};

} // namespace grevmir
