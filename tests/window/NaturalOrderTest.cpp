// The list order's sort keys and its sort by them: name for name the order of
// NaturalOrder::compare, which the folder and file lists show.
#include "window/NaturalOrder.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>

using namespace grevmir;

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Two names as NaturalOrder::sort sets them against each other.
int byKeys(const QString &a, const QString &b)
{
    std::u16string x;
    std::u16string y;
    NaturalOrder::appendKey(a, x);
    NaturalOrder::appendKey(b, y);
    if (const int order = x.compare(y))
        return sign(order);
    return sign(a.compare(b));
}

// What tells names apart: numbers (with leading zeros, beyond 64 bits, beside other
// characters), case, accents composed and not, dots, characters beyond 16 bits, an empty name.
const QStringList Names = {
    QString(),
    QStringLiteral("Runde"),
    QStringLiteral("Runde 0"),
    QStringLiteral("Runde 00"),
    QStringLiteral("Runde 2"),
    QStringLiteral("Runde 02"),
    QStringLiteral("Runde 10"),
    QStringLiteral("Runde 010"),
    QStringLiteral("Runde.sav"),
    QStringLiteral("Runde 1.sav"),
    QStringLiteral("runde 1.sav"),
    QStringLiteral("RUNDE 1.SAV"),
    QStringLiteral("Runde 1a.sav"),
    QStringLiteral("Runde1.sav"),
    QStringLiteral("a0"),
    QStringLiteral("a1"),
    QStringLiteral("a1b"),
    QStringLiteral("a01b"),
    QStringLiteral("a/"),
    QStringLiteral("a:"),
    QStringLiteral("a-"),
    QStringLiteral("a."),
    QStringLiteral("a"),
    QStringLiteral("1.2.9"),
    QStringLiteral("1.2.10"),
    QStringLiteral("99999999999999999999"),
    QStringLiteral("100000000000000000000"),
    QStringLiteral("Aal"),
    QString::fromUtf8("\u00c4rger"),
    QString::fromUtf8("\u00e4rger"),
    QString::fromUtf8("A\u0308rger"),
    QStringLiteral("Berg"),
    QString::fromUtf8("\u00fcber"),
    QString::fromUtf8("\u00dcber"),
    QString::fromUtf8("\u00df"),
    QStringLiteral("ss"),
    QString::fromUtf8("W\u00fcrfel \U0001F3B2"),
    QString::fromUtf8("W\u00fcrfel \uFFFD"),
    QStringLiteral(" vorn"),
    QStringLiteral("_x"),
    QStringLiteral("~x"),
    QStringLiteral("Zelt"),
};

} // namespace

class NaturalOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void keysOrderEveryPairAsCompare();
    void keysOfOtherCharactersStayOffTheDigits();
    void sortGivesTheOrderOfLessThan();
    void sortKeepsTheOrderOfEqualNames();
};

void NaturalOrderTest::keysOrderEveryPairAsCompare()
{
    QStringList wrong;
    for (const QString &a : Names) {
        for (const QString &b : Names) {
            if (byKeys(a, b) != sign(NaturalOrder::compare(a, b)))
                wrong.append(a + QStringLiteral(" | ") + b);
        }
    }
    QCOMPARE(wrong, QStringList());
}

// A number's key opens with a digit's; were any other character's key a digit's, the two
// would meet in the middle of a number.
void NaturalOrderTest::keysOfOtherCharactersStayOffTheDigits()
{
    QStringList wrong;
    for (int c = 0; c <= 0xFFFF; ++c) {
        const QString other = QString(QChar(static_cast<char16_t>(c))) + QLatin1Char('x');
        for (const char *number : {"0x", "5x", "9x", "10x"}) {
            const QString digits = QString::fromLatin1(number);
            if (byKeys(other, digits) != sign(NaturalOrder::compare(other, digits)))
                wrong.append(QString::number(c, 16) + QLatin1Char(' ') + digits);
        }
    }
    QCOMPARE(wrong, QStringList());
}

void NaturalOrderTest::sortGivesTheOrderOfLessThan()
{
    // Names put together from the pieces that the order treats apart, many of them alike.
    const QStringList pieces = {
        QStringLiteral("a"), QStringLiteral("A"),         QString::fromUtf8("\u00e4"),
        QStringLiteral("b"), QStringLiteral("0"),         QStringLiteral("1"),
        QStringLiteral("9"), QStringLiteral("00"),        QStringLiteral("10"),
        QStringLiteral("."), QStringLiteral("-"),         QStringLiteral(" "),
        QStringLiteral("Z"), QString::fromUtf8("\u00df"), QString::fromUtf8("\U0001F3B2"),
    };
    QRandomGenerator random(20240607);
    QStringList names = Names;
    for (int i = 0; i < 3000; ++i) {
        QString name;
        for (int length = random.bounded(1, 7); length > 0; --length)
            name += pieces.at(random.bounded(static_cast<int>(pieces.size())));
        names.append(name);
    }
    QStringList expected = names;
    std::sort(expected.begin(), expected.end(), NaturalOrder::lessThan);
    NaturalOrder::sort(names, [](const QString &name) { return QStringView(name); });
    QCOMPARE(names, expected);
}

void NaturalOrderTest::sortKeepsTheOrderOfEqualNames()
{
    using Item = std::pair<QString, int>;
    QList<Item> items = {{QStringLiteral("b"), 0},
                         {QStringLiteral("a"), 1},
                         {QStringLiteral("b"), 2},
                         {QStringLiteral("a"), 3}};
    NaturalOrder::sort(items, [](const Item &item) { return QStringView(item.first); });
    QCOMPARE(items, (QList<Item>{{QStringLiteral("a"), 1},
                                 {QStringLiteral("a"), 3},
                                 {QStringLiteral("b"), 0},
                                 {QStringLiteral("b"), 2}}));
}

QTEST_APPLESS_MAIN(NaturalOrderTest)
#include "NaturalOrderTest.moc"
