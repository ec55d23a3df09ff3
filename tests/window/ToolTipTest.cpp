// Tooltips: a save in File1 shows its name and what it holds, read when the tooltip opens; a
// text that its control cuts (a folder's name in Dir1, a summary field, a dialog's field) shows
// whole, and one that fits shows none.
#include "actions/RenameDialog.h"
#include "actions/ZipDialog.h"
#include "fixtures/SaveBuilder.h"
#include "tests/permissions/PermissionsHold.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/OddFile.h"
#include "tests/support/QtPath.h"
#include "tests/support/ToolTipProbe.h"
#include "tests/support/WindowHarness.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

using namespace grevmir;

namespace {

// Saves, folders and map names are written to disk, the folder is opened, and the tooltip at a
// point of a control is compared with the expected text; an empty string means that none opened.
// The window lives in m_harness, which init() builds and cleanup() drops around each test and each
// data row. Helpers turn a file name or a field into the point to hover over. Where a text is
// supposed to be cut, widerThan() first confirms that it is, since otherwise the test would say
// nothing about cut texts.
const QString LongName = QStringLiteral("Frostgrat_gegen_die_Nordmark_und_Haidemoor_Runde217.sav");
const QString LongFolder =
    QStringLiteral("Die_alten_Runden_der_Partie_um_den_Frostgrat_und_das_Haidemoor");
// 50 characters, the whole width of the field in the save.
const char *const LongDescription = "ABC_Die lange Partie um Frostgrat und das Haidemoo";
// Goes into Maps.txt as the name of LANG01, so the long text reaches the summary through the map
// lookup and not from the save itself.
const QString LongMap = QStringLiteral("Der Frostgrat mit der Eiswand und dem Haidemoor im Norden");

// The defaults match the expected lines Karte: Nordmark and Runde: 3, so a test gives only what it
// varies. The texts are raw bytes up to the first NUL.
SaveBuilder saveOf(const char *description, const char *mapId = "NORD01", int round = 3)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = mapId;
    // A save keeps its round in one byte: 250 stays 250, but 300 would become 44, so rows have to
    // stay within 0 to 255.
    save.round = static_cast<std::uint8_t>(round);
    save.lastMover = 0; // Anna
    // Two slots are filled and two are empty. The run of W is wide enough to be cut in the player
    // list, while Anna fits.
    save.players = {"Anna", "WWWWWWWWWWWWWWWWWWWW", "", ""};
    return save;
}

// What saveOf's players give: Anna moved last, and the second slot moves next.
const QStringList TurnLines{QStringLiteral("Zuletzt gezogen: Anna"),
                            QStringLiteral("Als N\u00E4chstes: 2. WWWWWWWWWWWWWWWWWWWW")};

// Measures in the widget's own font and leaves frame and margins out. True therefore means the
// text cannot fit; false does not prove that it does. A text of 200 pixels in a width of 200 gives
// false.
bool widerThan(const QWidget *widget, const QString &text, int width)
{
    return QFontMetrics(widget->font()).horizontalAdvance(text) > width;
}

} // namespace

class ToolTipTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveShowsItsNameThenWhatItHolds_data();
    void saveShowsItsNameThenWhatItHolds();
    void saveIsReadWhenItsTooltipOpens();
    void saveShowsWhoseTurnItIs_data();
    void saveShowsWhoseTurnItIs();
    void unreadableSaveShowsItsNameAlone_data();
    void unreadableSaveShowsItsNameAlone();
    void noSaveUnderTheMouseShowsNoTooltip();
    void cutFolderNameShowsWhole();
    void cutSummaryTextsShowWhole();
    void dialogFieldsShowTheStartAndCutNamesWhole();

