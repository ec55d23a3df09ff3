/*
 * Opens failure, question and report boxes over a shown parent and checks what a BoxAnswer noted
 * of each. The BoxAnswer is created before the box opens, and its notes are read once the call has
 * returned. The title tests compare the box's width with what titleBarNeeds() asks for. The report
 * test first settles how many lines should show, then checks those lines, the line that counts the
 * rest, the details and the box's size on the screen.
 */
#include "ui/FailureBox.h"
#include "tests/support/BoxAnswer.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace grevmir;

namespace {

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// count lines of a drop's report; long ones name an entry of 255 characters, as long as a name
// may be.
QStringList reportOf(int count, bool longNames)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        if (!longNames) {
            lines
                << QStringLiteral("Die Datei Runde %1.sav gibt es in diesem Ordner schon.").arg(i);
            continue;
        }
        // The number stands at the end and the padding makes up the rest: "_7.sav" has 6
        // characters and gets 249 of W, "_1000.sav" has 9 and gets 246.
        const QString end = QStringLiteral("_%1.sav").arg(i);
        const QString name = QString(255 - end.size(), QLatin1Char('W')) + end;
        lines << QStringLiteral("Der Eintrag %1 im Archiv Post.zip ist kein einfacher Dateiname "
                                "und wird nicht ausgepackt.")
                     .arg(name);
    }
    return lines;
}

// shown is whole, or whole with part of its middle left out.
bool isWholeOrCut(const QString &shown, const QString &whole)
{
    // 0x2026 is the ellipsis. For the whole "abcdyz", "ab…yz" passes: both ends match and 4
    // characters are fewer than 6. The length check turns down an ellipsis that replaces nothing,
    // and ends that overlap, such as "ab…ba" for "aba".
    const QStringList parts = shown.split(QChar(0x2026));
    return shown == whole ||
           (parts.size() == 2 && whole.startsWith(parts.at(0)) && whole.endsWith(parts.at(1)) &&
            parts.at(0).size() + parts.at(1).size() < whole.size());
}

} // namespace

// Window managers cut a title that their title bar cannot hold ("Gr…ool"), so every box leaves
// room for its title beside the frame's icon and buttons.
class FailureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void failureBoxShowsItsTitleWhole_data();
    void failureBoxShowsItsTitleWhole();
    void questionShowsItsTitleWhole_data();
    void questionShowsItsTitleWhole();
    void reportShowsItsFirstLinesAndFitsTheScreen_data();
    void reportShowsItsFirstLinesAndFitsTheScreen();
};

void FailureBoxTest::failureBoxShowsItsTitleWhole_data()
{
    QTest::addColumn<QString>("text");
    // So short a text cannot widen the box by itself, so the width has to come from the title.
    QTest::newRow("one letter") << "x";
    QTest::newRow("a short failure") << "Permission denied";
}

void FailureBoxTest::failureBoxShowsItsTitleWhole()
{
    QFETCH(QString, text);
    QWidget parent;
    parent.show();
    BoxAnswer answer;
    FailureBox::show(&parent, text);
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().title, QStringLiteral("Grevmir PBM Tool"));
    QCOMPARE(answer.first().text, text);
    QVERIFY2(answer.first().width >= titleBarNeeds(answer.first().title),
             qPrintable(QStringLiteral("%1 < %2")
                            .arg(answer.first().width)
                            .arg(titleBarNeeds(answer.first().title))));
}

void FailureBoxTest::questionShowsItsTitleWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("short title") << "Löschen"
                                 << "Datei a.sav löschen?";
    QTest::newRow("title longer than the text") << "Grevmir PBM Tool, eine Frage"
                                                << "Ja?";
}

void FailureBoxTest::questionShowsItsTitleWhole()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QWidget parent;
    parent.show();
    BoxAnswer answer;
    // This BoxAnswer gets no instructions, and the question is then expected to come back as
    // false.
    QVERIFY(!FailureBox::ask(&parent, title, text));
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().title, title);
    QVERIFY2(
        answer.first().width >= titleBarNeeds(title),
        qPrintable(QStringLiteral("%1 < %2").arg(answer.first().width).arg(titleBarNeeds(title))));
}

