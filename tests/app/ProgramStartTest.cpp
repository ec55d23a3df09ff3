/*
 * Runs the program's start, use and leaving with its real main window, inside temporary folders.
 * init() lays out the folders and makes one of them the current folder; startProgram() then builds
 * a ProgramStart on the program folder and waits for its window. The tests arrange Path.txt
 * beforehand, operate the window through WindowDriver, and compare the folders shown, the message
 * boxes and the file afterwards. Leaving is followed through the signal ended. To start a second
 * time, a test first drops the running program with m_run.reset(), and cleanup() takes everything
 * down in the reverse order of its making.
 */
#include "app/ProgramStart.h"
#include "app/FolderMemory.h"
#include "platform/SystemErrorText.h"
#include "save/Text.h"
#include "tests/permissions/UnwritableFolder.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/FileBytes.h"
#include "tests/support/WindowDriver.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace grevmir;
using namespace std::chrono_literals;

namespace {

bool setWriteTime(const QString &file, std::filesystem::file_time_type time)
{
    // The overload with an error code does not throw, so a failure reaches QVERIFY as false.
    std::error_code error;
    std::filesystem::last_write_time(std::filesystem::path(file.toStdU16String()), time, error);
    return !error;
}

QString canonical(const QString &path)
{
    // Resolves links, so that two spellings of one folder compare equal, as where the temporary
    // folder is reached through a link. A path that does not exist gives an empty string, so
    // folders must be made before they are passed in.
    return QFileInfo(path).canonicalFilePath();
}

QList<QWidget *> visibleWindows()
{
    QList<QWidget *> shown;
    // Qt also lists top-level widgets that were never shown or are hidden by now, so these are
    // left out.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget);
    }
    return shown;
}

} // namespace

// A program folder, a start folder the process runs in, and a folder of saves with a subfolder
// whose name holds a comma, all temporary.
class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInCurrentFolderSilently_data();
    void startsInCurrentFolderSilently();
    void opensStoredFolder();
    void savesChangedSinceLeavingShowBold();
    void storedFolderOnStartFoldersVolume();
    void showsVersionAndFocusesFileList();

    void storesOpenedCommaFolderForNextStart();
    void closeBoxKeepsStoredFolder();
    void leavingStoresOneLineAndClosesEveryWindow_data();
    void leavingStoresOneLineAndClosesEveryWindow();
    void failedWriteIsShownAndProgramStillEnds();
    void installedProgramRemembersInThePlayersFolder();

private:
    void startProgram();
    // Valid only between startProgram() and m_run.reset(), since it goes through m_run; driver()
    // and clickButton() depend on it in the same way.
    MainWindow &window() const { return m_run->window(); }
    WindowDriver driver() const { return WindowDriver(&window()); }
    void clickButton(const char *name) const;
    QString pathTxt() const { return QDir(m_program).filePath(QStringLiteral("Path.txt")); }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_program;
    QString m_start;
    QString m_saves;
    QString m_commaFolder;
    QString m_previousCurrent;
    std::unique_ptr<BoxAnswer> m_boxes;
    // Declared last, so it is destroyed first: the window goes before the box handling and the
    // folders it uses.
    std::unique_ptr<ProgramStart> m_run;
};

void ProgramStartTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    const QDir root(m_root->path());
    QVERIFY(root.mkpath(QStringLiteral("Programm")));
    QVERIFY(root.mkpath(QStringLiteral("Start")));
    QVERIFY(root.mkpath(QStringLiteral("Runden/Runde 3, alt")));
    // Canonical from the start, as the tests compare these with canonical paths; it works only
    // because the folders were made just above.
    m_program = canonical(root.filePath(QStringLiteral("Programm")));
    m_start = canonical(root.filePath(QStringLiteral("Start")));
    m_saves = canonical(root.filePath(QStringLiteral("Runden")));
    m_commaFolder = canonical(root.filePath(QStringLiteral("Runden/Runde 3, alt")));
    QVERIFY(FileBytes::write(QDir(m_commaFolder).filePath(QStringLiteral("Nordmark.sav")),
                             QByteArray(624, '\0')));
    // The start folder gets a save too; startsInCurrentFolderSilently() stores this file's path
    // where a folder is expected.
    QVERIFY(FileBytes::write(QDir(m_start).filePath(QStringLiteral("Start.sav")),
                             QByteArray(624, '\0')));

    m_previousCurrent = QDir::currentPath();
    // The former current folder is noted first; cleanup() needs it to leave the temporary folder
    // before removing that.
    QVERIFY(QDir::setCurrent(m_start));
    m_boxes = std::make_unique<BoxAnswer>();
}

