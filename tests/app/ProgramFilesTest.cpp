// Where the program keeps Maps.txt, Spieler.txt and Path.txt: beside itself where its folder can
// be written, as ever; where it cannot (installed for every user), in the player's configuration
// folder as the XDG base-directory rules name it. Linux's own behaviour: Windows keeps the files
// beside the program always.

#include "platform/ProgramFiles.h"
#include "app/FolderMemory.h"
#include "platform/MapsFile.h"
#include "platform/PlayersFile.h"
#include "tests/permissions/UnwritableFolder.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// The table is loaded afresh on each call, so the environment and the permissions of that moment
// decide which Maps.txt is used. A missing entry gives an empty string, which matches no expected
// text.
QString mapName(const fs::path &programFolder)
{
    const std::optional<Text> name = findMapName(loadMapTable(programFolder), U"NORDMK");
    return name ? QString::fromStdU32String(*name) : QString();
}

QString address(const fs::path &programFolder)
{
    const std::optional<std::string> found =
        addressOf(loadPlayerAddresses(programFolder), U"Hedda");
    return found ? QString::fromStdString(*found) : QString();
}

fs::path pathOf(const QString &path)
{
    return fs::path(path.toStdString());
}

} // namespace

// Each place that can hold the files gets its own wording, so the text found tells which file was
// read: "neben dem Programm" comes from the program's folder, "aus dem eigenen Ordner" from the
// player's, and "relativ" from a place that must not be used. Environment variables and the
// current folder belong to the whole process; init() notes them and cleanup() puts them back, also
// after a failed or skipped test.
class ProgramFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesLieWhereTheProgramFolderLetsThem_data();
    void filesLieWhereTheProgramFolderLetsThem();
    void writableInstalledPathTxtStaysBesideTheProgram();
    void aConfigurationFolderThatCannotBeMadeIsTheWritesFailure();

private:
    // A program folder with its own Maps.txt and Spieler.txt, and a home for the player.
    void makeProgramAndHome();
    void writeOwnFiles(const QString &folder, const QByteArray &mapName, const QByteArray &address);

    std::optional<QTemporaryDir> m_root;
    QString m_program;
    QString m_home;
    QString m_startFolder;
    QByteArray m_xdg;
    // Kept apart from the value because qgetenv() gives an empty array both for a variable that is
    // unset and for one that is set to nothing.
    bool m_xdgSet = false;
    QByteArray m_homeVariable;
};

void ProgramFilesTest::init()
{
    m_startFolder = QDir::currentPath();
    m_xdgSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_xdg = qgetenv("XDG_CONFIG_HOME");
    m_homeVariable = qgetenv("HOME");
    m_root.emplace();
    QVERIFY(m_root->isValid());
    // Runs after HOME has been noted above, since it points HOME into the temporary folder.
    makeProgramAndHome();
}

void ProgramFilesTest::cleanup()
{
    // The process leaves the temporary folder before that is removed. An UnwritableFolder is a
    // local object of its test and is gone by the time this runs.
    QDir::setCurrent(m_startFolder);
    if (m_xdgSet)
        qputenv("XDG_CONFIG_HOME", m_xdg);
    else
        qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", m_homeVariable);
    m_root.reset();
}

void ProgramFilesTest::makeProgramAndHome()
{
    const QDir root(m_root->path());
    m_program = root.filePath(QStringLiteral("Programm"));
    m_home = root.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_program));
    QVERIFY(QDir().mkpath(m_home));
    writeOwnFiles(m_program, "neben dem Programm", "hedda@neben.example");
    // The fallback .config then lies below the temporary folder, and the real configuration of
    // whoever runs the test stays out of play.
    qputenv("HOME", QFile::encodeName(m_home));
}

