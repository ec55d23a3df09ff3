/*
 * Tests the rename dialog on its own, with a plain widget as its main window and a temporary
 * folder holding one save. The dialog is already open for that save when a test begins; the test
 * types a name, confirms or cancels, and then compares the files on disk, the dialog's visibility
 * and the renames reported through jobFinished. A refusal shows as a message box, which BoxAnswer
 * records and closes; the dialog must then stay open with its input and report nothing.
 */
#include "actions/RenameDialog.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/ListRules.h"
#include "tests/support/QtPath.h"
#include "tests/support/SystemText.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace grevmir;

namespace {

const QString OldName = QStringLiteral("Runde 1.sav");

} // namespace

class RenameDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithEndingAndCaretInFront();
    void everyOpeningOverwritesBothFields();
    void enterRenamesReportsAndHides();
    void renamesInTheFolderShownAtOk();
    void keepsAnExistingFile();
    void endingInAnyCaseIsTaken();
    void refusedNameKeepsDialogAndInput_data();
    void refusedNameKeepsDialogAndInput();
    void cancelOnlyHides_data();
    void cancelOnlyHides();
    void mainWindowStaysUsable();

private:
    QLineEdit *field(const char *name) const
    {
        // Searches the dialog's children by object name and gives null when none fits, so the
        // names used in the tests must match those in the dialog.
        return m_dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const
    {
        return m_dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Types name into txtNewFile in place of what it holds.
    void typeNewName(const QString &name);

    // The renames the dialog reported, as (from, to).
    QList<std::pair<std::filesystem::path, std::filesystem::path>> renamed() const;

    std::unique_ptr<TempFolder> m_folder;
    std::unique_ptr<QWidget> m_mainWindow;
    // Owned by m_mainWindow as its Qt child, so it is not deleted here; cleanup clears the pointer
    // once the window is gone.
    RenameDialog *m_dialog = nullptr;
    std::unique_ptr<QSignalSpy> m_renamed;
};

void RenameDialogTest::init()
{
    m_folder = std::make_unique<TempFolder>();
    QVERIFY(m_folder->write(QtPath::toStd(OldName), SaveBuilder::noise('a')));
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->show();
    m_dialog = new RenameDialog(m_mainWindow.get());
    // The spy listens before the dialog is opened, so no report can be missed.
    m_renamed = std::make_unique<QSignalSpy>(m_dialog, &FileNameDialog::jobFinished);
    // Folder and file name are handed over separately, which lets a test change the folder while
    // the dialog stays open.
    m_dialog->setFolder(QtPath::fromStd(m_folder->path()));
    m_dialog->openFor(OldName);
    // Focus and keys depend on the active window, so the tests start once the dialog has become
    // active.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
}

void RenameDialogTest::cleanup()
{
    // The spy goes first, then the window together with the dialog it owns, and the folder last,
    // when nothing works in it any more.
    m_renamed.reset();
    m_mainWindow.reset();
    m_dialog = nullptr;
    m_folder.reset();
}

QList<std::pair<std::filesystem::path, std::filesystem::path>> RenameDialogTest::renamed() const
{
    QList<std::pair<std::filesystem::path, std::filesystem::path>> renames;
    // Each recorded signal is a list of arguments, the first being the job's outcome. An outcome
    // can hold several renames, so they are gathered into one flat list in the order reported.
    for (const QList<QVariant> &arguments : *m_renamed) {
        for (const auto &rename : arguments.at(0).value<FileJob::Outcome>().renamed)
            renames.append(rename);
    }
    return renames;
}

void RenameDialogTest::typeNewName(const QString &name)
{
    QLineEdit *edit = field("txtNewFile");
    // The old content has to go first: the field opens with ".sav" behind the caret, so typing
    // "x.sav" straight away would give "x.sav.sav". With an empty name the field is left empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
    // Makes sure the field took the name character by character, so that a later refusal comes
    // from OK and not from the typing.
    QCOMPARE(edit->text(), name);
}

void RenameDialogTest::opensWithEndingAndCaretInFront()
{
    QCOMPARE(field("txtOldFile")->text(), OldName);
    QLineEdit *edit = field("txtNewFile");
    QCOMPARE(edit->text(), QStringLiteral(".sav"));
    // Focus may arrive a little after the window becomes active, so the comparison is retried for
    // a while.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->cursorPosition(), 0);
    // If the ending were selected, the first key typed would replace it.
    QVERIFY(!edit->hasSelectedText());

    // What the player types lands in front of the ending.
    QTest::keyClicks(edit, QStringLiteral("Runde 2"));
    QCOMPARE(edit->text(), QStringLiteral("Runde 2.sav"));
}

void RenameDialogTest::everyOpeningOverwritesBothFields()
{
    // Leaves something other than the proposal in the field, so the later checks can tell a
    // refilled field from an untouched one.
    typeNewName(QStringLiteral("anders.sav"));
    QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    // Hidden, it keeps what it held.
    QCOMPARE(field("txtNewFile")->text(), QStringLiteral("anders.sav"));

    // The player is back in the main window when opening the dialog again.
    m_mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_mainWindow.get()));
    m_dialog->openFor(QStringLiteral("Runde 7.sav"));
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    QCOMPARE(field("txtOldFile")->text(), QStringLiteral("Runde 7.sav"));
    QCOMPARE(field("txtNewFile")->text(), QStringLiteral(".sav"));
    QTRY_COMPARE(QApplication::focusWidget(), field("txtNewFile"));
    QCOMPARE(field("txtNewFile")->cursorPosition(), 0);

    // Opening again while shown also refills it.
    typeNewName(QStringLiteral("x.sav"));
    // No cancel in between: the dialog is still visible, and the typed "x.sav" must give way to
    // ".sav" all the same.
    m_dialog->openFor(OldName);
    QCOMPARE(field("txtOldFile")->text(), OldName);
    QCOMPARE(field("txtNewFile")->text(), QStringLiteral(".sav"));
}

