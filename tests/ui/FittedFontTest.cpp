/*
 * Checks Look::fittedFont against a plain linear search over point sizes. Each data row supplies a
 * caption, a box, a starting size and a bold flag, and the test passes the same four values to
 * both searches. The reference takes the family, the fallback state and the shown text from Look
 * itself, so only its size search is independent.
 */
#include "ui/Look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTest>

using namespace grevmir;

// The fitted size is the first of the quarter points down from the largest at which the caption
// fits its box, in whole and in fractional pixels; the search may start anywhere, the size it
// finds may not differ.
class FittedFontTest : public QObject
{
    Q_OBJECT

private slots:
    void firstQuarterPointThatFits_data();
    void firstQuarterPointThatFits();
};

namespace {

// The font comes by value, so resizing it here leaves the caller's font alone.
bool fits(QFont font, qreal size, const QString &shown, const QSize &box)
{
    font.setPointSizeF(size);
    const QFontMetricsF exact(font);
    const QFontMetrics whole(font);
    return exact.horizontalAdvance(shown) <= box.width() && exact.height() <= box.height() &&
           whole.horizontalAdvance(shown) <= box.width() && whole.height() <= box.height();
}

qreal stepByStep(const QString &caption, const QSize &box, qreal pointSize, bool bold)
{
    QFont font(Look::family());
    font.setBold(bold || Look::usesFallback());
    const QString shown = Look::shownCaption(caption);
    qreal size = pointSize;
    // Steps count from pointSize, not from whole quarters: 9.1 goes to 8.85, then 8.6. From 4.1 a
    // further step gives 3.85, which the max below lifts to 4.0; that floor is returned even if
    // the caption does not fit.
    while (size > 4.0 && !fits(font, size, shown, box))
        size -= 0.25;
    return std::max(size, 4.0);
}

} // namespace

void FittedFontTest::firstQuarterPointThatFits_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("fits at once") << QStringLiteral("Karte:") << QSize(97, 25) << 14.25 << false;
    QTest::newRow("access key, narrow")
        << QStringLiteral("&Datei:") << QSize(33, 25) << 14.25 << false;
    QTest::newRow("long caption") << QStringLiteral("Zuletzt gezogen:") << QSize(105, 25) << 14.25
                                  << false;
    QTest::newRow("bold title") << QStringLiteral("Grevmir Spielstände") << QSize(120, 25) << 14.25
                                << true;
    QTest::newRow("height only") << QString() << QSize(195, 14) << 14.25 << false;
    QTest::newRow("far too small: the smallest size")
        << QStringLiteral("Beschreibung:") << QSize(6, 4) << 12.0 << false;
    QTest::newRow("odd start") << QStringLiteral("Vers. 1.0.2 von Spielern für Spieler")
                               << QSize(120, 17) << 9.1 << false;
    // Twelve widths, 20, 27 and so on up to 97, at one height.
    for (int width = 20; width <= 100; width += 7) {
        QTest::newRow(qPrintable(QStringLiteral("width %1").arg(width)))
            << QStringLiteral("Mitspieler:") << QSize(width, 25) << 14.25 << false;
    }
}

void FittedFontTest::firstQuarterPointThatFits()
{
    QFETCH(QString, caption);
    QFETCH(QSize, box);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    // QCOMPARE compares floating-point values with a relative tolerance, so rounding in steps from
    // 9.1 does not matter.
    QCOMPARE(Look::fittedFont(caption, box, pointSize, bold).pointSizeF(),
             stepByStep(caption, box, pointSize, bold));
}

QTEST_MAIN(FittedFontTest)
#include "FittedFontTest.moc"