void ProgramFilesTest::writeOwnFiles(const QString &folder, const QByteArray &mapName,
                                     const QByteArray &address)
{
    // A failing check returns from this helper only: the test counts as failed, but its caller
    // goes on to the next line.
    QVERIFY(QDir().mkpath(folder));
    const QDir dir(folder);
    QVERIFY(
        FileBytes::write(dir.filePath(QStringLiteral("Maps.txt")), "NORDMK," + mapName + "\r\n"));
    QVERIFY(
        FileBytes::write(dir.filePath(QStringLiteral("Spieler.txt")), "Hedda," + address + "\r\n"));
}

void ProgramFilesTest::filesLieWhereTheProgramFolderLetsThem_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("ownFiles");
    QTest::addColumn<QString>("xdg");

    // All combinations, 2 * 2 * 4 = 16 rows; the formatted name tells which one failed.
    for (const bool writable : {true, false}) {
        for (const bool ownFiles : {true, false}) {
            for (const char *xdg : {"set", "empty", "relative", "unset"}) {
                QTest::addRow("%s folder, %s, XDG_CONFIG_HOME %s",
                              writable ? "writable" : "read-only",
                              ownFiles ? "player's own files" : "no own files", xdg)
                    << writable << ownFiles << QString::fromLatin1(xdg);
            }
        }
    }
}

void ProgramFilesTest::filesLieWhereTheProgramFolderLetsThem()
{
    QFETCH(bool, writable);
    QFETCH(bool, ownFiles);
    QFETCH(QString, xdg);

    const QDir root(m_root->path());
    // A relative XDG_CONFIG_HOME would lead here from the current folder; it counts as unset.
    QVERIFY(QDir::setCurrent(m_root->path()));
    const QString relative = QStringLiteral("relativ/config");
    // Bait for every row: if the relative value were followed, the lookups would return "relativ"
    // or Path.txt would turn up there.
    writeOwnFiles(root.filePath(relative + QStringLiteral("/grevmir-pbm-tool")), "relativ",
                  "hedda@relativ.example");
    if (xdg == QLatin1String("set"))
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("xdg"))));
    else if (xdg == QLatin1String("empty"))
        qputenv("XDG_CONFIG_HOME", QByteArray());
    else if (xdg == QLatin1String("relative"))
        qputenv("XDG_CONFIG_HOME", relative.toUtf8());
    else
        qunsetenv("XDG_CONFIG_HOME");
    // Only the absolute value moves the folder; empty, relative and unset all lead to .config in
    // the home.
    const QString config = xdg == QLatin1String("set")
                               ? root.filePath(QStringLiteral("xdg/grevmir-pbm-tool"))
                               : QDir(m_home).filePath(QStringLiteral(".config/grevmir-pbm-tool"));
    if (ownFiles)
        writeOwnFiles(config, "aus dem eigenen Ordner", "hedda@eigen.example");

    // Optional, so that only the read-only rows lock the folder, and declared at this level so
    // that the lock lasts until the end of the test. The program's own files had to be written
    // before it.
    std::optional<UnwritableFolder> readOnly;
    if (!writable) {
        readOnly.emplace(pathOf(m_program));
        if (!readOnly->unavailable().empty())
            QSKIP(readOnly->unavailable().c_str());
    }
    const fs::path program = pathOf(m_program);
    const bool beside = writable;

    // The player's own file wins only where the program's folder is not the player's.
    const bool own = !beside && ownFiles;
    QCOMPARE(mapName(program),
             own ? QStringLiteral("aus dem eigenen Ordner") : QStringLiteral("neben dem Programm"));
    QCOMPARE(address(program),
             own ? QStringLiteral("hedda@eigen.example") : QStringLiteral("hedda@neben.example"));

    const QString pathTxt = QDir(beside ? m_program : config).filePath(QStringLiteral("Path.txt"));
    // The place not chosen in this row; it must stay without a Path.txt, or two files could name
    // different folders.
    const QString otherPathTxt =
        QDir(beside ? config : m_program).filePath(QStringLiteral("Path.txt"));
    const FolderMemory memory(m_program);
    QCOMPARE(memory.write(QStringLiteral("/spiele/Runde 3")), std::error_code());
    QCOMPARE(FileBytes::read(pathTxt), QByteArray("/spiele/Runde 3\r\n"));
    QVERIFY(!QFileInfo::exists(otherPathTxt));
    QVERIFY(
        !QFileInfo::exists(root.filePath(relative + QStringLiteral("/grevmir-pbm-tool/Path.txt"))));
    // New objects are used from here on, so the answer has to come from the file and not from
    // anything kept in the one that wrote it.
    QCOMPARE(FolderMemory(m_program).read(), QStringLiteral("/spiele/Runde 3"));
    // "New since the last leaving" counts from the file's own time, wherever it lies.
    const std::optional<fs::file_time_type> written = FolderMemory(m_program).lastWritten();
    QVERIFY(written);
    QVERIFY(*written == fs::last_write_time(pathOf(pathTxt)));

    // The two branches cover only rows without own files; in the others the test made the
    // configuration folder itself, so neither its presence nor its permissions would say anything.
    if (beside && !ownFiles) {
        // Nothing is made for a player whose files lie beside the program.
        QVERIFY(!QFileInfo::exists(config));
    } else if (!beside && !ownFiles) {
        // Made for Path.txt, private to the player as the XDG rules have it.
        QCOMPARE(fs::status(pathOf(config)).permissions(), fs::perms::owner_all);
    }
}

