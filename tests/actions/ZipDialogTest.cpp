#include "actions/ZipDialog.h"
#include "actions/ZipJob.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/QtPath.h"
#include "tests/support/SystemText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

using namespace grevmir;

namespace {

const QString SaveName = QStringLiteral("Runde 1.sav");

} // namespace

class ZipDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void proposesNameWithCaretBeforeEnding_data();
    void proposesNameWithCaretBeforeEnding();
    void everyOpeningOverwritesBothFields();
    void withoutArchiverStaysOpen();
    void archiverThatCannotRunStaysOpen();
    void passesExactlyTwoWholeArguments();
    void cancelStartsNothing_data();
    void cancelStartsNothing();
    void realArchiverPacksTheSave();

private:
    // Looks the child up by its object name and gives null when there is none, so an object
    // renamed in the dialog must be renamed in these tests too.
    QLineEdit *field(const char *name) const
    {
        return m_dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const
    {
        return m_dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Usable only between init and cleanup, while the temporary folder exists.
    QString programFolder() const { return QtPath::fromStd(m_programFolder->path()); }
    void typeArchiveName(const QString &name);

    std::unique_ptr<TempFolder> m_programFolder;
    std::unique_ptr<TempFolder> m_saves;
    const QString m_description = QStringLiteral("ABC_Nordland");
    std::unique_ptr<QWidget> m_mainWindow;
    // Not owned here: the main window it was created with takes it along when cleanup resets that
    // window.
    ZipDialog *m_dialog = nullptr;
};

void ZipDialogTest::init()
{
    m_programFolder = std::make_unique<TempFolder>();
    m_saves = std::make_unique<TempFolder>();
    QVERIFY(m_saves->write(QtPath::toStd(SaveName), SaveBuilder::noise('a')));
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->show();
    m_dialog = new ZipDialog(programFolder(), m_mainWindow.get());
    m_dialog->setFolder(QtPath::fromStd(m_saves->path()));
}

void ZipDialogTest::cleanup()
{
    // The window goes first, and the dialog with it, so neither is left when the folders they were
    // given are removed.
    m_mainWindow.reset();
    m_dialog = nullptr;
    m_saves.reset();
    m_programFolder.reset();
}

// Replaces the whole proposal by typing, as a user would. A failed comparison at the end returns
// only from this helper; the calling test runs on but is marked as failed.
void ZipDialogTest::typeArchiveName(const QString &name)
{
    QLineEdit *edit = field("txtZip");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
    QCOMPARE(edit->text(), name);
}

void ZipDialogTest::proposesNameWithCaretBeforeEnding_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("proposal");
    // One case for each way to the proposal; ArchiveNameTest holds what each way makes.
    QTest::newRow("after underscore") << "ABC_Nordland"
                                      << "Nordland.zip";
    // Never the hidden ".zip": the save's own name stands in.
    QTest::newRow("cleared summary") << ""
                                     << "Runde 1.zip";
}

void ZipDialogTest::proposesNameWithCaretBeforeEnding()
{
    QFETCH(QString, description);
    QFETCH(QString, proposal);
    m_dialog->openFor(SaveName, description);
    // Without an active window no widget has the keyboard focus, and the focus check below could
    // not succeed.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));

    QCOMPARE(field("txtFile")->text(), SaveName);
    QLineEdit *edit = field("txtZip");
    QCOMPARE(edit->text(), proposal);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    // The ending ".zip" is four characters long: "Nordland.zip" has 12, so the caret belongs at 8.
    QCOMPARE(edit->cursorPosition(), proposal.size() - 4);
    QVERIFY(!edit->hasSelectedText());
    // A key typed straight after opening must land before the ending and replace nothing:
    // "Nordland.zip" becomes "Nordland2.zip".
    QTest::keyClicks(edit, QStringLiteral("2"));
    QCOMPARE(edit->text(), proposal.chopped(4) + QStringLiteral("2.zip"));
}

void ZipDialogTest::everyOpeningOverwritesBothFields()
{
    m_dialog->openFor(SaveName, QStringLiteral("A_Nord"));
    typeArchiveName(QStringLiteral("eigen.zip"));
    QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    // Cancel leaves the typed name in the hidden dialog, so the second opening has an old text to
    // overwrite.
    QCOMPARE(field("txtZip")->text(), QStringLiteral("eigen.zip"));

    m_dialog->openFor(QStringLiteral("Runde 2.sav"), QStringLiteral("B_Sued"));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(field("txtFile")->text(), QStringLiteral("Runde 2.sav"));
    QCOMPARE(field("txtZip")->text(), QStringLiteral("Sued.zip"));
}

