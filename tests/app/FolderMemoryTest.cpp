/*
 * Checks how a folder's name is kept in Path.txt by working around FolderMemory. The reading tests
 * place raw bytes in the file and compare what read() makes of them; the writing tests call
 * write() and look at the raw bytes it left. write() returns a std::error_code, so a negated
 * result means success. init() gives each test and each data row a program folder of its own, and
 * the tests share nothing but m_program and m_pathTxt. A failing check leaves its function at
 * once, so the test that takes away the folder's write permission gives it back before it compares
 * anything.
 */
#include "app/FolderMemory.h"
#include "tests/permissions/PermissionsHold.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/OddFile.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

using namespace grevmir;

namespace {

// The bytes the platform uses for this folder's name.
QByteArray stored(const QString &folder)
{
    // Expected bytes are built here and not written out in the tests, because separator and
    // encoding depend on the platform.
    return QFile::encodeName(QDir::toNativeSeparators(folder));
}

} // namespace

class FolderMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsFirstLine_data();
    void readsFirstLine();
    void readsNothingWithoutFile();
    void readsNothingFromFolderInItsPlace();
    void readsNothingFromOddFileInItsPlace_data();
    void readsNothingFromOddFileInItsPlace();
    void readsOnlyTheStartOfAHugeFile();
    void lastWrittenIsTheFilesOwnTime();
    void lastWrittenIsNoneWithoutARegularFile();

    void writesFolderAndCrLf_data();
    void writesFolderAndCrLf();
    void replacesLongerContentByOneLine();
    void writtenFolderReadsBack_data();
    void writtenFolderReadsBack();
    void failedWriteReportsSystemErrorAndLeavesNoTrace();
    void failedWriteKeepsOldFile();
    void writesInPlaceWhereTheFolderIsWriteProtected_data();
    void writesInPlaceWhereTheFolderIsWriteProtected();
    void failsWithoutProgramFolder();

private:
    QStringList folderEntries() const;

    // Held by pointer so that init() can put a fresh folder in its place; destroying the object
    // removes the folder with its content.
    std::unique_ptr<QTemporaryDir> m_program;
    QString m_pathTxt;
};

void FolderMemoryTest::init()
{
    // The new folder is made before the assignment destroys the old one, so two successive rows
    // cannot get the same path.
    m_program = std::make_unique<QTemporaryDir>();
    QVERIFY(m_program->isValid());
    m_pathTxt = QDir(m_program->path()).filePath(QStringLiteral("Path.txt"));
}

QStringList FolderMemoryTest::folderEntries() const
{
    // Hidden entries are listed too, so that a new file left behind by write() shows up in the
    // comparison even if its name begins with a dot.
    return QDir(m_program->path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void FolderMemoryTest::readsFirstLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("folder");

    // Each row pairs the raw content of Path.txt with the folder expected from it; an empty string
    // means that nothing usable is stored.
    const QString games = QStringLiteral("/spiele/grevmir");
    const QString umlauts = QStringLiteral("/spiele/Spielstände, alt");
    QTest::newRow("CR LF") << stored(games) + "\r\n" << games;
    QTest::newRow("LF") << stored(games) + "\n" << games;
    QTest::newRow("no line end") << stored(games) << games;
    QTest::newRow("second line ignored") << stored(games) + "\r\n/anderswo\r\n" << games;
    QTest::newRow("blanks kept") << stored(QStringLiteral("/a b /")) + "\r\n"
                                 << QStringLiteral("/a b /");
    QTest::newRow("non-ASCII name") << stored(umlauts) + "\r\n" << umlauts;
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("empty first line") << QByteArray("\r\n/spiele\r\n") << QString();
    // No folder's name holds a NUL; the part in front of it names another folder.
    QTest::newRow("NUL in the first line")
        << stored(games) + QByteArray("\0/anderswo\r\n", 12) << QString();
    // The length is passed because a plain C string would end at the NUL: NUL, CR and LF make 3
    // bytes here, and NUL, nine characters, CR and LF make 12 in the row above.
    QTest::newRow("NUL ending the first line")
        << stored(games) + QByteArray("\0\r\n", 3) << QString();
    // CR LF, "/a", NUL, "b" and CR LF make 8 bytes. The NUL stands behind the end of the first
    // line, so the folder in front of it still counts.
    QTest::newRow("NUL on the second line only")
        << stored(games) + QByteArray("\r\n/a\0b\r\n", 8) << games;
}

void FolderMemoryTest::readsFirstLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, folder);
    QVERIFY(FileBytes::write(m_pathTxt, content));
    // read() answers with Qt's forward slashes whatever separator the file holds, hence the
    // conversion of the expected folder.
    QCOMPARE(FolderMemory(m_program->path()).read(), QDir::fromNativeSeparators(folder));
}