// A folder write-protected around a Path.txt that its user may write, as before.
void ProgramFilesTest::writableInstalledPathTxtStaysBesideTheProgram()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(m_root->path()).filePath("xdg")));
    const QString pathTxt = QDir(m_program).filePath(QStringLiteral("Path.txt"));
    QVERIFY(FileBytes::write(pathTxt, "/vorher\r\n"));
    writeOwnFiles(QDir(m_root->path()).filePath("xdg/grevmir-pbm-tool"), "aus dem eigenen Ordner",
                  "hedda@eigen.example");
    // Locked only now, after Path.txt was put in; the file keeps its own write permission.
    UnwritableFolder readOnly(pathOf(m_program));
    if (!readOnly.unavailable().empty())
        QSKIP(readOnly.unavailable().c_str());

    // The player's own Maps.txt exists, yet the one beside the program is read: a writable
    // Path.txt there settles the place for the other files too, not just for itself.
    QCOMPARE(mapName(pathOf(m_program)), QStringLiteral("neben dem Programm"));
    QCOMPARE(FolderMemory(m_program).write(QStringLiteral("/nachher")), std::error_code());
    QCOMPARE(FileBytes::read(pathTxt), QByteArray("/nachher\r\n"));
    QVERIFY(!QFileInfo::exists(QDir(m_root->path()).filePath("xdg/grevmir-pbm-tool/Path.txt")));
}

void ProgramFilesTest::aConfigurationFolderThatCannotBeMadeIsTheWritesFailure()
{
    // A file where the configuration folder's parent should be.
    const QString blocked = QDir(m_root->path()).filePath(QStringLiteral("datei"));
    QVERIFY(FileBytes::write(blocked, "x"));
    // A path that leads through a plain file cannot be made by anyone, so the failure does not
    // depend on the user's rights.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked + QStringLiteral("/config")));
    UnwritableFolder readOnly(pathOf(m_program));
    if (!readOnly.unavailable().empty())
        QSKIP(readOnly.unavailable().c_str());

    const FolderMemory memory(m_program);
    // Two error codes are equal only if their categories match as well, so this asks for more than
    // a comparison with std::errc would.
    QCOMPARE(memory.write(QStringLiteral("/spiele")),
             std::make_error_code(std::errc::not_a_directory));
    QCOMPARE(memory.read(), QString());
    // The failed write must not fall back to the program's folder either.
    QVERIFY(!QFileInfo::exists(QDir(m_program).filePath(QStringLiteral("Path.txt"))));
}

// The files are handled without any widget, so the test runs without a display.
QTEST_GUILESS_MAIN(ProgramFilesTest)
#include "ProgramFilesTest.moc"