void RenameDialogTest::enterRenamesReportsAndHides()
{
    QTest::keyClicks(field("txtNewFile"), QStringLiteral("Runde 2"));
    QTest::keyClick(field("txtNewFile"), Qt::Key_Return);

    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!m_folder->exists(QtPath::toStd(OldName)));
    QCOMPARE(m_folder->read("Runde 2.sav"), SaveBuilder::noise('a'));
    // The report carries full paths, old one first, not the bare names that were typed.
    const QList<std::pair<std::filesystem::path, std::filesystem::path>> expected{
        {m_folder->path() / QtPath::toStd(OldName), m_folder->path() / "Runde 2.sav"}};
    QCOMPARE(renamed(), expected);
}

void RenameDialogTest::renamesInTheFolderShownAtOk()
{
    TempFolder other;
    // Same name, other bytes: what ends up in "neu.sav" tells which of the two files was renamed.
    QVERIFY(other.write(QtPath::toStd(OldName), SaveBuilder::noise('z')));
    // The player opens another folder while the dialog is open.
    m_dialog->setFolder(QtPath::fromStd(other.path()));

    QTest::keyClicks(field("txtNewFile"), QStringLiteral("neu"));
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);

    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(other.read("neu.sav"), SaveBuilder::noise('z'));
    QVERIFY(!other.exists(QtPath::toStd(OldName)));
    // The folder set when the dialog was opened must be left alone, with the save under its old
    // name and no new file.
    QCOMPARE(m_folder->read(QtPath::toStd(OldName)), SaveBuilder::noise('a'));
    QVERIFY(!m_folder->exists("neu.sav"));
    QCOMPARE(renamed().size(), 1);
    QCOMPARE(renamed().first().second, other.path() / "neu.sav");
}

void RenameDialogTest::keepsAnExistingFile()
{
    QVERIFY(m_folder->write("Runde 2.sav", SaveBuilder::noise('b')));
    typeNewName(QStringLiteral("Runde 2.sav"));

    // Return closes the failure box that OK is expected to raise.
    BoxAnswer answer({Qt::Key_Return});
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);

    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().objectName, QStringLiteral("failureBox"));
    QCOMPARE(answer.first().text, SystemText::of(std::errc::file_exists));
    QCOMPARE(m_folder->read(QtPath::toStd(OldName)), SaveBuilder::noise('a'));
    // On Linux a plain rename replaces an existing target without a word, so the bytes of the
    // second save are compared as well.
    QCOMPARE(m_folder->read("Runde 2.sav"), SaveBuilder::noise('b'));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(field("txtNewFile")->text(), QStringLiteral("Runde 2.sav"));
    QVERIFY(renamed().isEmpty());
}

void RenameDialogTest::endingInAnyCaseIsTaken()
{
    // A save copied from Windows often ends in capitals; the list shows it all the same.
    typeNewName(QStringLiteral("RUNDE 2.SaV"));
    // Made without keys, it is there to show that no box came up.
    BoxAnswer answer;
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    QVERIFY(!answer.seen());
    QVERIFY(!m_dialog->isVisible());
    // The file is looked up exactly as typed: the ending is accepted in mixed case and not changed
    // to small letters.
    QCOMPARE(m_folder->read("RUNDE 2.SaV"), SaveBuilder::noise('a'));
    QCOMPARE(renamed().size(), 1);
}

