#include "actions/RenameDialog.h"
#include "actions/ZipDialog.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/StandInMail.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/FolderShower.h"
#include "tests/support/QtPath.h"
#include "tests/support/SystemText.h"
#include "tests/support/WindowHarness.h"
#include "ui/system/FileUrl.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <string>

using namespace grevmir;

namespace {

// The list is expected in this order, First in row 0 and Second in row 1; the test for the menu
// keys relies on row 1 being Second.
const QString First = QStringLiteral("Runde 1.sav");
const QString Second = QStringLiteral("Runde 2.sav");
// The zip dialog's proposal leaves out the part up to the underscore, so "ABC_Nordland" is
// expected to give "Nordland.zip".
const char FirstDescription[] = "ABC_Nordland";

// A whole save with description and a player in slot 1; seed makes the unread bytes differ.
std::string saveWith(const std::string &description, std::uint32_t seed)
{
    // Tests call this again with the same arguments to get the bytes they expect in a file, so the
    // result must depend on nothing but description and seed.
    SaveBuilder save;
    save.description = description;
    save.mapId = "KARTE1";
    save.round = 7;
    save.players = {"Anna", "Bert", "", ""};
    return save.over(SaveBuilder::noise(seed, 700));
}

// The menu's entries as the player reads them, with whether each can be chosen.
QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        // Separators are left out, so adding one does not change the expected lists. The ampersand
        // that marks an access key is removed, and a disabled entry gets " (aus)", which lets one
        // comparison cover text, order and state.
        if (!action->isSeparator())
            texts.append(action->text().remove(QLatin1Char('&')) +
                         (action->isEnabled() ? QString() : QStringLiteral(" (aus)")));
    }
    return texts;
}

