// Selecting a save and what the summary then shows; the buttons' need of a selected save.
#include "actions/RenameDialog.h"
#include "actions/ZipDialog.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/SystemText.h"
#include "tests/support/WindowHarness.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "tests/support/OddFile.h"

#include <system_error>

using namespace grevmir;

// Lets a SaveBuilder travel through a QVariant, which addColumn() and QFETCH use for the test
// rows. The macro has to stand outside any namespace, hence the full type name.
Q_DECLARE_METATYPE(grevmir::SaveBuilder)

namespace {

// The save from which most tests start, changing just what they are about. The last mover counts
// from 0 while the player list counts from 1, so lastMover = 1 is shown as Bernd, who is listed as
// "2. Bernd".
SaveBuilder fullSave()
{
    SaveBuilder save;
    save.description = "Kampf um Nordmark";
    save.mapId = "NORD01";
    save.round = 12;
    save.lastMover = 1;
    save.players = {"Anna", "Bernd", "Carla", "Dora"};
    return save;
}

// Names of all entries in the folder, hidden ones included, so that a stray hidden file would show
// up in a comparison too. It compares names and not contents.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class MainWindowSummaryTest : public QObject
{
    Q_OBJECT

private slots:
    void selectingSaveFillsSummary_data();
    void selectingSaveFillsSummary();
    void longDescriptionShowsFromItsStart();
    void newSelectionLeavesNothingOfPrevious();
    void keyboardSelectionReadsSave();
    void clickingSelectedSaveReadsItAgain();
    void failedReadShowsBoxAndLeavesSummaryEmpty_data();
    void failedReadShowsBoxAndLeavesSummaryEmpty();
    void mapsTxtThatIsNoFileCountsAsAbsent_data();
    void mapsTxtThatIsNoFileCountsAsAbsent();
    void openingAnotherFolderKeepsSummary();
    void buttonsDoNothingWithoutSelection_data();
    void buttonsDoNothingWithoutSelection();
};

// The expected list follows the order of WindowHarness::summary(): description, map, round, last
// mover, and then the players joined by "|" into one string.
void MainWindowSummaryTest::selectingSaveFillsSummary_data()
{
    QTest::addColumn<SaveBuilder>("save");
    QTest::addColumn<QStringList>("expected");

    // What each summary field holds is the core's rule and tested there; these rows are what the
    // window's fields make of each kind of value: a text cut at its first NUL with its blanks
    // kept, the map's text, a number behind a blank, a player by the number of his slot, none.
    const QString allPlayers = QStringLiteral("1. Anna|2. Bernd|3. Carla|4. Dora");
    QTest::newRow("map found") << fullSave()
                               << QStringList{"Kampf um Nordmark", "Nordmark", " 12", "Bernd",
                                              allPlayers};
    QTest::newRow("map unknown") << fullSave().with([](SaveBuilder &s) {
        s.mapId = "ABCDEF";
    }) << QStringList{"Kampf um Nordmark", "ABCDEF (unbekannt)", " 12", "Bernd", allPlayers};
    // The length is given because a std::string made from the bare literal would end at the first
    // NUL and hold three characters, not six. The field shows nothing after that NUL, so there is
    // no "(unbekannt)" as in the row above.
    QTest::newRow("unknown map cut at NUL")
        << fullSave().with([](SaveBuilder &s) { s.mapId = std::string("XYZ\0\0\0", 6); })
        << QStringList{"Kampf um Nordmark", "XYZ", " 12", "Bernd", allPlayers};
    // The byte E4 is the ä of the Windows code page and must come out as that letter. In the
    // literal, the "l" after it ends the escape; a letter from a to f there would be read as part
    // of the number. The blank at the end is expected to survive.
    QTest::newRow("code page and blanks")
        << fullSave().with([](SaveBuilder &s) { s.description = "Schlacht um W\xe4lder "; })
        << QStringList{QString::fromUtf8("Schlacht um Wälder "), "Nordmark", " 12", "Bernd",
                       allPlayers};
    // The third slot is empty, yet Dora keeps the number 4 and is found by lastMover = 3.
    // Numbering the players after leaving out the empty slot would make her "3. Dora" and find
    // nobody for the last mover.
    QTest::newRow("empty slot keeps numbers") << fullSave().with([](SaveBuilder &s) {
        s.players = {"Anna", "Bernd", "", "Dora"};
        s.lastMover = 3;
    }) << QStringList{"Kampf um Nordmark", "Nordmark", " 12", "Dora", "1. Anna|2. Bernd|4. Dora"};
    // Four players have the indexes 0 to 3, so 4 is the first value without a slot. The field must
    // stay empty, with no wrap to the first player and no box.
    QTest::newRow("no slot for last mover") << fullSave().with([](SaveBuilder &s) {
        s.round = 255;
        s.lastMover = 4;
    }) << QStringList{"Kampf um Nordmark", "Nordmark", " 255", "", allPlayers};
}

void MainWindowSummaryTest::selectingSaveFillsSummary()
{
    QFETCH(SaveBuilder, save);
    QFETCH(QStringList, expected);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.writeSave(QStringLiteral("spiel.sav"), save));
    // The order matters: the save is written first, the refresh brings it into the list, and only
    // then can it be clicked.
    harness.refresh();