void FolderMemoryTest::readsNothingWithoutFile()
{
    QCOMPARE(FolderMemory(m_program->path()).read(), QString());
}

void FolderMemoryTest::readsNothingFromFolderInItsPlace()
{
    QVERIFY(QDir(m_program->path()).mkdir(QStringLiteral("Path.txt")));
    QCOMPARE(FolderMemory(m_program->path()).read(), QString());
}

void FolderMemoryTest::readsNothingFromOddFileInItsPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("link to an endless device") << QStringLiteral("endless");
    QTest::newRow("link to a device") << QStringLiteral("empty");
}

void FolderMemoryTest::readsNothingFromOddFileInItsPlace()
{
    // A FIFO without a writer would keep the window from ever appearing.
    QFETCH(QString, kind);
    if (!OddFile::supported())
        QSKIP("this system has no FIFOs or links to devices");
    if (kind == QLatin1String("fifo"))
        QVERIFY(OddFile::makeFifo(m_pathTxt));
    else if (kind == QLatin1String("endless"))
        QVERIFY(OddFile::linkToEndlessDevice(m_pathTxt));
    else
        QVERIFY(OddFile::linkToEmptyDevice(m_pathTxt));
    QCOMPARE(FolderMemory(m_program->path()).read(), QString());
}

void FolderMemoryTest::readsOnlyTheStartOfAHugeFile()
{
    QVERIFY(FileBytes::write(m_pathTxt, "/spiele/grevmir\r\n"));
    // Sparse, so it costs no disk space; a reading of all of it would take minutes.
    QVERIFY(QFile::resize(m_pathTxt, qint64(8) << 30));
    QCOMPARE(FolderMemory(m_program->path()).read(), QStringLiteral("/spiele/grevmir"));
}

void FolderMemoryTest::writesFolderAndCrLf_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << QStringLiteral("/spiele/grevmir");
    QTest::newRow("comma and blanks") << QStringLiteral("/spiele/Runde 3, alt");
    QTest::newRow("root") << QDir::rootPath();
}

void FolderMemoryTest::writesFolderAndCrLf()
{
    QFETCH(QString, folder);
    QVERIFY(!FolderMemory(m_program->path()).write(folder));
    QCOMPARE(FileBytes::read(m_pathTxt), stored(folder) + "\r\n");
    // Only Path.txt itself: the new file it was written to is gone.
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("Path.txt")});
}

void FolderMemoryTest::replacesLongerContentByOneLine()
{
    QVERIFY(
        FileBytes::write(m_pathTxt, "/a/very/long/folder/name/from/before\r\n/two\r\n/three\r\n"));
    // The new line, "/x" with CR LF, is far shorter than the old content; writing over the old
    // bytes without cutting the file would leave their tail behind.
    QVERIFY(!FolderMemory(m_program->path()).write(QStringLiteral("/x")));
    QCOMPARE(FileBytes::read(m_pathTxt), stored(QStringLiteral("/x")) + "\r\n");
}

void FolderMemoryTest::writtenFolderReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << QStringLiteral("Runde, alt");
    QTest::newRow("umlauts and sharp s") << QStringLiteral("Spielstände Größe");
    QTest::newRow("leading and trailing blank") << QStringLiteral(" Runde 7 ");
}

void FolderMemoryTest::writtenFolderReadsBack()
{
    QFETCH(QString, name);
    QTemporaryDir saves;
    QVERIFY(QDir(saves.path()).mkdir(name));
    // A real folder is used, so the last check can show that the name read back still leads to it.
    // A lost blank at either end would name another folder.
    const QString folder = QDir(saves.path()).filePath(name);
    const FolderMemory memory(m_program->path());
    QVERIFY(!memory.write(folder));
    QCOMPARE(memory.read(), folder);
    QVERIFY(QDir(memory.read()).exists());
}

void FolderMemoryTest::failedWriteReportsSystemErrorAndLeavesNoTrace()
{
    // A folder in Path.txt's place cannot be replaced by a file, whoever runs the test.
    QVERIFY(QDir(m_program->path()).mkdir(QStringLiteral("Path.txt")));
    const std::error_code error = FolderMemory(m_program->path()).write(QStringLiteral("/x"));
    QVERIFY(error);
    // Systems differ in how they refuse to put a file in a folder's place, so either condition
    // passes. Comparing with std::errc goes by meaning, not by the system's own error number.
    QVERIFY(error == std::errc::is_a_directory || error == std::errc::permission_denied);
    QVERIFY(QFileInfo(m_pathTxt).isDir());
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("Path.txt")});
}