// The entry of the menu that carries out the window's command of that name.
QAction *entryNamed(const QMenu &menu, const QString &name)
{
    // Looks at the object name and not at the text, so the wording of an entry can change without
    // breaking the lookup. Callers check the result for null.
    for (QAction *action : menu.actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace

// The file actions as the player reaches them: through the main window's buttons, File1's keys
// and its context menu.
class MainWindowActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void confirmedDeleteDropsFileAndSummary();
    void protectedSaveIsKept();
    void renameUpdatesListAndHides();
    void renameActsInFolderOpenedMeanwhile();
    void dialogsAreCreatedOnceAndDoNotBlock();
    void zipPassesProposalAndSaveToArchiver();
    void realArchiversFailureShowsItsGermanText();
    void mailWithoutMailProgramSaysSoAndOpensTheFolder();

    void deleteKeyAsksAndDeletes();
    void f2OpensRenameDialog();
    void keysWithoutSelectionDoNothing();
    void fileKeysWorkOnlyOnTheFileList_data();
    void fileKeysWorkOnlyOnTheFileList();
    void menuKeysOpenTheMenuAtTheSelectedSave_data();
    void menuKeysOpenTheMenuAtTheSelectedSave();
    void menuOffersTheButtonsActions();
    void menuWithoutSelectionOffersOnlyTheFolder();
    void menuEntriesDoWhatTheButtonsDo_data();
    void menuEntriesDoWhatTheButtonsDo();

private:
    // Valid between init and cleanup, while the harness exists; the same goes for the other
    // helpers that go through m_harness.
    MainWindow &window() const { return m_harness->window(); }
    const TempFolder &saves() const { return m_harness->saves(); }
    template <typename T> T *child(const char *name) const { return m_harness->control<T>(name); }
    QStringList listedFiles() const { return m_harness->listedFiles(); }
    // Clicks name in File1, as the player selects a save.
    void select(const QString &name);
    void click(const char *button);
    void verifySummaryShown() const;
    void verifySummaryEmpty() const;
    // Makes the main window the active one again, as a click into it does.
    void backToMainWindow();
    QListView *file1() const { return child<QListView>("File1"); }
    // Right-clicks File1 with the mouse over name (over no file when empty) and
    // returns the menu shown.
    QMenu *openMenu(const QString &name);

    // Built anew by init and destroyed by cleanup, so no selection, dialog or file is carried from
    // one test or data row to the next.
    std::unique_ptr<WindowHarness> m_harness;
};

void MainWindowActionsTest::init()
{
    // Runs before every test function and every data row. A check that fails here keeps the test
    // itself from running on a half-built window.
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    // The two saves differ in description and seed, so a comparison of contents also tells which
    // of them a file came from.
    QVERIFY(saves().write(QtPath::toStd(First), saveWith(FirstDescription, 'a')));
    QVERIFY(saves().write(QtPath::toStd(Second), saveWith("XY_Sued", 'b')));
    // The folder is opened after the saves are written, so that the list already holds both when
    // the test starts.
    QVERIFY(window().openFolder(m_harness->savesFolder()));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
}

void MainWindowActionsTest::cleanup()
{
    m_harness.reset();
}

void MainWindowActionsTest::select(const QString &name)
{
    // A check that fails in a helper marks the test as failed and leaves the helper; the second
    // check makes sure that the click really changed the selection.
    QVERIFY2(m_harness->clickFile(name), qPrintable(name));
    QCOMPARE(window().selectedFileName(), name);
}

void MainWindowActionsTest::click(const char *button)
{
    QVERIFY2(m_harness->clickButton(button), button);
}

void MainWindowActionsTest::verifySummaryShown() const
{
    // The description is compared exactly because it tells the two saves apart; for the round and
    // the players it is enough that something is shown.
    QCOMPARE(child<QLineEdit>("txtSpiel")->text(), QString::fromLatin1(FirstDescription));
    QVERIFY(!child<QLineEdit>("txtRunde")->text().isEmpty());
    QVERIFY(child<QListWidget>("lstSpieler")->count() > 0);
}

void MainWindowActionsTest::verifySummaryEmpty() const
{
    // Compares the whole summary with the harness's idea of an empty one, so a single field left
    // filled is noticed.
    QCOMPARE(m_harness->summary(), WindowHarness::emptySummary());
}

void MainWindowActionsTest::backToMainWindow()
{
    // Activation is asynchronous, so the helper waits for it; otherwise the next click or key
    // could come while a dialog is still the active window.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void MainWindowActionsTest::confirmedDeleteDropsFileAndSummary()
{
    select(First);
    // The answer has to exist before the click that raises the question. J confirms it, and a
    // count of exactly one box shows that no failure box followed.
    BoxAnswer answer({Qt::Key_J});
    click("cmdDelete");
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(!saves().exists(QtPath::toStd(First)));
    QCOMPARE(listedFiles(), QStringList({Second}));
    QVERIFY(window().selectedFileName().isEmpty());
    verifySummaryEmpty();
}

void MainWindowActionsTest::protectedSaveIsKept()
{
    // On Linux a file's own permissions do not stop its removal, the folder's do, so the refusal
    // expected here depends on the program looking at them.
    QVERIFY(QFile::setPermissions(m_harness->savePath(First),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    select(First);
    // Two keys for two boxes in turn: J confirms the question, Return closes the report of the
    // failure.
    BoxAnswer answer({Qt::Key_J, Qt::Key_Return});
    click("cmdDelete");
    QCOMPARE(answer.boxes().size(), 2);
    QCOMPARE(answer.boxes().at(1).objectName, QStringLiteral("failureBox"));
    QCOMPARE(answer.boxes().at(1).text, SystemText::of(std::errc::permission_denied));
    // Comparing the bytes, not just the name, shows that the save was neither emptied nor
    // rewritten on the way to the refusal.
    QCOMPARE(saves().read(QtPath::toStd(First)), saveWith(FirstDescription, 'a'));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    // After a failed delete the selection and the summary stay as they were, unlike after a
    // successful one.
    QCOMPARE(window().selectedFileName(), First);
    verifySummaryShown();
}

void MainWindowActionsTest::renameUpdatesListAndHides()
{
    select(First);
    click("cmdRename");
    auto *dialog = window().findChild<RenameDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile"));
    // The field already holds ".sav" with the caret in front, so typing "Runde 3" gives "Runde
    // 3.sav".
    QTest::keyClicks(edit, QStringLiteral("Runde 3"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    // The new name takes its sorted place after Second, where First used to stand before it.
    QCOMPARE(listedFiles(), QStringList({Second, QStringLiteral("Runde 3.sav")}));
    QCOMPARE(saves().read("Runde 3.sav"), saveWith(FirstDescription, 'a'));
    // The summary is expected to be empty after a rename, although the save's contents are
    // unchanged.
    verifySummaryEmpty();
}

void MainWindowActionsTest::renameActsInFolderOpenedMeanwhile()
{
    TempFolder other;
    // The second folder holds a file of the same name with other bytes, so the contents show in
    // which folder the rename took place.
    QVERIFY(other.write(QtPath::toStd(First), saveWith("Z_anders", 'z')));
    select(First);
    click("cmdRename");
    auto *dialog = window().findChild<RenameDialog *>();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile")),
                     QStringLiteral("neu"));

    // The dialog is left open and the folder changed behind it. The rename must then use the
    // folder shown when OK is clicked, not the one shown when the dialog was opened.
    backToMainWindow();
    QVERIFY(window().openFolder(QtPath::fromStd(other.path())));
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(other.read("neu.sav"), saveWith("Z_anders", 'z'));
    QVERIFY(!other.exists(QtPath::toStd(First)));
    // The save for which the dialog was opened must still be there, untouched, in the first
    // folder.
    QCOMPARE(saves().read(QtPath::toStd(First)), saveWith(FirstDescription, 'a'));
    QCOMPARE(listedFiles(), QStringList(QStringLiteral("neu.sav")));
}

void MainWindowActionsTest::dialogsAreCreatedOnceAndDoNotBlock()
{
    select(First);
    click("cmdRename");
    auto *rename = window().findChild<RenameDialog *>();
    QVERIFY(rename);
    // Cancel hides the dialog without destroying it; the pointer rename is used again further
    // down, after the second opening.
    QTest::mouseClick(rename->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
    QVERIFY(!rename->isVisible());

    // The main window takes clicks while a dialog is shown.
    backToMainWindow();
    click("cmdZip");
    auto *zip = window().findChild<ZipDialog *>();
    QVERIFY(zip);
    QVERIFY(zip->isVisible());
    // The zip dialog stays open while another save is selected and a second command started, which
    // would be impossible if it were modal.
    backToMainWindow();
    select(Second);
    click("cmdRename");
    // Still one dialog after the second click on cmdRename: the first one was shown again, with
    // both fields filled anew for Second.
    QCOMPARE(window().findChildren<RenameDialog *>().size(), 1);
    QVERIFY(rename->isVisible());
    QCOMPARE(rename->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), Second);
    QCOMPARE(rename->findChild<QLineEdit *>(QStringLiteral("txtNewFile"))->text(),
             QStringLiteral(".sav"));
    QVERIFY(zip->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowActionsTest::zipPassesProposalAndSaveToArchiver()
{
    QVERIFY(TestArchiver::writeStandIn(m_harness->programFolder()));
    // Blanks and quote marks, as far as every system allows them in a file name (Windows has no
    // double quotes there; the zip dialog's own test passes those).
    const QString name = QStringLiteral("Spiel 'A' b.sav");
    // Written after init opened the folder, so the folder has to be opened again before the new
    // save can be selected.
    QVERIFY(saves().write(QtPath::toStd(name), saveWith("Max_Nord \"Ost\" ", 'c')));
    QVERIFY(window().openFolder(m_harness->savesFolder()));
    select(name);
    click("cmdZip");
    auto *dialog = window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    // Traced through: the description 'Max_Nord "Ost" ' loses "Max_", each double quote becomes an
    // underscore, and the blank at the end stays in front of ".zip", which gives "Nord _Ost_
    // .zip".
    QCOMPARE(edit->text(), QStringLiteral("Nord _Ost_ .zip"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());

    // The folder is taken from the window, so the expected paths are spelled the way the window
    // itself spells them.
    const QString folder = window().fileListFolder();
    // Each path is recorded on one line with its blanks and quote marks in place, which shows that
    // it reached the archiver as one argument and was not split or altered.
    QCOMPARE(TestArchiver::recordedLines(m_harness->programFolder()),
             QStringList({QStringLiteral("2"),
                          QDir::toNativeSeparators(folder + QStringLiteral("/Nord _Ost_ .zip")),
                          QDir::toNativeSeparators(folder + QLatin1Char('/') + name), QString()}));
    // Neither the list nor the summary is touched.
    QCOMPARE(window().selectedFileName(), name);
    QCOMPARE(child<QLineEdit>("txtSpiel")->text(), QStringLiteral("Max_Nord \"Ost\" "));
}

void MainWindowActionsTest::realArchiversFailureShowsItsGermanText()
{
    // The helper gives a reason when the real archiver cannot be used here; the test is then
    // skipped with that reason instead of failing.
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));
    // Blanks and umlauts in the folder name put the encoding to the test in both directions, in
    // the path handed over and in the message that comes back.
    const QString folder = QStringLiteral("Spielstände Ölfeld");
    QVERIFY(saves().write(QtPath::toStd(folder + QStringLiteral("/Runde 9.sav")),
                          saveWith("K_Nord", 'k')));
    QVERIFY(window().openFolder(m_harness->savePath(folder)));
    select(QStringLiteral("Runde 9.sav"));
    click("cmdZip");
    auto *dialog = window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    // The subfolder "fehlt" was never created, so the archiver cannot write its file there and has
    // to report a failure.
    edit->setText(QStringLiteral("fehlt/Runde 9.zip"));

    // The archiver writes its message in UTF-8 on every system; the box shows its quotes and
    // umlauts as they were written.
    BoxAnswer answer;
    QTest::keyClick(edit, Qt::Key_Return);
    // The box need not be there yet when the key press returns, so it is polled for up to the
    // archiver's time limit.
    QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), TestArchiver::Timeout);
    const QString text = answer.first().text;
    // The message is checked in pieces, and the reason after the colon is left open. Each check
    // prints the full text when it fails.
    QVERIFY2(text.startsWith(QStringLiteral("Das Archiv „")), qPrintable(text));
    QVERIFY2(text.contains(folder), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Runde 9.zip“ kann nicht geschrieben werden: ")),
             qPrintable(text));
}

QMenu *MainWindowActionsTest::openMenu(const QString &name)
{
    QListView *list = file1();
    // For an empty name the point lies in the middle of the viewport, two pixels above its lower
    // edge: in one of 200 by 300 pixels that is (100, 298). It hits no save as long as the list is
    // too short to reach down there.
    QPoint at(list->viewport()->width() / 2, list->viewport()->height() - 2);
    if (!name.isEmpty()) {
        // The name has to be in the list; for another one indexOf gives -1, which stands for no
        // row.
        const int row = static_cast<int>(listedFiles().indexOf(name));
        at = list->visualRect(list->model()->index(row, 0)).center();
    }
    // As the system sends a right-click: the press, the release, then the request for the menu.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    // The event carries the point twice, in the viewport's coordinates and in those of the screen,
    // and both must mean the same spot.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    // A menu that never shows gives none, which the callers check.
    return m_harness->shownMenu();
}

// Where no mail program can be reached, the archive is packed all the same, and the player is
// shown it in its folder to attach it by hand.
void MainWindowActionsTest::mailWithoutMailProgramSaysSoAndOpensTheFolder()
{
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));
    select(First);
    // Held by pointer so that it can be ended in the middle of the test, before the archive is
    // unpacked.
    auto noMail = std::make_unique<NoMailProgram>();
    FolderShower shower;
    BoxAnswer answer;
    // The entry is looked up while the menu is shown but triggered after it has closed, so the
    // action must outlive the closing of the menu.
    QMenu *menu = openMenu(First);
    QVERIFY(menu);
    QAction *mail = entryNamed(*menu, QStringLiteral("actMail"));
    QVERIFY(mail);
    menu->close();
    mail->trigger();
    // Packing comes before the message, so the wait is given the archiver's time limit.
    QVERIFY(QTest::qWaitFor([&] { return answer.seen(); }, TestArchiver::Timeout));
    QCOMPARE(answer.first().text,
             QStringLiteral("Kein E-Mail-Programm gefunden: ") + NoMailProgram::reason() +
                 QStringLiteral("\n\nDas Archiv „Nordland.zip“ liegt im Ordner, der jetzt "
                                "geöffnet wird. Bitte hängen Sie es von Hand an eine neue "
                                "Nachricht an."));
    // The list must hold exactly one address: the folder is opened, and opened once.
    QCOMPARE(shower.shown, QList<QUrl>{fileUrl(QtPath::toStd(window().fileListFolder()))});
    // The archive is read back with the tools on PATH.
    noMail.reset();
    // Unpacking the archive and comparing the bytes shows that the save was packed whole, even
    // though it could not be mailed.
    QCOMPARE(TestArchiver::unpacked(window().fileListFolder() + QStringLiteral("/Nordland.zip")),
             QByteArray::fromStdString(saveWith(FirstDescription, 'a')));
}

void MainWindowActionsTest::deleteKeyAsksAndDeletes()
{
    select(First);
    BoxAnswer answer({Qt::Key_J});
    QTest::keyClick(file1(), Qt::Key_Delete);
    // Comparing the list of texts checks the wording, the file name in it and that there was a
    // single box.
    QCOMPARE(answer.texts(), QStringList{QStringLiteral("Datei Runde 1.sav löschen?")});
    QVERIFY(!saves().exists(QtPath::toStd(First)));
    QCOMPARE(listedFiles(), QStringList({Second}));
    verifySummaryEmpty();
}

void MainWindowActionsTest::f2OpensRenameDialog()
{
    // Takes the second save, so a dialog that simply used the first row would show the wrong old
    // name.
    select(Second);
    QTest::keyClick(file1(), Qt::Key_F2);
    auto *dialog = window().findChild<RenameDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), Second);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile")),
                     QStringLiteral("Runde 3"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(listedFiles(), QStringList({First, QStringLiteral("Runde 3.sav")}));
    QCOMPARE(saves().read("Runde 3.sav"), saveWith("XY_Sued", 'b'));
}

void MainWindowActionsTest::keysWithoutSelectionDoNothing()
{
    // The list gets the focus without a selection, so the keys do arrive there but have no save to
    // act on.
    file1()->setFocus();
    // Without keys to press, the object serves to tell whether a box appeared.
    BoxAnswer answer;
    QTest::keyClick(file1(), Qt::Key_Delete);
    QTest::keyClick(file1(), Qt::Key_F2);
    QVERIFY(!answer.seen());
    // The dialog is created when it is first needed, so finding none shows that F2 did not even
    // get as far as creating it.
    QVERIFY(!window().findChild<RenameDialog *>());
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    // Delete with a modifier is not the delete key.
    select(First);
    QTest::keyClick(file1(), Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(!answer.seen());
    QVERIFY(saves().exists(QtPath::toStd(First)));
}

void MainWindowActionsTest::menuOffersTheButtonsActions()
{
    select(First);
    QMenu *menu = openMenu(First);
    QVERIFY(menu);
    // No text carries the " (aus)" suffix, so with a save selected every entry can be chosen.
    QCOMPARE(entries(*menu),
             (QStringList{"Datei zippen", "umbenennen", QStringLiteral("löschen"),
                          QStringLiteral("Per E-Mail senden"), QStringLiteral("Ordner öffnen")}));
    // Closed before the next right-click, so that the menu returned then is the one that click
    // opened.
    menu->close();
    // A right-click selects the save under the mouse, as in a file manager.
    menu = openMenu(Second);
    QVERIFY(menu);
    QCOMPARE(window().selectedFileName(), Second);
    menu->close();
}

void MainWindowActionsTest::menuWithoutSelectionOffersOnlyTheFolder()
{
    QMenu *menu = openMenu(QString());
    QVERIFY(menu);
    QVERIFY(window().selectedFileName().isEmpty());
    // Used for both ways of having no selection: nothing selected yet, and a selection lost by
    // reading the folder again.
    const QStringList withoutSave{
        "Datei zippen (aus)", "umbenennen (aus)", QStringLiteral("löschen (aus)"),
        QStringLiteral("Per E-Mail senden (aus)"), QStringLiteral("Ordner öffnen")};
    QCOMPARE(entries(*menu), withoutSave);
    menu->close();
    // A folder read again selects nothing, and the menu says so.
    select(First);
    // Unlike a click on empty space, this drops an existing selection, so the menu has to be
    // brought up to date and not keep entries enabled from before.
    m_harness->refresh();
    QVERIFY(window().selectedFileName().isEmpty());
    menu = openMenu(QString());
    QVERIFY(menu);
    QCOMPARE(entries(*menu), withoutSave);
    menu->close();
}

void MainWindowActionsTest::fileKeysWorkOnlyOnTheFileList_data()
{
    QTest::addColumn<QString>("focus");
    // Each row names a control outside the file list that can have the focus while a save is
    // selected there.
    QTest::newRow("Dir1") << QStringLiteral("Dir1");
    QTest::newRow("txtSpiel") << QStringLiteral("txtSpiel");
    QTest::newRow("cmdZip") << QStringLiteral("cmdZip");
}

void MainWindowActionsTest::fileKeysWorkOnlyOnTheFileList()
{
    QFETCH(QString, focus);
    // With a save selected the keys would have something to act on, so it is the focus alone that
    // must hold them back.
    select(First);
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // that reads its characters.
    auto *widget = child<QWidget>(focus.toLatin1().constData());
    widget->setFocus();
    // J stands ready so that a question raised by mistake would be confirmed: the save would then
    // be gone, and the last check would notice.
    BoxAnswer answer({Qt::Key_J});
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_F2),
          QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)})
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
    QVERIFY(!answer.seen());
    QVERIFY(!window().findChild<RenameDialog *>());
    // Menus may exist as hidden children of the window, so the test asks whether one is visible,
    // not whether there is one.
    for (const QMenu *menu : window().findChildren<QMenu *>())
        QVERIFY(!menu->isVisible());
    QVERIFY(saves().exists(QtPath::toStd(First)));
}