private:
    // The pointer belongs to the current harness and must not be kept beyond cleanup().
    QListView *file1() const { return m_harness->file1(); }
    // The middle of name's row in File1, in its viewport; (-1, -1) when it is not listed.
    QPoint rowPoint(const QString &name) const;
    // The point is in viewport coordinates, so the viewport and not the list itself is hovered
    // over.
    QString fileToolTip(const QString &name) const
    {
        return ToolTipProbe::at(file1()->viewport(), rowPoint(name));
    }
    QString fieldToolTip(QLineEdit *field) const
    {
        return ToolTipProbe::at(field, field->rect().center());
    }

    // Held by pointer so that every test and row gets a new window and new folders.
    std::unique_ptr<WindowHarness> m_harness;
};

// QTest calls this before each data row too, so nothing a row wrote or selected reaches the next.
void ToolTipTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
}

void ToolTipTest::cleanup()
{
    // A tooltip is a window of its own, so it is hidden while the control it belongs to still
    // exists.
    ToolTipProbe::hide();
    m_harness.reset();
}

QPoint ToolTipTest::rowPoint(const QString &name) const
{
    // The position in listedFiles() is used as the row in the model, so both have to be in the
    // same order.
    const int row = static_cast<int>(m_harness->listedFiles().indexOf(name));
    if (row < 0)
        return {-1, -1};
    const QModelIndex index = file1()->model()->index(row, 0);
    // visualRect() depends on how far the list is scrolled. Without this a row further down would
    // give a point outside the viewport.
    file1()->scrollTo(index);
    return file1()->visualRect(index).center();
}

void ToolTipTest::saveShowsItsNameThenWhatItHolds_data()
{
    QTest::addColumn<QString>("name");
    // Description and map id are bytes, not QString, because the save holds 8-bit text: \xE4 is
    // the single byte that has to come out as ä.
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("mapId");
    QTest::addColumn<int>("round");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("map from Maps.txt")
        << QStringLiteral("Runde 3.sav") << QByteArray("ABC_M\xE4rz im Norden")
        << QByteArray("NORD01") << 3
        << QStringList{QStringLiteral("Runde 3.sav"),
                       QStringLiteral("Beschreibung: ABC_März im Norden"),
                       QStringLiteral("Karte: Nordmark"), QStringLiteral("Runde: 3")};
    // An id without an entry is shown itself, marked as unknown. The upper-case suffix stays as it
    // is on disk.
    QTest::newRow("map not in Maps.txt")
        << QStringLiteral("Sumpf.SAV") << QByteArray("Fehde") << QByteArray("XYZ123") << 250
        << QStringList{QStringLiteral("Sumpf.SAV"), QStringLiteral("Beschreibung: Fehde"),
                       QStringLiteral("Karte: XYZ123 (unbekannt)"), QStringLiteral("Runde: 250")};
    // A tooltip would take this for markup.
    QTest::newRow("markup in the description")
        << QStringLiteral("Runde 4.sav") << QByteArray("<b>Fett</b> & <i>Co</i>")
        << QByteArray("SUMPF1") << 4
        << QStringList{QStringLiteral("Runde 4.sav"),
                       QStringLiteral("Beschreibung: <b>Fett</b> & <i>Co</i>"),
                       QStringLiteral("Karte: Sumpfland, West"), QStringLiteral("Runde: 4")};
    // The list cuts it; the tooltip's first line shows it whole.
    QTest::newRow("name cut by the list")
        << LongName << QByteArray("Lang") << QByteArray("NORD01") << 217
        << QStringList{LongName, QStringLiteral("Beschreibung: Lang"),
                       QStringLiteral("Karte: Nordmark"), QStringLiteral("Runde: 217")};
}

void ToolTipTest::saveShowsItsNameThenWhatItHolds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, mapId);
    QFETCH(int, round);
    QFETCH(QStringList, lines);
    QVERIFY(m_harness->writeSave(name, saveOf(description.constData(), mapId.constData(), round)));
    // A second save in the list means that the tooltip has to belong to the row under the mouse
    // and not merely to the only one.
    QVERIFY(m_harness->writeSave(QStringLiteral("Andere.sav"), saveOf("Andere")));
    // Opened after writing, so that the list holds both saves before a row is looked up.
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));

    // Four lines from the row and the two of TurnLines, six in all, joined without a line break at
    // the end.
    QCOMPARE(fileToolTip(name), (lines + TurnLines).join(QLatin1Char('\n')));
    // Hovering selects nothing and shows no summary.
    QCOMPARE(m_harness->window().selectedFileName(), QString());
    QCOMPARE(m_harness->summary(), WindowDriver::emptySummary());
    // Only this row claims to be cut by the list, so only here is the width checked.
    if (name == LongName)
        QVERIFY(widerThan(file1(), name, file1()->viewport()->width()));
}