void ZipDialogTest::withoutArchiverStaysOpen()
{
    m_dialog->openFor(SaveName, m_description);
    // Must exist before the click, because the box comes up and is answered while the click is
    // still being handled.
    BoxAnswer answer({Qt::Key_Return});
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);

    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().objectName, QStringLiteral("failureBox"));
    // init places no archiver, so the start fails with the system's own text for a missing file.
    QCOMPARE(answer.first().text, SystemText::of(std::errc::no_such_file_or_directory));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(field("txtZip")->text(), QStringLiteral("Nordland.zip"));
}

void ZipDialogTest::archiverThatCannotRunStaysOpen()
{
    // There, but not a program: a folder by the archiver's name.
    QVERIFY(QDir().mkpath(ZipJob::archiverPath(programFolder())));
    m_dialog->openFor(SaveName, m_description);
    BoxAnswer answer({Qt::Key_Return});
    // Return in the name field has to act like a click on OK.
    QTest::keyClick(field("txtZip"), Qt::Key_Return);

    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().objectName, QStringLiteral("failureBox"));
    QVERIFY(!answer.first().text.isEmpty());
    QVERIFY(m_dialog->isVisible());
}

void ZipDialogTest::passesExactlyTwoWholeArguments()
{
    QVERIFY(TestArchiver::writeStandIn(programFolder()));
    // Blanks and both kinds of quotes would split or change an argument if it were put through a
    // command line without care. No save of this name is written, since only the arguments are
    // looked at.
    const QString fileName = QStringLiteral("Max's \"Runde\" 1.sav");
    m_dialog->openFor(fileName, m_description);
    typeArchiveName(QStringLiteral("Archiv \"A\" b.zip"));
    // The folder is the one shown when OK is pressed.
    m_dialog->setFolder(QtPath::fromStd(m_saves->filePath("mit Blank 'x'")));

    // No box is expected, so there is no key to answer one with.
    BoxAnswer answer({});
    QTest::keyClick(field("txtZip"), Qt::Key_Return);
    QVERIFY(!answer.seen());
    QVERIFY(!m_dialog->isVisible());

    const QStringList lines = TestArchiver::recordedLines(programFolder());
    const QString folder = m_dialog->folder();
    // Paths as the system spells them, with its own separators.
    QCOMPARE(
        lines,
        QStringList({QStringLiteral("2"),
                     QDir::toNativeSeparators(folder + QStringLiteral("/Archiv \"A\" b.zip")),
                     QDir::toNativeSeparators(folder + QLatin1Char('/') + fileName), QString()}));
}

void ZipDialogTest::cancelStartsNothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("button") << false;
    QTest::newRow("Escape") << true;
}

void ZipDialogTest::cancelStartsNothing()
{
    QFETCH(bool, byEscape);
    // With an archiver in place, a start by mistake would leave a trace; without one, the checks
    // below would prove nothing.
    QVERIFY(TestArchiver::writeStandIn(programFolder()));
    m_dialog->openFor(SaveName, m_description);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    if (byEscape)
        QTest::keyClick(field("txtZip"), Qt::Key_Escape);
    else
        QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    // An archiver started runs as a child of the dialog until it ends.
    QVERIFY(m_dialog->findChildren<QProcess *>().isEmpty());
    QVERIFY(!QFile::exists(TestArchiver::recordPath(programFolder())));
}

void ZipDialogTest::realArchiverPacksTheSave()
{
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::placeRealArchiver(programFolder()));

    // Umlauts and blanks in the folder, the save and the archive name must all reach the real
    // archiver unharmed.
    const QString folderName = QStringLiteral("Spielstände Ägypten");
    const QString saveName = QStringLiteral("Runde ü 1.sav");
    const std::string content = SaveBuilder::noise('q', 4000);
    QVERIFY(m_saves->write(QtPath::toStd(folderName + QLatin1Char('/') + saveName), content));
    m_dialog->setFolder(QtPath::fromStd(m_saves->filePath(QtPath::toStd(folderName))));
    m_dialog->openFor(saveName, QStringLiteral("Lord_Größe 3 "));
    // Only the part up to the underscore is dropped; the blank at the end of the description stays
    // in the name.
    QCOMPARE(field("txtZip")->text(), QStringLiteral("Größe 3 .zip"));
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());

    const QString archive = m_dialog->folder() + QStringLiteral("/Größe 3 .zip");
    // The entries' bytes come back joined, so equality also rules out a second entry with content.
    // The texts in angle brackets that stand for a failure differ from the save and show up in the
    // comparison.
    QCOMPARE(TestArchiver::unpacked(archive).toStdString(), content);
}

QTEST_MAIN(ZipDialogTest)
#include "ZipDialogTest.moc"