void ProgramStartTest::cleanup()
{
    // The program ends while its folders and the box handling still exist; the current folder is
    // changed back before the temporary one is removed.
    m_run.reset();
    m_boxes.reset();
    QDir::setCurrent(m_previousCurrent);
    m_root.reset();
}

void ProgramStartTest::startProgram()
{
    // The new program is built before the assignment would destroy an old one. Tests that start
    // again therefore reset m_run themselves, or two programs would exist for a moment.
    m_run = std::make_unique<ProgramStart>(m_program);
    m_run->start();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void ProgramStartTest::clickButton(const char *name) const
{
    // The control's name is the failure message, so the log tells which button could not be
    // clicked.
    QVERIFY2(driver().clickButton(name), name);
}

void ProgramStartTest::startsInCurrentFolderSilently_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no Path.txt at the first start") << QStringLiteral("none");
    QTest::newRow("empty Path.txt") << QStringLiteral("empty");
    QTest::newRow("stored folder removed since") << QStringLiteral("removed");
    QTest::newRow("stored path is a file") << QStringLiteral("file");
}

void ProgramStartTest::startsInCurrentFolderSilently()
{
    QFETCH(QString, situation);
    const FolderMemory memory(m_program);
    if (situation == QLatin1String("empty")) {
        QVERIFY(FileBytes::write(pathTxt(), QByteArray()));
    } else if (situation == QLatin1String("removed")) {
        // Stored while the folder still exists and removed afterwards, as if the player had
        // deleted it between two starts.
        QVERIFY(!memory.write(m_commaFolder));
        QVERIFY(QDir(m_commaFolder).removeRecursively());
    } else if (situation == QLatin1String("file")) {
        QVERIFY(!memory.write(QDir(m_start).filePath(QStringLiteral("Start.sav"))));
    }
    // Taken after the situation is arranged, so a later difference can only come from the start
    // itself.
    const QByteArray before = FileBytes::read(pathTxt());

    startProgram();
    QVERIFY(window().isVisible());
    QCOMPARE(canonical(window().folderListFolder()), m_start);
    QCOMPARE(canonical(window().fileListFolder()), m_start);
    // None of the four situations may bring up a message: the program falls back to the current
    // folder without a word.
    QCOMPARE(m_boxes->texts(), QStringList());
    // Starting never writes the file.
    QCOMPARE(FileBytes::read(pathTxt()), before);
}

void ProgramStartTest::opensStoredFolder()
{
    QVERIFY(!FolderMemory(m_program).write(m_commaFolder));
    startProgram();
    QCOMPARE(canonical(window().folderListFolder()), m_commaFolder);
    QCOMPARE(canonical(window().fileListFolder()), m_commaFolder);
    QCOMPARE(m_boxes->texts(), QStringList());
}

// Path.txt's own time is when the player left last: a save written after it shows in bold; at
// the first start there is none, and nothing does.
void ProgramStartTest::savesChangedSinceLeavingShowBold()
{
    const auto now = std::filesystem::file_time_type::clock::now();
    const QString fresh = QDir(m_commaFolder).filePath(QStringLiteral("Neu.sav"));
    QVERIFY(FileBytes::write(fresh, QByteArray(624, '\0')));
    QVERIFY(setWriteTime(QDir(m_commaFolder).filePath(QStringLiteral("Nordmark.sav")), now - 2h));
    QVERIFY(setWriteTime(fresh, now - 30min));
    QVERIFY(!FolderMemory(m_program).write(m_commaFolder));
    // Must follow the write above, which would give the file the current time. Path.txt then lies
    // between the two saves: Nordmark.sav is two hours old, the last leaving one hour, Neu.sav
    // half an hour, so only Neu.sav is newer.
    QVERIFY(setWriteTime(pathTxt(), now - 1h));

    startProgram();
    // Asks for the driver on each call, so the same lambda also works on the window of the second
    // start further down.
    const auto bold = [this](int row) {
        return driver().file1()->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold();
    };
    QCOMPARE(driver().listedFiles(),
             (QStringList{QStringLiteral("Neu.sav"), QStringLiteral("Nordmark.sav")}));
    QVERIFY(bold(0));
    QVERIFY(!bold(1));

    m_run.reset();
    QVERIFY(QFile::remove(pathTxt()));
    startProgram();
    // With Path.txt gone the program begins in the start folder, so the saves have to be opened by
    // hand. Neu.sav, bold before, is the row that would show a wrong result.
    QVERIFY(window().openFolder(m_commaFolder));
    QCOMPARE(driver().listedFiles().size(), 2);
    QVERIFY(!bold(0));
}