void MainWindowActionsTest::menuKeysOpenTheMenuAtTheSelectedSave_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Menu") << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
}

void MainWindowActionsTest::menuKeysOpenTheMenuAtTheSelectedSave()
{
    QFETCH(QKeyCombination, key);
    select(Second);
    // The keys go to the list itself, the one control where they are meant to work.
    file1()->setFocus();
    QTest::keyClick(file1(), key.key(), key.keyboardModifiers());
    QMenu *menu = m_harness->shownMenu();
    QVERIFY(menu);
    QCOMPARE(entries(*menu),
             (QStringList{"Datei zippen", "umbenennen", QStringLiteral("löschen"),
                          QStringLiteral("Per E-Mail senden"), QStringLiteral("Ordner öffnen")}));
    // A key press has no mouse position, so the menu is expected at the centre of the selected
    // row, here row 1, in screen coordinates. The row must lie far enough from the screen's edge
    // that Qt need not move the menu to make it fit.
    const QListView *list = file1();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    QCOMPARE(menu->pos(), list->viewport()->mapToGlobal(row.center()));
    // The entry's access key carries out the command on the selected save.
    QTest::keyClick(menu, Qt::Key_U);
    auto *dialog = window().findChild<RenameDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), Second);
}

void MainWindowActionsTest::menuEntriesDoWhatTheButtonsDo_data()
{
    QTest::addColumn<QString>("entry");
    // The test branches on these object names, and its last branch takes whatever is left as the
    // folder entry, so a new row needs a branch of its own.
    QTest::newRow("zip") << "actZip";
    QTest::newRow("rename") << "actRename";
    QTest::newRow("delete") << "actDelete";
    QTest::newRow("open folder") << "actOpenFolder";
}