void FailureBoxTest::reportShowsItsFirstLinesAndFitsTheScreen_data()
{
    QTest::addColumn<int>("count");
    // Long names are cut to fit, so these rows expect different texts and details from those with
    // short names.
    QTest::addColumn<bool>("longNames");
    // The lines shown; -1: as many as the screen holds, up to ten.
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("more");
    QTest::newRow("one line") << 1 << false << 1 << QString();
    QTest::newRow("ten lines") << 10 << false << 10 << QString();
    QTest::newRow("eleven lines") << 11 << false << 10 << QStringLiteral("… und 1 weitere");
    QTest::newRow("a thousand lines") << 1000 << false << 10 << QStringLiteral("… und 990 weitere");
    // 1010 less the ten shown leaves 1000, which has to appear with the German thousands dot; 990
    // in the row before needs none.
    QTest::newRow("1,010 lines") << 1010 << false << 10 << QStringLiteral("… und 1.000 weitere");
    QTest::newRow("one long name") << 1 << true << 1 << QString();
    // The empty last column is not an expectation here: with -1 the test works out that line
    // itself.
    QTest::newRow("a thousand long names") << 1000 << true << -1 << QString();
    QTest::newRow("eleven long names") << 11 << true << -1 << QString();
}

void FailureBoxTest::reportShowsItsFirstLinesAndFitsTheScreen()
{
    QFETCH(int, count);
    QFETCH(bool, longNames);
    QFETCH(int, shown);
    QFETCH(QString, more);
    const QStringList lines = reportOf(count, longNames);
    QWidget parent;
    parent.show();
    BoxAnswer answer;
    FailureBox::showReport(&parent, lines);
    QCOMPARE(answer.boxes().size(), 1);
    const SeenBox box = answer.first();
    QCOMPARE(box.objectName, QStringLiteral("failureBox"));
    QCOMPARE(box.title, QStringLiteral("Grevmir PBM Tool"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!box.hasIcon);
    // Plain text keeps characters in a file name from being read as markup.
    QCOMPARE(box.textFormat, Qt::PlainText);

    QStringList text = box.text.split(QLatin1Char('\n'));
    // The last row of the box is then the one that counts the rest, so it is taken off: 7 rows for
    // 1000 names mean 6 lines shown and moreLinesText(994) below them.
    if (shown < 0) {
        // As many as the screen holds: at least one, and never all.
        shown = static_cast<int>(text.size()) - 1;
        QVERIFY2(shown >= 1 && shown <= 10, qPrintable(box.text));
        more = FailureBox::moreLinesText(count - shown);
    }
    // This ends the test on a mismatch, so the loop below does not read past the end of text.
    QCOMPARE(text.size(), shown + (more.isEmpty() ? 0 : 1));
    for (int i = 0; i < shown; ++i) {
        // A long name gives up its middle; the rest of the line stays.
        QVERIFY2(isWholeOrCut(text.at(i), lines.at(i)), qPrintable(text.at(i)));
        // isWholeOrCut() accepts either form, so this pins down which one is due: short lines
        // whole, and every shown long line cut.
        QCOMPARE(text.at(i) == lines.at(i), !longNames);
    }
    if (!more.isEmpty())
        QCOMPARE(text.last(), more);
    // Every line is in the details, whole, where the box leaves any out or cuts it.
    const bool complete = shown == count && !longNames;
    // A single long name is not complete although shown equals count, because its line is cut; the
    // details must then hold it whole.
    QCOMPARE(box.detailedText, complete ? QString() : lines.join(QLatin1Char('\n')));
    // The button that opens the details is there exactly when there are details to open.
    QCOMPARE(box.detailsButton.isEmpty(), complete);

    const QSize room = box.screenRoom.size();
    // Without this check, missing screen measurements would look like a box that is too large.
    QVERIFY(!room.isEmpty());
    QVERIFY2(box.size.width() <= room.width() && box.size.height() <= room.height(),
             qPrintable(sizeText(box.size) + QStringLiteral(" on ") + sizeText(room)));
    // The box has to fit with its details open too, not just as it first appears.
    QVERIFY2(box.sizeWithDetails.width() <= room.width() &&
                 box.sizeWithDetails.height() <= room.height(),
             qPrintable(sizeText(box.sizeWithDetails) + QStringLiteral(" on ") + sizeText(room)));
}

// The test class is declared in a .cpp file, so the moc file included below has to follow it here.
QTEST_MAIN(FailureBoxTest)
#include "FailureBoxTest.moc"