    QVERIFY(harness.clickFile(QStringLiteral("spiel.sav")));
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("spiel.sav"));
    QCOMPARE(harness.summary(), expected);
}

// A QLineEdit puts its cursor behind the last character when text is set and scrolls there, so a
// long description would show its end. The window has to move the cursor back to 0.
void MainWindowSummaryTest::longDescriptionShowsFromItsStart()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    SaveBuilder save = fullSave();
    save.description = std::string(50, 'W');
    // Five of the fifty letters are replaced by five others, so the length of 50 checked below
    // stays the same.
    save.description.replace(0, 5, "Start");
    QVERIFY(harness.writeSave(QStringLiteral("lang.sav"), save));
    harness.refresh();
    QVERIFY(harness.clickFile(QStringLiteral("lang.sav")));

    auto *txtSpiel = harness.control<QLineEdit>("txtSpiel");
    QCOMPARE(txtSpiel->text().size(), 50);
    QCOMPARE(txtSpiel->cursorPosition(), 0);
}

// The first save fills every field and the second leaves as much as possible empty: 9 is no slot,
// so there is no last mover, and three of the four players are missing. A field that was not
// cleared would still show Dora, and the list would still show players 2 to 4.
void MainWindowSummaryTest::newSelectionLeavesNothingOfPrevious()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    SaveBuilder first = fullSave();
    first.lastMover = 3;
    SaveBuilder second;
    second.description = "B";
    second.mapId = "QQQQQQ";
    second.round = 3;
    second.lastMover = 9;
    second.players = {"Zoe", "", "", ""};
    QVERIFY(harness.writeSave(QStringLiteral("a.sav"), first));
    QVERIFY(harness.writeSave(QStringLiteral("b.sav"), second));
    harness.refresh();

    QVERIFY(harness.clickFile(QStringLiteral("a.sav")));
    QCOMPARE(harness.playerLines().size(), 4);
    QVERIFY(harness.clickFile(QStringLiteral("b.sav")));
    QCOMPARE(harness.summary(), (QStringList{"B", "QQQQQQ (unbekannt)", " 3", "", "1. Zoe"}));
}

// Moves through the list with the arrow keys alone, so the summary has to follow the selection and
// not just mouse clicks. The descriptions differ because the saves are otherwise alike and could
// not be told apart.
void MainWindowSummaryTest::keyboardSelectionReadsSave()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    SaveBuilder first = fullSave();
    first.description = "Erste";
    SaveBuilder second = fullSave();
    second.description = "Zweite";
    QVERIFY(harness.writeSave(QStringLiteral("1.sav"), first));
    QVERIFY(harness.writeSave(QStringLiteral("2.sav"), second));
    harness.refresh();
    QListView *file1 = harness.file1();
    file1->setFocus();

    // The first arrow key selects the first file when none is selected.
    QTest::keyClick(file1, Qt::Key_Down);
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("1.sav"));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Erste"));
    QTest::keyClick(file1, Qt::Key_Down);
    QCOMPARE(harness.window().selectedFileName(), QStringLiteral("2.sav"));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Zweite"));
    QTest::keyClick(file1, Qt::Key_Up);
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Erste"));
}