void MainWindowActionsTest::menuEntriesDoWhatTheButtonsDo()
{
    QFETCH(QString, entry);
    FolderShower shower;
    // Needed by the delete row, whose question J confirms; the row for the folder checks that no
    // box came up.
    BoxAnswer answer({Qt::Key_J});
    // No save is selected beforehand: the right-click does that, and the entry then acts on the
    // save under the mouse.
    QMenu *menu = openMenu(First);
    QVERIFY(menu);
    QCOMPARE(window().selectedFileName(), First);
    QAction *action = entryNamed(*menu, entry);
    QVERIFY(action);
    action->trigger();

    if (entry == QLatin1String("actZip")) {
        auto *dialog = window().findChild<ZipDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"))->text(),
                 QStringLiteral("Nordland.zip"));
    } else if (entry == QLatin1String("actRename")) {
        auto *dialog = window().findChild<RenameDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), First);
    } else if (entry == QLatin1String("actDelete")) {
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Datei Runde 1.sav löschen?")});
        QVERIFY(!saves().exists(QtPath::toStd(First)));
        QCOMPARE(listedFiles(), QStringList({Second}));
    } else {
        QCOMPARE(shower.shown, QList<QUrl>{QUrl::fromLocalFile(window().fileListFolder())});
        QVERIFY(!answer.seen());
        QCOMPARE(listedFiles(), QStringList({First, Second}));
    }
    // Zipping and renaming have merely opened a dialog at this point, so in every row but delete
    // the save must still exist.
    if (entry != QLatin1String("actDelete"))
        QVERIFY(saves().exists(QtPath::toStd(First)));
}

// Creates the application and runs the private slots as tests, except init, cleanup and those
// ending in _data, which supply the rows for the test of the same name.
QTEST_MAIN(MainWindowActionsTest)
#include "MainWindowActionsTest.moc"