void ToolTipTest::saveIsReadWhenItsTooltipOpens()
{
    const QString name = QStringLiteral("Runde 1.sav");
    QVERIFY(m_harness->writeSave(name, saveOf("Vor dem Zug")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    // A first tooltip is opened before the change, so that anything remembered from it would show
    // up in the second.
    QVERIFY(fileToolTip(name).contains(QStringLiteral("Beschreibung: Vor dem Zug")));

    // Rewritten after it was listed, and Maps.txt edited: the next tooltip shows both.
    QVERIFY(m_harness->writeSave(name, saveOf("Nach dem Zug")));
    QFile maps(QDir(m_harness->programFolder()).filePath(QStringLiteral("Maps.txt")));
    // WriteOnly empties the file first, so the new line is then the whole of Maps.txt.
    QVERIFY(maps.open(QIODevice::WriteOnly));
    maps.write("NORD01,Die neue Nordmark\r\n");
    // Closing flushes the buffer; until then the line might not be on disk for the tooltip to
    // read.
    maps.close();
    QCOMPARE(fileToolTip(name), QStringLiteral("Runde 1.sav\nBeschreibung: Nach dem Zug\n"
                                               "Karte: Die neue Nordmark\nRunde: 3\n") +
                                    TurnLines.join(QLatin1Char('\n')));
}

void ToolTipTest::saveShowsWhoseTurnItIs_data()
{
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<int>("lastMover");
    QTest::addColumn<QStringList>("lines");

    const QStringList four{QStringLiteral("Alrik"), QStringLiteral("B\u00E4rbel"),
                           QStringLiteral("Hedda Grauwei\u00DF"), QStringLiteral("Jorg")};
    // lastMover counts slots from 0, the tooltip from 1: slot 1 is Bärbel, and the next is slot 2,
    // shown as 3.
    QTest::newRow("the next slot")
        << four << 1
        << QStringList{QStringLiteral("Zuletzt gezogen: B\u00E4rbel"),
                       QStringLiteral("Als N\u00E4chstes: 3. Hedda Grauwei\u00DF")};
    // After slot 3, the last, the search goes on at slot 0, shown as 1.
    QTest::newRow("round to the first slot")
        << four << 3
        << QStringList{QStringLiteral("Zuletzt gezogen: Jorg"),
                       QStringLiteral("Als N\u00E4chstes: 1. Alrik")};
    // Slot 2 has no name, so the turn passes from slot 1 to slot 3, shown as 4.
    QTest::newRow("past an empty slot")
        << QStringList{QStringLiteral("Alrik"), QStringLiteral("B\u00E4rbel"), QString(),
                       QStringLiteral("Jorg")}
        << 1
        << QStringList{QStringLiteral("Zuletzt gezogen: B\u00E4rbel"),
                       QStringLiteral("Als N\u00E4chstes: 4. Jorg")};
    // With no name in slot 1 the line about the last move is left out, but the search still starts
    // there: slot 2 is empty, slot 3 is Jorg.
    QTest::newRow("a last mover on an empty slot")
        << QStringList{QStringLiteral("Alrik"), QString(), QString(), QStringLiteral("Jorg")} << 1
        << QStringList{QStringLiteral("Als N\u00E4chstes: 4. Jorg")};
    // From slot 1 the search passes the empty slots 2, 3 and 0 and comes back to the player who
    // just moved.
    QTest::newRow("a player alone")
        << QStringList{QString(), QStringLiteral("Hedda"), QString(), QString()} << 1
        << QStringList{QStringLiteral("Zuletzt gezogen: Hedda"),
                       QStringLiteral("Als N\u00E4chstes: 2. Hedda")};
    // 255 is no index into the four slots, so neither line appears.
    QTest::newRow("no slot moved last") << four << 255 << QStringList{};
}

void ToolTipTest::saveShowsWhoseTurnItIs()
{
    QFETCH(QStringList, players);
    QFETCH(int, lastMover);
    QFETCH(QStringList, lines);
    SaveBuilder save = saveOf("Fehde");
    save.lastMover = static_cast<std::uint8_t>(lastMover);
    // Every slot is written, the empty ones too, so none of saveOf's players remain. The index is
    // not checked: a row must not give more than four names. Latin-1 turns ä into one byte, as the
    // save needs it.
    for (qsizetype slot = 0; slot < players.size(); ++slot)
        save.players[static_cast<std::size_t>(slot)] = players[slot].toLatin1().toStdString();
    const QString name = QStringLiteral("Fehde.sav");
    QVERIFY(m_harness->writeSave(name, save));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));

    const QStringList head{name, QStringLiteral("Beschreibung: Fehde"),
                           QStringLiteral("Karte: Nordmark"), QStringLiteral("Runde: 3")};
    // The expected turn lines come from the row alone, without TurnLines, because the players were
    // replaced.
    QCOMPARE(fileToolTip(name), (head + lines).join(QLatin1Char('\n')));
}