// A second click on the selected row changes no selection, so the window has to react to the click
// itself. There is no refresh between the two clicks; everything new in the summary must come from
// reading the save and the map table again.
void MainWindowSummaryTest::clickingSelectedSaveReadsItAgain()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.writeSave(QStringLiteral("a.sav"), fullSave()));
    harness.refresh();
    QVERIFY(harness.clickFile(QStringLiteral("a.sav")));
    QCOMPARE(harness.fieldText("txtKarte"), QStringLiteral("Nordmark"));

    // The game moves on and the map table is edited while the save stays selected.
    SaveBuilder moved = fullSave();
    moved.description = "Nach dem Zug";
    moved.round = 13;
    moved.lastMover = 2;
    // The fourth slot is emptied and the last mover is now index 2, so each of the five summary
    // values differs from the first reading.
    moved.players = {"Anna", "Bernd", "Carla", ""};
    QVERIFY(harness.writeSave(QStringLiteral("a.sav"), moved));
    QFile maps(QDir(harness.programFolder()).filePath(QStringLiteral("Maps.txt")));
    QVERIFY(maps.open(QIODevice::WriteOnly | QIODevice::Truncate));
    maps.write("NORD01,Nordmark Neu\r\n");
    // Closing writes out what QFile still holds in its buffer. Without it the window could read an
    // empty table in the click below.
    maps.close();

    QVERIFY(harness.clickFile(QStringLiteral("a.sav")));
    QCOMPARE(harness.summary(), (QStringList{"Nach dem Zug", "Nordmark Neu", " 13", "Carla",
                                             "1. Anna|2. Bernd|3. Carla"}));
}

void MainWindowSummaryTest::failedReadShowsBoxAndLeavesSummaryEmpty_data()
{
    QTest::addColumn<QString>("name");
    // What happens to the save between listing and selecting it.
    QTest::addColumn<QString>("afterListing");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("too short") << QStringLiteral("kurz.sav") << QString()
                               << QString::fromUtf8(
                                      "Die Datei kurz.sav ist kein vollständiger Spielstand.");
    // The message is the system's own text for a missing file, which differs between systems and
    // languages, so it is asked for and not written out here.
    QTest::newRow("gone since listing") << QStringLiteral("weg.sav") << QStringLiteral("remove")
                                        << SystemText::of(std::errc::no_such_file_or_directory);
    // A FIFO without a writer would block an ordinary open for ever.
    QTest::newRow("replaced by a FIFO")
        << QStringLiteral("pipe.sav") << QStringLiteral("fifo")
        << QString::fromUtf8("Die Datei pipe.sav ist keine gewöhnliche Datei.");
    QTest::newRow("replaced by a link to a device")
        << QStringLiteral("null.sav") << QStringLiteral("device")
        << QString::fromUtf8("Die Datei null.sav ist keine gewöhnliche Datei.");
}

// Lists the save first and spoils it afterwards, so that the window meets the trouble when it
// reads the file and not when it fills the list.
void MainWindowSummaryTest::failedReadShowsBoxAndLeavesSummaryEmpty()
{
    QFETCH(QString, name);
    QFETCH(QString, afterListing);
    QFETCH(QString, expectedText);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.writeSave(QStringLiteral("gut.sav"), fullSave()));
    // A file of 623 bytes has to be refused as incomplete. The other rows write 624 bytes, and
    // their file is removed before it is read.
    QVERIFY(harness.writeSave(name, fullSave(), afterListing.isEmpty() ? 623 : 624));
    harness.refresh();
    // The removal serves all three remaining rows: one wants the file gone, and the other two need
    // its name free for the FIFO or the link.
    if (!afterListing.isEmpty())
        QVERIFY(QFile::remove(harness.savePath(name)));
    const bool oddFile =
        afterListing == QLatin1String("fifo") || afterListing == QLatin1String("device");
    if (oddFile && !OddFile::supported())
        QSKIP("this system has no FIFOs or links to devices");
    if (afterListing == QLatin1String("fifo"))
        QVERIFY(OddFile::makeFifo(harness.savePath(name)));
    // An empty device gives no bytes at all, so a check of the length alone would call it
    // incomplete. The expected text asks that the kind of file be looked at first.
    if (afterListing == QLatin1String("device"))
        QVERIFY(OddFile::linkToEmptyDevice(harness.savePath(name)));

    // Fills the summary first. Starting from an empty one, the check for an empty summary below
    // would prove nothing.
    QVERIFY(harness.clickFile(QStringLiteral("gut.sav")));
    {
        // Set up before the click, because the message box opens while the click is being handled.
        // Comparing the whole list also rules out a second box.
        BoxAnswer catcher;
        QVERIFY(harness.clickFile(name));
        QCOMPARE(catcher.texts(), QStringList{expectedText});
    }
    QCOMPARE(harness.summary(), WindowHarness::emptySummary());

    // The window stays usable.
    QVERIFY(harness.clickFile(QStringLiteral("gut.sav")));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Kampf um Nordmark"));
}