void RenameDialogTest::refusedNameKeepsDialogAndInput_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("expected");

    const QString invalid = SystemText::of(std::errc::invalid_argument);
    // Most rows try names that must be turned down before the disk is touched; the old name is the
    // existing save, so nothing but the new name can be the cause.
    QTest::newRow("empty") << "" << OldName << invalid;
    QTest::newRow("into the parent folder") << "../x.sav" << OldName << invalid;
    QTest::newRow("into a subfolder") << "sub/x.sav" << OldName << invalid;
    QTest::newRow("leading separator") << "/x.sav" << OldName << invalid;
    // Here the new name is fine and the old file is missing, so the failure carries another
    // message.
    QTest::newRow("old file gone")
        << "x.sav"
        << "fehlt.sav" << SystemText::of(std::errc::no_such_file_or_directory);
    // The file list hides dot files on Linux: the save would vanish from view.
    QTest::newRow("the proposal as it stands") << ".sav" << OldName << invalid;
    QTest::newRow("a dot file") << ".runde2.sav" << OldName << invalid;
    QTest::newRow("onto the folder itself") << "." << OldName << invalid;
    // It lists only names that end in ".sav", whatever their case.
    QTest::newRow("no ending") << "Runde 2" << OldName << invalid;
    QTest::newRow("another ending") << "Runde 2.txt" << OldName << invalid;
    QTest::newRow("ending without its dot") << "Runde 2sav" << OldName << invalid;
    QTest::newRow("blank after the ending") << "Runde 2.sav " << OldName << invalid;
    QTest::newRow("ending doubled inside") << "Runde.sav.bak" << OldName << invalid;
    QTest::newRow("onto the parent folder") << ".." << OldName << invalid;
    // Windows' device names, which the save could not be mailed on under, on every system.
    const auto reserved = [](const QString &name) {
        // The message quotes the name in full as it was typed, blank and ending included.
        return QStringLiteral("Der Name %1 ist unter Windows ein reservierter Name.").arg(name);
    };
    // What counts is the part before the first dot, without blanks at its end and in either case:
    // "nul.runde.sav" is refused for "nul", "CON .sav" for "CON".
    QTest::newRow("a device") << "CON.sav" << OldName << reserved("CON.sav");
    QTest::newRow("a device in small letters") << "com1.SAV" << OldName << reserved("com1.SAV");
    QTest::newRow("a device and a blank") << "CON .sav" << OldName << reserved("CON .sav");
    QTest::newRow("a device before two dots")
        << "nul.runde.sav" << OldName << reserved("nul.runde.sav");
    // A name that the list would not show says so first.
    QTest::newRow("a device without the ending") << "CON" << OldName << invalid;
}

void RenameDialogTest::refusedNameKeepsDialogAndInput()
{
    QFETCH(QString, newName);
    QFETCH(QString, oldName);
    QFETCH(QString, expected);
    // A name of its own beginning with a dot, not a way into another folder.
    const bool dotName = newName.startsWith(QLatin1Char('.')) &&
                         !newName.contains(QLatin1Char('/')) && newName != QLatin1String(".") &&
                         newName != QLatin1String("..");
    // True for ".sav" and ".runde2.sav"; "../x.sav", "." and ".." begin with a dot too but are
    // tested on every system.
    if (dotName && !ListRules::hidesDotNames())
        QSKIP("only Linux hides dot files from the file list");
    // Creates the subfolder, so that "sub/x.sav" would be a possible target and its refusal cannot
    // come from a missing folder.
    QVERIFY(m_folder->write("sub/keep.txt", "x"));
    // Opens the dialog again, now with the row's old name, which in one row is a file that does
    // not exist.
    m_dialog->openFor(oldName);
    typeNewName(newName);

    BoxAnswer answer({Qt::Key_Return});
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);

    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text, expected);
    QCOMPARE(m_folder->read(QtPath::toStd(OldName)), SaveBuilder::noise('a'));
    QVERIFY(!m_folder->exists("sub/x.sav"));
    if (dotName)
        QVERIFY(!m_folder->exists(QtPath::toStd(newName)));
    // Limited to certain names, because for "." and ".." the path leads to a folder that exists
    // anyway.
    if (newName == QLatin1String("../x.sav") || newName.startsWith(QLatin1String("Runde")))
        QVERIFY(!m_folder->exists(QtPath::toStd(newName)));
    QVERIFY(m_dialog->isVisible());
    // The refused name stays as typed, so the player can correct it instead of starting over.
    QCOMPARE(field("txtNewFile")->text(), newName);
    QVERIFY(renamed().isEmpty());
}

void RenameDialogTest::cancelOnlyHides_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("button") << false;
    QTest::newRow("Escape") << true;
}

void RenameDialogTest::cancelOnlyHides()
{
    QFETCH(bool, byEscape);
    // A valid name is typed first, so cancelling has a rename to prevent.
    QTest::keyClicks(field("txtNewFile"), QStringLiteral("neu"));
    // Escape is sent to the text field, where the player's caret is, and must still hide the
    // dialog.
    if (byEscape)
        QTest::keyClick(field("txtNewFile"), Qt::Key_Escape);
    else
        QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);

    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_folder->read(QtPath::toStd(OldName)), SaveBuilder::noise('a'));
    QVERIFY(!m_folder->exists("neu.sav"));
    QVERIFY(renamed().isEmpty());
}

void RenameDialogTest::mainWindowStaysUsable()
{
    // Nothing modal: the main window takes input while the dialog is shown.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A field in the main window to type into; the window owns it and deletes it in cleanup.
    auto *edit = new QLineEdit(m_mainWindow.get());
    edit->show();
    m_mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_mainWindow.get()));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("weiter"));
    QCOMPARE(edit->text(), QStringLiteral("weiter"));
    QVERIFY(m_dialog->isVisible());
}

// Runs init and cleanup around each test and each data row; the moc file is included below because
// the class is declared in this source file.
QTEST_MAIN(RenameDialogTest)
#include "RenameDialogTest.moc"