void ToolTipTest::unreadableSaveShowsItsNameAlone_data()
{
    // The text picks the branch in the test. A value that matches none of the first four ends up
    // in the branch for missing read permission.
    QTest::addColumn<QString>("how");
    QTest::newRow("too short") << QStringLiteral("too short");
    QTest::newRow("gone") << QStringLiteral("gone");
    QTest::newRow("a folder in its place") << QStringLiteral("folder");
    QTest::newRow("no regular file") << QStringLiteral("fifo");
    QTest::newRow("not readable") << QStringLiteral("not readable");
}

void ToolTipTest::unreadableSaveShowsItsNameAlone()
{
    QFETCH(QString, how);
    const QString name = QStringLiteral("Runde 7.sav");
    const QString path = m_harness->savePath(name);
    QVERIFY(m_harness->writeSave(name, saveOf("Sieben")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    // Taken while the file is still a proper save, because finding the row goes through the list.
    const QPoint at = rowPoint(name);
    // No earlier tooltip may stay open, or its text could be mistaken for the new one.
    QVERIFY(ToolTipProbe::hide());

    BoxAnswer answer;
    std::optional<PermissionsHold> permissions;
    // From here on no event runs until the tooltip opens, so the list still shows the name.
    if (how == QLatin1String("too short")) {
        // One byte below the least size of a save, the closest case that must still be refused.
        QVERIFY(m_harness->writeSave(name, saveOf("Sieben"), grevmir::SaveRecord::MinimumSize - 1));
    } else if (how == QLatin1String("gone")) {
        QVERIFY(QFile::remove(path));
    } else if (how == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    } else if (how == QLatin1String("fifo")) {
        // Opening a FIFO for reading normally waits for a writer, so a tooltip that simply opened
        // it could block the window.
        if (!OddFile::supported())
            QSKIP("this system has no FIFOs");
        QVERIFY(QFile::remove(path));
        QVERIFY(OddFile::makeFifo(path));
    } else {
        // Created in this branch only and kept to the end of the test by the optional around it. A
        // text from unavailable() is the reason to skip.
        permissions.emplace();
        if (!permissions->unavailable().empty())
            QSKIP(permissions->unavailable().c_str());
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        // Some systems and accounts may read a file whatever its permissions say. The case cannot
        // be made there, so it is skipped instead of failing.
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            QSKIP("this system lets a file without read permission be read");
    }
    const QString text = ToolTipProbe::open(file1()->viewport(), at);
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the file unreadable.
    if (permissions)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(text, name);
    // Lets the event loop run once, so that a message box queued by the failed read would be
    // recorded before the check.
    QTest::qWait(0);
    QCOMPARE(answer.texts(), QStringList());
}

void ToolTipTest::noSaveUnderTheMouseShowsNoTooltip()
{
    QVERIFY(m_harness->writeSave(QStringLiteral("Runde 1.sav"), saveOf("Eins")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    // Four pixels from the left and bottom edges, well below the single row; the next check makes
    // sure that no row is there.
    const QPoint below(4, file1()->viewport()->height() - 4);
    QVERIFY(!file1()->indexAt(below).isValid());
    QCOMPARE(ToolTipProbe::at(file1()->viewport(), below), QString());
}

void ToolTipTest::cutFolderNameShowsWhole()
{
    QVERIFY(QDir(m_harness->savesFolder()).mkdir(LongFolder));
    QVERIFY(QDir(m_harness->savesFolder()).mkdir(QStringLiteral("Alt")));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    QTreeWidget *dir1 = m_harness->dir1();
    // Folders are nested, so the search goes through all levels. No match or several give (-1,
    // -1), which the viewport check at the caller turns into a failure.
    const auto pointOf = [dir1](const QString &name) {
        const QList<QTreeWidgetItem *> items =
            dir1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (items.size() != 1)
            return QPoint(-1, -1);
        dir1->scrollToItem(items.first());
        const QRect rect = dir1->visualItemRect(items.first());
        // The row of a long name can reach past the viewport, and so can its centre: from 40 and
        // 600 wide it would lie near 340, outside a viewport of 200. A point just inside the left
        // edge avoids that.
        return QPoint(rect.left() + 4, rect.center().y());
    };

    const QPoint longAt = pointOf(LongFolder);
    QVERIFY(dir1->viewport()->rect().contains(longAt));
    QVERIFY(widerThan(dir1, LongFolder, dir1->viewport()->width()));
    QCOMPARE(ToolTipProbe::at(dir1->viewport(), longAt), LongFolder);
    const QPoint shortAt = pointOf(QStringLiteral("Alt"));
    // Alt is hovered over in the same tree to show that the tooltip depends on the cut and not on
    // the row being a folder.
    QVERIFY(dir1->viewport()->rect().contains(shortAt));
    QCOMPARE(ToolTipProbe::at(dir1->viewport(), shortAt), QString());
}

void ToolTipTest::cutSummaryTextsShowWhole()
{
    QFile maps(QDir(m_harness->programFolder()).filePath(QStringLiteral("Maps.txt")));
    QVERIFY(maps.open(QIODevice::WriteOnly));
    // Replaces the whole list of maps with this one entry and has to be on disk before the save is
    // shown.
    maps.write("LANG01," + LongMap.toUtf8() + "\r\n");
    maps.close();
    QVERIFY(
        m_harness->writeSave(QStringLiteral("Runde 9.sav"), saveOf(LongDescription, "LANG01", 9)));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    // Selecting the save fills the summary fields that the rest of the test hovers over.
    QVERIFY(m_harness->clickFile(QStringLiteral("Runde 9.sav")));

    auto *txtKarte = m_harness->control<QLineEdit>("txtKarte");
    auto *txtSpiel = m_harness->control<QLineEdit>("txtSpiel");
    QCOMPARE(txtKarte->text(), LongMap);
    QVERIFY(widerThan(txtKarte, LongMap, txtKarte->width()));
    QCOMPARE(fieldToolTip(txtKarte), LongMap);
    // It shows from its start.
    QCOMPARE(txtKarte->cursorPosition(), 0);
    // All 50 characters of the description must come back, so neither the field nor the tooltip
    // may shorten it.
    QCOMPARE(fieldToolTip(txtSpiel), QString::fromLatin1(LongDescription));
    // These fields hold text that fits. The check for text comes first, because an empty field
    // would show no tooltip either and prove nothing.
    for (const char *fitting : {"txtRunde", "txtLast"}) {
        auto *field = m_harness->control<QLineEdit>(fitting);
        QVERIFY2(!field->text().isEmpty(), fitting);
        QCOMPARE(fieldToolTip(field), QString());
    }

    auto *players = m_harness->control<QListWidget>("lstSpieler");
    // The two empty slots get no row, so item 0 is Anna and item 1 the wide name.
    QCOMPARE(players->count(), 2);
    // The text is taken from the row itself, so the tooltip is compared with what the list would
    // show if it had room.
    const QString cut = players->item(1)->text();
    QVERIFY(widerThan(players, cut, players->viewport()->width()));
    const QRect cutRect = players->visualItemRect(players->item(1));
    QCOMPARE(ToolTipProbe::at(players->viewport(), cutRect.center()), cut);
    const QRect fitRect = players->visualItemRect(players->item(0));
    QCOMPARE(ToolTipProbe::at(players->viewport(), fitRect.center()), QString());

    // Cleared when the save goes, a field has nothing to show.
    QVERIFY(QFile::remove(m_harness->savePath(QStringLiteral("Runde 9.sav"))));
    QTRY_COMPARE(txtKarte->text(), QString());
    QCOMPARE(fieldToolTip(txtKarte), QString());
}

void ToolTipTest::dialogFieldsShowTheStartAndCutNamesWhole()
{
    QVERIFY(m_harness->writeSave(LongName, saveOf(LongDescription)));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
    // Both dialogs work on the selected save, so it is selected before their buttons are clicked.
    QVERIFY(m_harness->clickFile(LongName));

    QVERIFY(m_harness->clickButton("cmdRename"));
    auto *rename = m_harness->window().findChild<RenameDialog *>();
    QVERIFY(rename);
    QTRY_VERIFY(rename->isVisible());
    auto *txtOldFile = rename->findChild<QLineEdit *>(QStringLiteral("txtOldFile"));
    auto *txtNewFile = rename->findChild<QLineEdit *>(QStringLiteral("txtNewFile"));
    QCOMPARE(txtOldFile->text(), LongName);
    QVERIFY(widerThan(txtOldFile, LongName, txtOldFile->width()));
    // With the cursor at 0 the field shows the beginning of the name; at the end of the text a
    // field that is too narrow would show the tail.
    QCOMPARE(txtOldFile->cursorPosition(), 0);
    QCOMPARE(fieldToolTip(txtOldFile), LongName);
    QCOMPARE(fieldToolTip(txtNewFile), QString());
    // Rejecting leaves the file name alone, which the zip dialog below depends on. The dialog must
    // be gone before the next one is opened.
    rename->reject();
    QTRY_VERIFY(!rename->isVisible());

    QVERIFY(m_harness->clickButton("cmdZip"));
    auto *zip = m_harness->window().findChild<ZipDialog *>();
    QVERIFY(zip);
    QTRY_VERIFY(zip->isVisible());
    auto *txtFile = zip->findChild<QLineEdit *>(QStringLiteral("txtFile"));
    auto *txtZip = zip->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(txtFile->cursorPosition(), 0);
    QCOMPARE(fieldToolTip(txtFile), LongName);
    // The proposed archive name is read from the field and not spelled out here; the test needs
    // only that it is too long to fit.
    const QString proposal = txtZip->text();
    QVERIFY(widerThan(txtZip, proposal, txtZip->width()));
    QCOMPARE(fieldToolTip(txtZip), proposal);
    // What the player types counts: a short name shows no tooltip.
    txtZip->selectAll();
    // The typing replaces the proposal because the whole text is selected; otherwise the new
    // characters would be added to it.
    QTest::keyClicks(txtZip, QStringLiteral("a.zip"));
    QCOMPARE(txtZip->text(), QStringLiteral("a.zip"));
    QCOMPARE(fieldToolTip(txtZip), QString());
    // Closed by rejecting, so that no archive is asked for.
    zip->reject();
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the class is declared in this source file.
QTEST_MAIN(ToolTipTest)
#include "ToolTipTest.moc"