void MainWindowSummaryTest::mapsTxtThatIsNoFileCountsAsAbsent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("endless device") << QStringLiteral("endless");
}

// The map table is optional: if it cannot be read as an ordinary file, the save must still be
// shown, without a message. The test also has to come to an end, since opening the FIFO could wait
// for a writer and reading the endless device would not finish.
void MainWindowSummaryTest::mapsTxtThatIsNoFileCountsAsAbsent()
{
    QFETCH(QString, kind);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    const QString maps = QDir(harness.programFolder()).filePath(QStringLiteral("Maps.txt"));
    // The name has to be free before a FIFO or link can be created under it.
    QFile::remove(maps);
    if (!OddFile::supported())
        QSKIP("this system has no FIFOs or links to devices");
    if (kind == QLatin1String("fifo"))
        QVERIFY(OddFile::makeFifo(maps));
    else
        QVERIFY(OddFile::linkToEndlessDevice(maps));
    QVERIFY(harness.writeSave(QStringLiteral("gut.sav"), fullSave()));
    harness.refresh();

    BoxAnswer catcher;
    QVERIFY(harness.clickFile(QStringLiteral("gut.sav")));
    QCOMPARE(catcher.texts(), QStringList());
    // NORD01 is found as "Nordmark" when the table is there, so the code with "(unbekannt)" shows
    // that no table was used.
    QCOMPARE(harness.fieldText("txtKarte"), QStringLiteral("NORD01 (unbekannt)"));
    QCOMPARE(harness.fieldText("txtSpiel"), QStringLiteral("Kampf um Nordmark"));
}

void MainWindowSummaryTest::openingAnotherFolderKeepsSummary()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QVERIFY(harness.writeSave(QStringLiteral("a.sav"), fullSave()));
    const QString other = harness.savePath(QStringLiteral("andere"));
    QVERIFY(QDir().mkdir(other));
    SaveBuilder elsewhere = fullSave();
    // A different description gives it away if the window were to read the save of the new folder
    // unasked.
    elsewhere.description = "Anderswo";
    QVERIFY(harness.writeSave(QStringLiteral("andere/x.sav"), elsewhere));
    harness.refresh();
    QVERIFY(harness.clickFile(QStringLiteral("a.sav")));
    // Kept before the change of folder, so that the comparison at the end covers all five values
    // as they were really shown.
    const QStringList shown = harness.summary();

    QVERIFY(harness.window().openFolder(other));
    QCOMPARE(harness.listedFiles(), QStringList{"x.sav"});
    // The selection goes while the summary stays, so a filled summary does not mean that a file is
    // selected. Code that acts on a save has to ask for the selected name.
    QVERIFY(harness.window().selectedFileName().isEmpty());
    QCOMPARE(harness.summary(), shown);
}

void MainWindowSummaryTest::buttonsDoNothingWithoutSelection_data()
{
    QTest::addColumn<bool>("withSaves");
    QTest::newRow("folder without saves") << false;
    QTest::newRow("saves but none selected") << true;
}

void MainWindowSummaryTest::buttonsDoNothingWithoutSelection()
{
    QFETCH(bool, withSaves);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    // The folder holds a file that is not listed as a save. It gives the buttons something they
    // could wrongly touch even in the row without saves.
    QFile other(harness.savePath(QStringLiteral("notiz.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    if (withSaves)
        QVERIFY(harness.writeSave(QStringLiteral("a.sav"), fullSave()));
    harness.refresh();
    // Checks the starting point: the text file alone must leave the list empty, and the save must
    // appear in it.
    QCOMPARE(harness.listedFiles().isEmpty(), !withSaves);
    const QStringList before = folderEntries(harness.savesFolder());

    BoxAnswer catcher;
    for (const char *name : {"cmdZip", "cmdDelete", "cmdRename"})
        QTest::mouseClick(harness.control<QPushButton>(name), Qt::LeftButton);

    // Nothing may happen in any of the ways a button could act: no message, no rename or zip
    // dialog under the window, and no entry added to the folder or gone from it.
    QCOMPARE(catcher.texts(), QStringList());
    QVERIFY(harness.window().findChildren<RenameDialog *>().isEmpty());
    QVERIFY(harness.window().findChildren<ZipDialog *>().isEmpty());
    QCOMPARE(folderEntries(harness.savesFolder()), before);
}

QTEST_MAIN(MainWindowSummaryTest)
#include "MainWindowSummaryTest.moc"