// The window is built on the stored folder; Drive1 shows the volume of the folder the program was
// started in, as it did when the start folder was opened first.
void ProgramStartTest::storedFolderOnStartFoldersVolume()
{
    QVERIFY(!FolderMemory(m_program).write(m_commaFolder));
    // A window built directly, without ProgramStart, stays in the current folder, as the last
    // check confirms. It is never shown and only supplies the volume to compare with, so no drive
    // name has to be written into the test.
    const MainWindow started(m_program);
    startProgram();
    QCOMPARE(canonical(window().folderListFolder()), m_commaFolder);
    auto *drive = driver().control<QComboBox>("Drive1");
    auto *startDrive = started.findChild<QComboBox *>(QStringLiteral("Drive1"));
    QVERIFY(drive && startDrive);
    QCOMPARE(drive->currentText(), startDrive->currentText());
    QCOMPARE(canonical(started.folderListFolder()), m_start);
}

void ProgramStartTest::showsVersionAndFocusesFileList()
{
    startProgram();
    auto *version = driver().control<QLabel>("lblVersion");
    QVERIFY(version);
    // The blank behind the number belongs to the prefix, so a longer number that merely begins
    // with the expected one does not pass.
    const QString prefix =
        QStringLiteral("Vers. %1 ").arg(QStringLiteral(GREVMIR_EXPECTED_VERSION));
    QVERIFY2(version->text().startsWith(prefix), qPrintable(version->text()));
    QVERIFY2(version->text().size() > prefix.size(), "the credit follows the numbers");

    // Qt reports no focus widget while none of the program's windows is active, so the activation
    // is awaited first.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("File1"));
}

void ProgramStartTest::storesOpenedCommaFolderForNextStart()
{
    QVERIFY(!FolderMemory(m_program).write(m_saves));
    startProgram();
    QVERIFY(driver().doubleClickFolder(QStringLiteral("Runde 3, alt")));
    QCOMPARE(canonical(window().folderListFolder()), m_commaFolder);

    // The spy is connected before the click; cmdEnde ends the program within the click, so the
    // count can be compared at once.
    QSignalSpy ended(m_run.get(), &ProgramStart::ended);
    clickButton("cmdEnde");
    QCOMPARE(ended.size(), 1);
    QCOMPARE(canonical(FolderMemory(m_program).read()), m_commaFolder);
    m_run.reset();

    // The second start has only Path.txt to go by, so the whole way is covered: open a folder,
    // leave, and find it again.
    startProgram();
    QCOMPARE(canonical(window().folderListFolder()), m_commaFolder);
    QCOMPARE(canonical(window().fileListFolder()), m_commaFolder);
}

void ProgramStartTest::closeBoxKeepsStoredFolder()
{
    QVERIFY(!FolderMemory(m_program).write(m_saves));
    const QByteArray before = FileBytes::read(pathTxt());
    startProgram();
    // The window has to show another folder than the stored one; otherwise a mistaken write on
    // closing would leave the same bytes and go unnoticed.
    QVERIFY(driver().doubleClickFolder(QStringLiteral("Runde 3, alt")));
    QCOMPARE(canonical(window().folderListFolder()), m_commaFolder);

    QSignalSpy ended(m_run.get(), &ProgramStart::ended);
    // Closes through the QWindow below the widget. The signal may arrive only after the event loop
    // has run, hence the QTRY.
    window().windowHandle()->close();
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(!window().isVisible());
    QCOMPARE(FileBytes::read(pathTxt()), before);
}

void ProgramStartTest::leavingStoresOneLineAndClosesEveryWindow_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cmdEnde") << false;
    QTest::newRow("Escape") << true;
}

