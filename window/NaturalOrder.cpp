#include "window/NaturalOrder.h"

#include <cstdint>

namespace grevmir {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A letter's base letter in lower case: "Ä" and "a" count alike. A dot comes before everything,
// so that a name stands before its longer forms ("Sumpf.sav" before "Sumpf 1.sav").
char32_t letterKey(QChar c)
{
    if (c == QLatin1Char('.'))
        return 0;
    // Most names are ASCII, which has no accents and whose case folding is plain.
    if (c.unicode() < 0x80)
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c.unicode() + 0x20 : c.unicode();
    if (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty())
            c = parts.at(0);
    }
    return c.toCaseFolded().unicode();
}

// Compares a run of digits starting at a[i] with one at b[j] by value and moves past both.
int compareNumbers(const QString &a, qsizetype &i, const QString &b, qsizetype &j)
{
    const auto run = [](const QString &s, qsizetype &at) {
        while (at < s.size() && s.at(at) == QLatin1Char('0'))
            ++at;
        const qsizetype start = at;
        while (at < s.size() && isDigit(s.at(at)))
            ++at;
        return QStringView(s).sliced(start, at - start);
    };
    const QStringView x = run(a, i);
    const QStringView y = run(b, j);
    // Without leading zeros the longer run is the larger number, however long.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

} // namespace

int NaturalOrder::compare(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a.at(i)) && isDigit(b.at(j))) {
            if (const int order = compareNumbers(a, i, b, j))
                return order;
            continue;
        }
        const char32_t x = letterKey(a.at(i));
        const char32_t y = letterKey(b.at(j));
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Alike in the order above: the exact spelling decides, so that the order is total.
    return a.compare(b);
}

void NaturalOrder::appendKey(QStringView name, std::u16string &keys)
{
    qsizetype i = 0;
    while (i < name.size()) {
        if (!isDigit(name.at(i))) {
            keys += static_cast<char16_t>(letterKey(name.at(i)));
            ++i;
            continue;
        }
        while (i < name.size() && name.at(i) == QLatin1Char('0'))
            ++i;
        const qsizetype start = i;
        while (i < name.size() && isDigit(name.at(i)))
            ++i;
        // A number by its count of digits, then its digits. It opens with a digit, which no
        // other character's key equals, so that against a letter it sorts as a digit does.
        const auto digits = static_cast<std::uint32_t>(i - start);
        keys += u'0';
        keys += static_cast<char16_t>(digits >> 16);
        keys += static_cast<char16_t>(digits & 0xFFFF);
        for (const QChar digit : name.sliced(start, i - start))
            keys += digit.unicode();
    }
}

} // namespace grevmir