// The program folder's path is made so long that Path.txt fits the system's limit but the new
// file beside it does not, which fails for every user. A write-protected folder would not do:
// Path.txt then goes to the player's configuration folder.
void FolderMemoryTest::failedWriteKeepsOldFile()
{
    QString folder = m_program->path();
    constexpr int PathLimit = 4095;
    // The 5 characters left over let Path.txt be opened, while a longer name beside it runs over
    // the limit. The margin must stay smaller than what the new file's name has more than
    // "Path.txt".
    const int pathTxtLength = PathLimit - 5;
    // The 9 stands for "/Path.txt". Each round adds a separator and at most 200 characters, below
    // the usual 255 for one name. From 20 characters, twenty rounds of 201 lead to 4040; the last
    // step is min(200, 4090 - 9 - 4040 - 1) = 40, which gives 4081, and with the 9 exactly 4090.
    // At 4080 the step would be 0; std::max makes it 1, so the file's path gets 4091 characters,
    // still within the limit.
    while (folder.size() + 9 < pathTxtLength) {
        const int step = std::min<int>(200, pathTxtLength - 9 - int(folder.size()) - 1);
        folder = QDir(folder).filePath(QString(std::max(step, 1), QLatin1Char('d')));
    }
    // Windows takes no paths this long: there the case cannot be arranged.
    if (!QDir().mkpath(folder))
        QSKIP("the folder's path cannot be made long enough here");
    QVERIFY(FileBytes::write(QDir(folder).filePath(QStringLiteral("Path.txt")), "/before\r\n"));
    const QString pathTxt = QDir(folder).filePath(QStringLiteral("Path.txt"));

    const std::error_code error = FolderMemory(folder).write(QStringLiteral("/after"));
    if (!error)
        QSKIP("no failing write could be arranged for this user on this system");
    QCOMPARE(FileBytes::read(pathTxt), QByteArray("/before\r\n"));
    // Hidden files are included, so a half-made new file would be noticed beside the untouched old
    // one.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Path.txt")});
}

void FolderMemoryTest::writesInPlaceWhereTheFolderIsWriteProtected_data()
{
    QTest::addColumn<QByteArray>("before");
    // With a shorter and a longer old content, writing in place has to both extend the file and
    // cut it.
    QTest::newRow("shorter before") << QByteArray("/a\r\n");
    QTest::newRow("longer before") << QByteArray("/a/very/long/folder/from/before\r\n/two\r\n");
}

// A program folder installed read-only, with a Path.txt that its user may write.
void FolderMemoryTest::writesInPlaceWhereTheFolderIsWriteProtected()
{
    QFETCH(QByteArray, before);
    QVERIFY(FileBytes::write(m_pathTxt, before));
    const QString folder = m_program->path();
    const QFile::Permissions writable = QFile::permissions(folder);
    // Read and search remain, so Path.txt can still be reached and opened, but no new file can be
    // made beside it.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Declared outside the block, so the result can be checked after the permissions are back.
    std::error_code error;
    {
        const PermissionsHold permissions;
        if (!permissions.unavailable().empty()) {
            // QSKIP returns from the test, so the write permission has to come back first;
            // otherwise the temporary folder could not be emptied.
            QFile::setPermissions(folder, writable);
            QSKIP(permissions.unavailable().c_str());
        }
        error = FolderMemory(folder).write(QStringLiteral("/spiele/Runde 3"));
    }
    QVERIFY(QFile::setPermissions(folder, writable));
    QCOMPARE(error, std::error_code());
    QCOMPARE(FileBytes::read(m_pathTxt), stored(QStringLiteral("/spiele/Runde 3")) + "\r\n");
    QCOMPARE(FolderMemory(folder).read(), QStringLiteral("/spiele/Runde 3"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("Path.txt")});
}

void FolderMemoryTest::failsWithoutProgramFolder()
{
    // The folder is only named, not made: write() reports its absence and does not create it.
    const QString gone = QDir(m_program->path()).filePath(QStringLiteral("gone"));
    const std::error_code error = FolderMemory(gone).write(QStringLiteral("/x"));
    QVERIFY(error == std::errc::no_such_file_or_directory);
}

void FolderMemoryTest::lastWrittenIsTheFilesOwnTime()
{
    const FolderMemory memory(m_program->path());
    QVERIFY(!memory.write(m_program->path()));
    // Whole seconds, which every file system keeps exactly.
    const std::filesystem::file_time_type leftAt =
        std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now()) -
        std::chrono::hours(30);
    std::filesystem::last_write_time(std::filesystem::path(m_pathTxt.toStdU16String()), leftAt);
    QVERIFY(memory.lastWritten() == leftAt);
}

void FolderMemoryTest::lastWrittenIsNoneWithoutARegularFile()
{
    const FolderMemory memory(m_program->path());
    QVERIFY(!memory.lastWritten());
    // A folder has a write time as well, but it must not count as the moment something was stored.
    QVERIFY(QDir(m_program->path()).mkdir(QStringLiteral("Path.txt")));
    QVERIFY(!memory.lastWritten());
}

// No widget is used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(FolderMemoryTest)
#include "FolderMemoryTest.moc"