void ProgramStartTest::leavingStoresOneLineAndClosesEveryWindow()
{
    QFETCH(bool, escape);
    QVERIFY(FileBytes::write(pathTxt(), "/old/one\r\n/old/two\r\n/old/three\r\n"));
    // The comma folder is stored so that the program opens where Nordmark.sav can be clicked.
    QVERIFY(!FolderMemory(m_program).write(m_commaFolder));
    startProgram();

    // The zip dialog stays open beside the main window.
    QVERIFY(driver().clickFile(QStringLiteral("Nordmark.sav")));
    clickButton("cmdZip");
    // Two visible windows make the later check meaningful: leaving must close the dialog as well
    // as the main window.
    QTRY_COMPARE(visibleWindows().size(), 2);

    QSignalSpy ended(m_run.get(), &ProgramStart::ended);
    if (escape) {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        // The keyboard focus follows the activation; on Windows only after it, and a key sent
        // before would go to the dialog, whose own Escape only hides it.
        QTRY_VERIFY(QApplication::focusWidget() &&
                    QApplication::focusWidget()->window() == &window());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        clickButton("cmdEnde");
    }
    QCOMPARE(ended.size(), 1);
    QCOMPARE(visibleWindows(), QList<QWidget *>());
    QCOMPARE(m_boxes->texts(), QStringList());

    const QByteArray content = FileBytes::read(pathTxt());
    // One LF, one CR and CR LF at the end together mean exactly one line, with nothing behind it.
    QCOMPARE(content.count('\n'), 1);
    QVERIFY(content.endsWith("\r\n"));
    QCOMPARE(content.count('\r'), 1);
    QCOMPARE(canonical(FolderMemory(m_program).read()), m_commaFolder);
}

void ProgramStartTest::failedWriteIsShownAndProgramStillEnds()
{
    // A folder in Path.txt's place: no file can replace it, even for root.
    QVERIFY(QDir(m_program).mkdir(QStringLiteral("Path.txt")));
    startProgram();
    QSignalSpy ended(m_run.get(), &ProgramStart::ended);
    clickButton("cmdEnde");

    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Grevmir PBM Tool")});
    // Repeats the program's write to learn which error this system gives. The folder still stands
    // in the file's place, so the second attempt fails like the first, and its text must be the
    // one the player saw.
    const std::error_code error = FolderMemory(m_program).write(m_start);
    QVERIFY(error);
    QCOMPARE(m_boxes->texts(),
             QStringList{QString::fromStdU32String(grevmir::systemErrorText(error))});
    // The failure is reported but does not stop the leaving: the signal comes once and no window
    // remains.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(visibleWindows(), QList<QWidget *>());
    QVERIFY(QFileInfo(pathTxt()).isDir());
}

// Installed where the player cannot write: leaving stores the folder in the player's
// configuration folder, the next start opens it, and a save changed since shows bold.
void ProgramStartTest::installedProgramRemembersInThePlayersFolder()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps Path.txt beside the program always");
#endif
    const QString config = QDir(m_root->path()).filePath(QStringLiteral("config"));
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // Restores the variable however the test returns, including the QSKIP below and any failed
    // check; cleanup() does not deal with it. Being declared before readOnly, it runs after that
    // object is gone.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", configBefore);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    UnwritableFolder readOnly(std::filesystem::path(QFile::encodeName(m_program).toStdString()));
    if (!readOnly.unavailable().empty())
        QSKIP(readOnly.unavailable().c_str());

    startProgram();
    QVERIFY(window().openFolder(m_commaFolder));
    clickButton("cmdEnde");
    QCOMPARE(m_boxes->texts(), QStringList());
    // Neither this file nor the folder above it exists before the program is left, so finding it
    // shows that leaving made both.
    const QString stored = QDir(config).filePath(QStringLiteral("grevmir-pbm-tool/Path.txt"));
    QVERIFY(QFileInfo::exists(stored));
    QVERIFY(!QFileInfo::exists(pathTxt()));
    m_run.reset();

    // The times are set while no program runs, since the next start is the one that has to compare
    // them. Path.txt again lies between the saves, at one hour against two hours and 30 minutes,
    // but this time it is the file in the player's folder that counts.
    const auto now = std::filesystem::file_time_type::clock::now();
    const QString fresh = QDir(m_commaFolder).filePath(QStringLiteral("Neu.sav"));
    QVERIFY(FileBytes::write(fresh, QByteArray(624, '\0')));
    QVERIFY(setWriteTime(QDir(m_commaFolder).filePath(QStringLiteral("Nordmark.sav")), now - 2h));
    QVERIFY(setWriteTime(fresh, now - 30min));
    QVERIFY(setWriteTime(stored, now - 1h));

    startProgram();
    QCOMPARE(canonical(window().folderListFolder()), m_commaFolder);
    QCOMPARE(driver().listedFiles(),
             (QStringList{QStringLiteral("Neu.sav"), QStringLiteral("Nordmark.sav")}));
    const auto bold = [this](int row) {
        return driver().file1()->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold();
    };
    QVERIFY(bold(0));
    QVERIFY(!bold(1));
}

// The tests show widgets and follow the keyboard focus, so a full QApplication is needed here.
QTEST_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
