// Runs the built archiver on real files in a temporary folder and reads its archives back with
// unzip, Python's zipfile module and 7-Zip, as the recipient of a mailed save does.

#include "platform/SystemErrorText.h"
#include "save/Text.h"
#include "tests/archiver/TestSystem.h"
#include "tests/savinfo/ProgramRun.h"
#include "tests/support/PipeOrDevice.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

const fs::path archiver = GREVMIR_ARCHIVER_PATH;
const fs::path lockHolder = GREVMIR_LOCK_HOLDER_PATH;
// Each empty where it is not installed.
const fs::path unzip = GREVMIR_UNZIP_PATH;
const fs::path python = GREVMIR_PYTHON_PATH;
const fs::path sevenZip = GREVMIR_7Z_PATH;
const fs::path zipReaderScript = GREVMIR_ZIP_READER_SCRIPT;

std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string bytesOf(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Every byte value, and long enough for libzip to compress it.
std::string saveBytes(char seed)
{
    std::string bytes;
    for (int i = 0; i < 6000; ++i)
        bytes += static_cast<char>((i * 7 + seed) % 256);
    return bytes;
}

// What lies below folder: each path with its bytes, or with its kind when it is no regular file
// (a FIFO is never opened). Left-over work files of the archiver show here too.
std::map<std::string, std::string> contentsOf(const fs::path &folder)
{
    std::map<std::string, std::string> contents;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        // Lexically: fs::relative would follow a link to its target's name.
        const std::string name = utf8(entry.path().lexically_relative(folder));
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status))
            contents[name] = "<link to " + utf8(fs::read_symlink(entry.path())) + ">";
        else if (fs::is_directory(status))
            contents[name] = "<folder>";
        else if (fs::is_regular_file(status))
            contents[name] = bytesOf(entry.path());
        else
            contents[name] = "<other>";
    }
    return contents;
}

// The system's description of an error, in the locale the archiver uses.
std::string systemText(const std::error_code &error)
{
    return grevmir::toUtf8(grevmir::systemErrorText(error));
}

std::string systemText(std::errc error)
{
    return systemText(std::make_error_code(error));
}

// A file name from the bytes that a Linux file system holds: UTF-8 as such on every system (a
// char string would go through Windows' ANSI code page), other bytes as they are.
fs::path fileName(const std::string &bytes)
{
    if (!grevmir::isValidUtf8(bytes))
        return bytes;
    return std::u8string(bytes.begin(), bytes.end());
}

std::string quoted(const fs::path &path)
{
    return "\u201E" + utf8(path) + "\u201C";
}

std::string archiveUnwritable(const fs::path &archive, const std::string &cause)
{
    return "Das Archiv " + quoted(archive) + " kann nicht geschrieben werden: " + cause;
}

std::string saveUnreadable(const fs::path &save, const std::error_code &cause)
{
    return "Die Datei " + quoted(save) + " kann nicht gelesen werden: " + systemText(cause);
}

std::string saveNotRegular(const fs::path &save)
{
    return "Die Datei " + quoted(save) +
           " kann nicht gepackt werden: Sie ist keine gewöhnliche Datei.";
}

std::string notAnArchive(const fs::path &archive)
{
    return "Die Datei " + quoted(archive) + " ist kein ZIP-Archiv und bleibt unverändert.";
}

std::string saveIsTheArchive(const fs::path &save)
{
    return "Die Datei " + quoted(save) + " kann nicht gepackt werden: Sie ist das Archiv selbst.";
}

// An archive as another program wrote it: each entry's name stored as the bytes given, without
// the UTF-8 flag, as earlier versions of this archiver stored a Linux name that is not UTF-8 and
// archivers on Windows store names in the DOS code page; with comment as its comment.
std::string archiveWithNameBytes(const std::vector<std::pair<std::string, std::string>> &entries,
                                 const std::string &comment = {})
{
    TestZip zip;
    for (const auto &[name, bytes] : entries)
        zip.add({name, bytes, true, false});
    zip.setComment(comment);
    return zip.bytes();
}

// Makes a link at link to target; empty when it was made, else why not.
std::string makeLink(const fs::path &target, const fs::path &link)
{
    std::error_code error;
    fs::create_symlink(target, link, error);
    return error ? "no symbolic link here: " + error.message() : std::string();
}

// The local time of a time, as the readers print it.
std::string localText(std::time_t time)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&time));
    return text;
}

std::time_t timeOf(fs::file_time_type time)
{
    using namespace std::chrono;
    return system_clock::to_time_t(
        time_point_cast<system_clock::duration>(file_clock::to_sys(time)));
}

// Whether the archive's first entry has its name flagged as UTF-8 in its local header; nothing
// when the bytes do not begin with a local header.
std::optional<bool> firstNameFlaggedUtf8(const std::string &archive)
{
    if (archive.size() < 8 || archive.compare(0, 4, "PK\x03\x04") != 0)
        return std::nullopt;
    constexpr unsigned char Utf8NameFlag = 1 << 3; // bit 11 of the flags at offset 6
    return (static_cast<unsigned char>(archive[7]) & Utf8NameFlag) != 0;
}

// What zip prints on success for an archive of saves saves.
std::string savesLine(int saves)
{
    return "grevmir-zip: saves " + std::to_string(saves) + "\n";
}

const std::string waitingLine = "grevmir-zip: waiting\n";

// Holds the turn on a folder that archivers take, until it is killed, as another archiver that
// writes there for long.
class HeldTurn
{
public:
    // Its output goes to a folder of its own in scratch, apart from the archiver's.
    HeldTurn(const fs::path &folder, const fs::path &scratch)
        : m_scratch(ownFolder(scratch / "holder")), m_marker(m_scratch / "held"),
          m_holder(lockHolder, {folder, m_marker}, m_scratch)
    {
    }

    // Whether it holds the turn now, waiting until it does; false when it ended first.
    bool held()
    {
        while (!fs::exists(m_marker)) {
            if (m_holder.ended())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    void kill() { m_holder.kill(); }

private:
    static fs::path ownFolder(const fs::path &folder)
    {
        fs::create_directories(folder);
        return folder;
    }

    fs::path m_scratch;
    fs::path m_marker;
    RunningProgram m_holder;
};

// What a running program has written to its standard output so far, in the file that
// RunningProgram writes it to.
std::string outputSoFar(const fs::path &scratch)
{
    return bytesOf(scratch / "stdout.txt");
}

// A fresh temporary folder for the saves and archives of one test.
class Workspace
{
public:
    Workspace()
    {
        std::random_device random;
        m_root = fs::temp_directory_path() / ("grevmir-archiver-test-" + std::to_string(random()));
        m_folder = m_root / u8"Spielstände Ägypten";
        fs::create_directories(m_folder);
        fs::create_directories(scratch());
    }
    ~Workspace()
    {
        std::error_code ignored;
        // Write-protected files stay on Windows otherwise.
        for (const auto &entry : fs::recursive_directory_iterator(m_root, ignored))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove_all(m_root, ignored);
    }
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;

    // Where the saves and archives lie; its name has blanks and umlauts.
    const fs::path &folder() const { return m_folder; }
    // For the programs' captured output, outside folder().
    fs::path scratch() const { return m_root / "scratch"; }

    fs::path write(const fs::path &name, const std::string &bytes) const
    {
        const fs::path path = m_folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    ProgramOutput pack(const fs::path &archive, const fs::path &save) const
    {
        return runProgram(archiver, {archive, save}, scratch());
    }

    // An archive that already holds one entry, for the cases that must leave it as it is.
    fs::path existingArchive() const
    {
        const fs::path archive = m_folder / "Runden.zip";
        const ProgramOutput result = pack(archive, write("Alt.sav", saveBytes('a')));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return archive;
    }

    // Unpacks archive with unzip into a fresh folder and returns that folder.
    fs::path unpack(const fs::path &archive)
    {
        const fs::path target = m_root / ("unpacked-" + std::to_string(++m_unpacked));
        fs::create_directories(target);
        const ProgramOutput result =
            TestSystem::runReader(unzip, {"-q", "-o", archive, "-d", target}, scratch());
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        return target;
    }

    // What Python's zipfile module reads from the archive, as read_zip.py prints it: per entry
    // its name, whether that is flagged UTF-8, its DOS time, its extended timestamp and its NTFS
    // time.
    std::vector<std::vector<std::string>> pythonEntries(const fs::path &archive) const
    {
        const ProgramOutput result =
            TestSystem::runReader(python, {zipReaderScript, archive}, scratch());
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        std::vector<std::vector<std::string>> entries;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream parts(line);
            for (std::string field; std::getline(parts, field, '\t');)
                fields.push_back(field);
            entries.push_back(fields);
        }
        return entries;
    }

    // The modification time that 7-Zip shows for the entry, in local time.
    std::string sevenZipTime(const fs::path &archive) const
    {
        const ProgramOutput result =
            TestSystem::runReader(sevenZip, {"l", "-slt", archive}, scratch());
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        const std::string key = "\nModified = ";
        const std::size_t at = result.out.find(key, result.out.find("\n----------"));
        if (at == std::string::npos)
            return "<none>";
        // Times of the NTFS field come with seven digits for fractions of a second.
        return result.out.substr(at + key.size(), 19);
    }

    // The names of the archive's entries, as unzip lists them, sorted.
    std::vector<std::string> entryNames(const fs::path &archive) const
    {
        const ProgramOutput result = TestSystem::runReader(unzip, {"-Z1", archive}, scratch());
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::vector<std::string> names;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);)
            names.push_back(line);
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path m_root;
    fs::path m_folder;
    int m_unpacked = 0;
};

class ArchiverTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The archiver words system errors in the user's locale; so do the expectations.
        std::setlocale(LC_ALL, "");
    }

    void requireUnzip() const
    {
        if (unzip.empty())
            GTEST_SKIP() << "unzip is not installed";
    }

    void requirePython() const
    {
        if (python.empty())
            GTEST_SKIP() << "python3 is not installed";
    }

    Workspace m_files;
};

TEST_F(ArchiverTest, StoresTheSaveUnderItsFileNameAlone)
{
    requireUnzip();
    const fs::path save = m_files.write(u8"Runde ü 1.sav", saveBytes('s'));
    using namespace std::chrono;
    const auto modified =
        file_clock::from_sys(sys_days(year(2021) / 6 / 15) + hours(12) + minutes(34) + seconds(56));
    fs::last_write_time(save, modified);
    const fs::path archive = m_files.folder() / u8"Größe 3 .zip";

    const ProgramOutput result = m_files.pack(archive, save);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, savesLine(1));
    EXPECT_EQ(result.err, "");

    const std::string name = utf8(u8"Runde ü 1.sav");
    EXPECT_EQ(m_files.entryNames(archive), std::vector<std::string>{name});
    EXPECT_EQ(firstNameFlaggedUtf8(bytesOf(archive)), true);
    const fs::path unpacked = m_files.unpack(archive);
    const std::map<std::string, std::string> expected = {{name, saveBytes('s')}};
    EXPECT_EQ(contentsOf(unpacked), expected);
    // ZIP keeps the time in steps of two seconds.
    const auto unpackedTime = fs::last_write_time(unpacked / u8"Runde ü 1.sav");
    EXPECT_LE(abs(duration_cast<seconds>(unpackedTime - modified)), seconds(2));
    // No work file is left beside the two.
    EXPECT_EQ(contentsOf(m_files.folder()).size(), 2u);
}

// The tests' archives stand for other archivers' only as far as independent readers read them so:
// stored and deflated data, names flagged UTF-8 or in the DOS code page, times, comments.
TEST_F(ArchiverTest, TheTestsOwnArchivesReadAsOtherReadersReadThem)
{
    requireUnzip();
    requirePython();
    TestZip zip;
    TestZip::Stored stored("Gespeichert.sav", "wie es ist", false);
    stored.time = {2023, 7, 15, 13, 45, 30};
    stored.comment = "Kommentar";
    zip.add(stored);
    zip.add({"Gepackt.sav", std::string(1000, 'g')});
    zip.add({utf8(u8"Müller.sav"), "Inhalt"});
    zip.setComment(utf8(u8"Grüße"));
    const fs::path archive = m_files.write("Fremd.zip", zip.bytes());
    TestZip dos;
    dos.add({"M\x81ller.txt", "Notiz", true, false});
    const fs::path dosArchive = m_files.write("Dos.zip", dos.bytes());

    // unzip names the files in the locale's characters, which the tests do not set.
    const std::map<std::string, std::string> expected = {{"Gespeichert.sav", "wie es ist"},
                                                         {"Gepackt.sav", std::string(1000, 'g')}};
    std::map<std::string, std::string> unpacked = contentsOf(m_files.unpack(archive));
    EXPECT_EQ(unpacked.size(), 3u);
    std::erase_if(unpacked, [](const auto &file) { return file.first.front() == 'M'; });
    EXPECT_EQ(unpacked, expected);
    const auto entries = m_files.pythonEntries(archive);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (std::vector<std::string>{"Gespeichert.sav", "utf8",
                                                    "2023-07-15 13:45:30", "-", "-"}));
    EXPECT_EQ(entries[1],
              (std::vector<std::string>{"Gepackt.sav", "utf8", "2024-01-01 00:00:00", "-", "-"}));
    EXPECT_EQ(entries[2][0], utf8(u8"Müller.sav"));
    const auto dosEntries = m_files.pythonEntries(dosArchive);
    ASSERT_EQ(dosEntries.size(), 1u);
    EXPECT_EQ(dosEntries[0][0], utf8(u8"Müller.txt"));
    EXPECT_EQ(dosEntries[0][1], "raw");
}

TEST_F(ArchiverTest, StoresANameThatIsNotUtf8AsTheProgramShowsIt)
{
    requireUnzip();
    requirePython();
    if (!TestSystem::namesAreBytes())
        GTEST_SKIP() << "file names here are always Unicode";
    // As an archive made on Windows leaves it unpacked on Linux: Windows-1252 bytes.
    const std::string latin1Name = "M\xFCller \x80.sav";
    const std::string shownName = utf8(u8"Müller €.sav");
    const fs::path save = m_files.write(latin1Name, saveBytes('l'));
    const fs::path archive = m_files.folder() / "Runde.zip";

    ASSERT_EQ(m_files.pack(archive, save).exitCode, 0);
    EXPECT_EQ(firstNameFlaggedUtf8(bytesOf(archive)), true);
    EXPECT_EQ(m_files.entryNames(archive), std::vector<std::string>{shownName});
    const auto entries = m_files.pythonEntries(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0][0], shownName);
    EXPECT_EQ(entries[0][1], "utf8");

    // Packed again, it replaces its entry.
    m_files.write(latin1Name, saveBytes('m'));
    const ProgramOutput again = m_files.pack(archive, save);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "");
    const std::map<std::string, std::string> expected = {{shownName, saveBytes('m')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
}

TEST_F(ArchiverTest, NamesASaveOfMixedBytesAsTheWindowListsIt)
{
    if (!TestSystem::namesAreBytes())
        GTEST_SKIP() << "file names here are always Unicode";
    // UTF-8 and a Windows-1252 byte in one name: each part reads as what it is.
    const fs::path missing = m_files.folder() / "Runde \xC3\xA4 \xE4.sav";
    const ProgramOutput result = m_files.pack(m_files.existingArchive(), missing);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("\u201E" + utf8(m_files.folder()) + "/Runde \u00E4 \u00E4.sav\u201C"),
              std::string::npos)
        << result.err;
}

struct ForeignEntryCase
{
    const char *name;
    std::string saveName;   // on the disk
    std::string storedName; // in the archive that another program made, without the UTF-8 flag
};

void PrintTo(const ForeignEntryCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class ArchiverForeignEntryTest : public ArchiverTest,
                                 public ::testing::WithParamInterface<ForeignEntryCase>
{
};

TEST_P(ArchiverForeignEntryTest, ReplacesTheSavesEntryStoredInAnotherWay)
{
    requireUnzip();
    const ForeignEntryCase &entry = GetParam();
    if (!grevmir::isValidUtf8(entry.saveName) && !TestSystem::namesAreBytes())
        GTEST_SKIP() << "file names here are always Unicode";
    const fs::path archive = m_files.write(
        "Runden.zip",
        archiveWithNameBytes({{"Andere.sav", saveBytes('x')}, {entry.storedName, saveBytes('o')}}));
    const fs::path save = m_files.write(fileName(entry.saveName), saveBytes('n'));

    const ProgramOutput result = m_files.pack(archive, save);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");

    const std::string shownName = utf8(u8"Müller.sav");
    EXPECT_EQ(m_files.entryNames(archive), (std::vector<std::string>{"Andere.sav", shownName}));
    const std::map<std::string, std::string> expected = {{"Andere.sav", saveBytes('x')},
                                                         {shownName, saveBytes('n')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverForeignEntryTest,
    ::testing::Values(
        // Earlier versions of this archiver stored a Linux name as its bytes.
        ForeignEntryCase{"NameBytesOfAnEarlierVersion", "M\xFCller.sav", "M\xFCller.sav"},
        // Windows' archivers store the DOS code page, where "\x81" is "ü".
        ForeignEntryCase{"DosCodePageOfWindows", utf8(u8"Müller.sav"), "M\x81ller.sav"}),
    [](const ::testing::TestParamInfo<ForeignEntryCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(ArchiverTest, KeepsTheOtherEntries)
{
    requireUnzip();
    const fs::path archive = m_files.folder() / "Runden.zip";
    ASSERT_EQ(m_files.pack(archive, m_files.write("Runde 1.sav", saveBytes('1'))).exitCode, 0);
    ASSERT_EQ(m_files.pack(archive, m_files.write("Runde 2.sav", saveBytes('2'))).exitCode, 0);

    const std::map<std::string, std::string> expected = {{"Runde 1.sav", saveBytes('1')},
                                                         {"Runde 2.sav", saveBytes('2')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
}

TEST_F(ArchiverTest, ReplacesTheEntryOfTheSameName)
{
    requireUnzip();
    const fs::path archive = m_files.folder() / "Runden.zip";
    ASSERT_EQ(m_files.pack(archive, m_files.write("Runde.sav", saveBytes('o'))).exitCode, 0);
    ASSERT_EQ(m_files.pack(archive, m_files.write("Andere.sav", saveBytes('x'))).exitCode, 0);
    // The same name from another folder: no stored folder tells the two apart.
    const ProgramOutput result =
        m_files.pack(archive, m_files.write("Neu/Runde.sav", saveBytes('n')));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");

    EXPECT_EQ(m_files.entryNames(archive), (std::vector<std::string>{"Andere.sav", "Runde.sav"}));
    const std::map<std::string, std::string> expected = {{"Andere.sav", saveBytes('x')},
                                                         {"Runde.sav", saveBytes('n')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
}

struct CountCase
{
    const char *name;
    std::vector<std::pair<std::string, std::string>> entries; // of the archive before
    std::string comment;                                      // the archive's comment
    int saves;                                                // after Runde.sav joined it
};

void PrintTo(const CountCase &count, std::ostream *out)
{
    *out << count.name;
}

class ArchiverCountTest : public ArchiverTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(ArchiverCountTest, ReportsTheSavesOfTheArchiveItWrote)
{
    const CountCase &count = GetParam();
    const fs::path archive = m_files.folder() / "Runden.zip";
    if (!count.entries.empty())
        m_files.write("Runden.zip", archiveWithNameBytes(count.entries, count.comment));

    const ProgramOutput result = m_files.pack(archive, m_files.write("Runde.sav", saveBytes('n')));

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, savesLine(count.saves));
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiverCountTest,
    ::testing::Values(
        CountCase{"New", {}, {}, 1},
        CountCase{"OtherEntriesThatAreNoSaves",
                  {{"Alt.SAV", "a"}, {"Notizen.txt", "n"}, {"Runde.sav.bak", "b"}, {"Ordner/", ""}},
                  {},
                  2},
        CountCase{"TheSaveReplaced", {{"Runde.sav", "alt"}, {"Alt.sav", "a"}}, {}, 2},
        // A reader that took the last end record it finds counted what the comment claims.
        CountCase{"CommentEndsInAFalseEndRecord",
                  {{"Runde.sav", "alt"}, {"Alt.sav", "a"}, {"Älter.sav", "b"}},
                  "Runde 3 " + TestZip::endRecord(999),
                  3},
        CountCase{"CommentIsABareEndRecord",
                  {{"Runde.sav", "alt"}, {"Alt.sav", "a"}, {"Älter.sav", "b"}},
                  TestZip::endRecord(0),
                  3}),
    [](const ::testing::TestParamInfo<CountCase> &info) { return std::string(info.param.name); });

// What an earlier version left in the folder, or anyone put there under its lock file's name.
struct OldLockCase
{
    const char *name;
    // Makes it at path; empty when it was made, else why not.
    std::function<std::string(const fs::path &path)> make;
};

void PrintTo(const OldLockCase &lock, std::ostream *out)
{
    *out << lock.name;
}

class ArchiverOldLockFileTest : public ArchiverTest,
                                public ::testing::WithParamInterface<OldLockCase>
{
};

TEST_P(ArchiverOldLockFileTest, IsIgnored)
{
    requireUnzip();
    const fs::path lock = m_files.folder() / ".grevmir-zip.lock";
    if (const std::string unavailable = GetParam().make(lock); !unavailable.empty())
        GTEST_SKIP() << unavailable;
    const fs::path archive = m_files.folder() / "Runden.zip";
    const fs::path save = m_files.write("Runde.sav", saveBytes('n'));
    auto expected = contentsOf(m_files.folder());

    const ProgramOutput result = m_files.pack(archive, save);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, savesLine(1));
    EXPECT_EQ(contentsOf(m_files.unpack(archive)),
              (std::map<std::string, std::string>{{"Runde.sav", saveBytes('n')}}));
    // It stays as it was, and no lock file is made.
    expected["Runden.zip"] = bytesOf(archive);
    EXPECT_EQ(contentsOf(m_files.folder()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverOldLockFileTest,
    ::testing::Values(
        OldLockCase{"LinkLoop",
                    [](const fs::path &path) { return makeLink(path.filename(), path); }},
        OldLockCase{"LinkToAFolder",
                    [](const fs::path &path) { return makeLink(fs::path(".."), path); }},
        OldLockCase{"Folder",
                    [](const fs::path &path) {
                        fs::create_directory(path);
                        return std::string();
                    }},
        OldLockCase{"Fifo", [](const fs::path &path) { return PipeOrDevice::makeFifo(path); }},
        OldLockCase{"Socket", [](const fs::path &path) { return TestSystem::makeSocket(path); }},
        OldLockCase{"WriteProtectedFile",
                    [](const fs::path &path) {
                        std::ofstream(path) << "";
                        fs::permissions(path, fs::perms::none);
                        return std::string();
                    }}),
    [](const ::testing::TestParamInfo<OldLockCase> &info) { return std::string(info.param.name); });

struct LinkCase
{
    const char *name;
    bool targetExists;
};

void PrintTo(const LinkCase &link, std::ostream *out)
{
    *out << link.name;
}

class ArchiverLinkTest : public ArchiverTest, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(ArchiverLinkTest, UpdatesTheArchiveTheLinkPointsToAndKeepsTheLink)
{
    requireUnzip();
    const fs::path target = fs::path("Ablage") / "Runden.zip";
    fs::create_directories(m_files.folder() / "Ablage");
    std::map<std::string, std::string> expected = {{"Runde.sav", saveBytes('n')}};
    if (GetParam().targetExists) {
        ASSERT_EQ(m_files.pack(m_files.folder() / target, m_files.write("Alt.sav", saveBytes('a')))
                      .exitCode,
                  0);
        expected["Alt.sav"] = saveBytes('a');
    }
    const fs::path link = m_files.folder() / "Runden.zip";
    if (const std::string unavailable = makeLink(target, link); !unavailable.empty())
        GTEST_SKIP() << unavailable;

    const ProgramOutput result = m_files.pack(link, m_files.write("Runde.sav", saveBytes('n')));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");

    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(contentsOf(m_files.unpack(m_files.folder() / target)), expected);
    // Nothing else in either folder: no work file, no lock.
    EXPECT_EQ(contentsOf(m_files.folder() / "Ablage").size(), 1u);
    EXPECT_EQ(contentsOf(m_files.folder()).size(), 5u - (GetParam().targetExists ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiverLinkTest,
                         ::testing::Values(LinkCase{"ToAnArchive", true},
                                           LinkCase{"ToANewArchive", false}),
                         [](const ::testing::TestParamInfo<LinkCase> &info) {
                             return std::string(info.param.name);
                         });

class ArchiverLongNameTest : public ArchiverTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ArchiverLongNameTest, WritesAnArchiveWhoseNameIsNearTheLimit)
{
    requireUnzip();
    if (const std::string unavailable = TestSystem::fullLengthNamesUnavailable();
        !unavailable.empty())
        GTEST_SKIP() << unavailable;
    const int length = GetParam();
    const fs::path archive = m_files.folder() / (std::string(length - 4, 'R') + ".zip");

    for (char round : {'1', '2'}) {
        const std::string name = std::string("Runde ") + round + ".sav";
        const ProgramOutput result = m_files.pack(archive, m_files.write(name, saveBytes(round)));
        EXPECT_EQ(result.exitCode, 0) << name;
        EXPECT_EQ(result.err, "") << name;
    }

    const std::map<std::string, std::string> expected = {{"Runde 1.sav", saveBytes('1')},
                                                         {"Runde 2.sav", saveBytes('2')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
    EXPECT_EQ(contentsOf(m_files.folder()).size(), 3u);
}

// The longest names that ext4 and most others take are 255 bytes.
INSTANTIATE_TEST_SUITE_P(Lengths, ArchiverLongNameTest, ::testing::Values(248, 249, 255));

struct TimeCase
{
    const char *name;
    int year;
    bool extendedTimestamp; // whether that field can hold the time
    const char *dosTime;    // what the DOS fields hold, in local time; nullptr: the time itself
};

void PrintTo(const TimeCase &time, std::ostream *out)
{
    *out << time.name;
}

class ArchiverTimeTest : public ArchiverTest, public ::testing::WithParamInterface<TimeCase>
{
};

TEST_P(ArchiverTimeTest, StoresTheExactTimeBesideTheDosTime)
{
    requireUnzip();
    requirePython();
    const TimeCase &time = GetParam();
    std::tm local{};
    local.tm_year = time.year - 1900;
    local.tm_mon = 5;
    local.tm_mday = 15;
    local.tm_hour = 12;
    local.tm_min = 34;
    local.tm_sec = 56;
    local.tm_isdst = -1;
    const std::time_t modified = std::mktime(&local);
    const fs::path save = m_files.write("Runde.sav", saveBytes('t'));
    TestSystem::setModified(save, modified);
    const fs::path archive = m_files.folder() / "Runden.zip";

    ASSERT_EQ(m_files.pack(archive, save).exitCode, 0);

    const std::string exact = std::to_string(modified);
    const std::string dosTime = time.dosTime != nullptr ? time.dosTime : localText(modified);
    const std::vector<std::string> python = {"Runde.sav", "raw", dosTime,
                                             time.extendedTimestamp ? exact : "-",
                                             time.extendedTimestamp ? "-" : exact};
    EXPECT_EQ(m_files.pythonEntries(archive), std::vector<std::vector<std::string>>{python});
    // unzip sets the extended timestamp's time. (It reads a DOS date past 2100 a day late.)
    if (time.extendedTimestamp) {
        const fs::path unpacked = m_files.unpack(archive) / "Runde.sav";
        EXPECT_EQ(localText(timeOf(fs::last_write_time(unpacked))), localText(modified));
    }
    // 7-Zip takes the exact time from either field.
    if (!sevenZip.empty()) {
        EXPECT_EQ(m_files.sevenZipTime(archive), localText(modified));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverTimeTest,
    ::testing::Values(TimeCase{"InTheDosRange", 2021, true, nullptr},
                      TimeCase{"BeforeTheDosRange", 1975, true, "1980-01-01 00:00:00"},
                      TimeCase{"PastBothRanges", 2110, false, "2107-12-31 23:59:58"}),
    [](const ::testing::TestParamInfo<TimeCase> &info) { return std::string(info.param.name); });

TEST_F(ArchiverTest, WritersOfOneArchiveTakeTurns)
{
    requireUnzip();
    // Started together, as several clicks within a second start them.
    constexpr int Writers = 16;
    const fs::path archive = m_files.folder() / "Runden.zip";
    std::map<std::string, std::string> expected;
    std::vector<std::unique_ptr<RunningProgram>> writers;
    for (int i = 0; i < Writers; ++i) {
        const std::string name = "Runde " + std::to_string(i) + ".sav";
        const fs::path save = m_files.write(name, saveBytes(static_cast<char>('A' + i)));
        expected[name] = saveBytes(static_cast<char>('A' + i));
        const fs::path scratch = m_files.scratch() / std::to_string(i);
        fs::create_directories(scratch);
        writers.push_back(std::make_unique<RunningProgram>(
            archiver, std::vector<fs::path>{archive, save}, scratch));
    }
    // Each one reports the archive it wrote, one save more than the one before it.
    std::vector<std::string> reported;
    std::vector<std::string> counts;
    for (int i = 0; i < Writers; ++i) {
        const ProgramOutput result = writers[i]->wait();
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, "");
        std::string out = result.out;
        if (out.rfind(waitingLine, 0) == 0)
            out.erase(0, waitingLine.size());
        reported.push_back(out);
        counts.push_back(savesLine(i + 1));
    }
    std::sort(reported.begin(), reported.end());
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(reported, counts);

    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
    // No lock and no work file stays behind.
    EXPECT_EQ(contentsOf(m_files.folder()).size(), Writers + 1u);
}

TEST_F(ArchiverTest, AKilledWriterLeavesItsTurn)
{
    requireUnzip();
    const fs::path archive = m_files.existingArchive();
    const fs::path held = m_files.scratch() / "held";
    RunningProgram crashing(lockHolder, {m_files.folder(), held}, m_files.scratch());
    while (!fs::exists(held)) {
        ASSERT_FALSE(crashing.ended()) << crashing.wait().err;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    crashing.kill();

    const ProgramOutput result = m_files.pack(archive, m_files.write("Runde.sav", saveBytes('n')));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");

    const std::map<std::string, std::string> expected = {{"Alt.sav", saveBytes('a')},
                                                         {"Runde.sav", saveBytes('n')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
    // What the killed one left is gone with the next one's turn.
    EXPECT_EQ(contentsOf(m_files.folder()).size(), 3u);
}

TEST_F(ArchiverTest, SaysThatItWaitsForTheTurnAndWritesOnceItComes)
{
    requireUnzip();
    const fs::path archive = m_files.existingArchive();
    HeldTurn turn(m_files.folder(), m_files.scratch());
    ASSERT_TRUE(turn.held());
    const fs::path scratch = m_files.scratch() / "zip";
    fs::create_directories(scratch);
    RunningProgram zip(archiver, {archive, m_files.write("Runde.sav", saveBytes('n'))}, scratch);
    while (outputSoFar(scratch) != waitingLine) {
        ASSERT_FALSE(zip.ended()) << zip.wait().err;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // It writes nothing while it waits.
    EXPECT_EQ(contentsOf(m_files.unpack(archive)),
              (std::map<std::string, std::string>{{"Alt.sav", saveBytes('a')}}));

    turn.kill();
    const ProgramOutput result = zip.wait();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, waitingLine + savesLine(2));
    const std::map<std::string, std::string> expected = {{"Alt.sav", saveBytes('a')},
                                                         {"Runde.sav", saveBytes('n')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
}

TEST_F(ArchiverTest, FinishesWhenNoOneReadsItsOutput)
{
    requireUnzip();
    const fs::path archive = m_files.existingArchive();
    std::string unavailable;
    const std::optional<ProgramOutput> result = TestSystem::runWithOutputUnread(
        archiver, {archive, m_files.write("Runde.sav", saveBytes('n'))}, m_files.scratch(),
        unavailable);
    if (!result)
        GTEST_SKIP() << unavailable;

    EXPECT_EQ(result->exitCode, 0);
    EXPECT_EQ(result->err, "");
    const std::map<std::string, std::string> expected = {{"Alt.sav", saveBytes('a')},
                                                         {"Runde.sav", saveBytes('n')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
}

TEST_F(ArchiverTest, GivesUpWhenTheTurnDoesNotComeInTime)
{
    const fs::path archive = m_files.existingArchive();
    const fs::path save = m_files.write("Runde.sav", saveBytes('n'));
    HeldTurn turn(m_files.folder(), m_files.scratch());
    ASSERT_TRUE(turn.held());
    const auto before = contentsOf(m_files.folder());

    // A test build's archiver waits as many seconds as this says, when it is under the limit.
    TestSystem::setEnvironment("GREVMIR_ZIP_TURN_SECONDS", "1");
    const ProgramOutput result = m_files.pack(archive, save);
    TestSystem::setEnvironment("GREVMIR_ZIP_TURN_SECONDS", "");

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, waitingLine);
    EXPECT_EQ(result.err, archiveUnwritable(archive, "Ein anderes Programm schreibt seit 1 Sekunde "
                                                     "in diesen Ordner.") +
                              "\n");
    EXPECT_EQ(contentsOf(m_files.folder()), before);
}

struct Call
{
    Call(fs::path archivePath, fs::path savePath, std::string reason = {})
        : archive(std::move(archivePath)), save(std::move(savePath)), unavailable(std::move(reason))
    {
    }

    fs::path archive;
    fs::path save;
    std::string unavailable; // why this system cannot set the case up
};

// A FIFO that no one writes into: an archiver that opened it for reading would wait forever.
Call fifoSave(const Workspace &files, bool throughLink)
{
    const fs::path fifo = files.folder() / "Rohr.sav";
    Call call{files.existingArchive(), fifo, PipeOrDevice::makeFifo(fifo)};
    if (throughLink && call.unavailable.empty()) {
        call.save = files.folder() / "Verweis.sav";
        fs::create_symlink(fifo.filename(), call.save);
    }
    return call;
}

struct FailureCase
{
    const char *name;
    // Sets the case up in the workspace and returns the archiver's two arguments.
    std::function<Call(const Workspace &)> prepare;
    std::function<std::string(const Call &)> message;
};

void PrintTo(const FailureCase &failure, std::ostream *out)
{
    *out << failure.name;
}

const FailureCase failureCases[] = {
    {"ArchiveFolderMissing",
     [](const Workspace &files) {
         return Call{files.folder() / "Fehlt" / "Runden.zip", files.write("Runde.sav", "neu")};
     },
     [](const Call &call) {
         return archiveUnwritable(call.archive, systemText(TestSystem::missingFileError()));
     }},
    {"ArchiveIsAFolder",
     [](const Workspace &files) {
         fs::create_directory(files.folder() / "Runden.zip");
         return Call{files.folder() / "Runden.zip", files.write("Runde.sav", "neu")};
     },
     [](const Call &call) {
         return archiveUnwritable(call.archive, systemText(std::errc::is_a_directory));
     }},
    {"ArchiveIsAnotherFile",
     [](const Workspace &files) {
         return Call{files.write("Runden.zip", "Notizen zur Runde\n"),
                     files.write("Runde.sav", "neu")};
     },
     [](const Call &call) { return notAnArchive(call.archive); }},
    {"ArchiveIsAnEmptyFile",
     [](const Workspace &files) {
         return Call{files.write("Runden.zip", ""), files.write("Runde.sav", "neu")};
     },
     [](const Call &call) { return notAnArchive(call.archive); }},
    {"ArchiveIsAFifo",
     [](const Workspace &files) {
         const fs::path archive = files.folder() / "Runden.zip";
         return Call{archive, files.write("Runde.sav", "neu"), PipeOrDevice::makeFifo(archive)};
     },
     [](const Call &call) {
         return archiveUnwritable(call.archive, "Dort steht keine gewöhnliche Datei.");
     }},
    {"ArchiveIsDamaged",
     [](const Workspace &files) {
         // The entry's local header claims more extra bytes than the archive holds, which libzip
         // notices only while it copies the entry into the new archive.
         const fs::path archive = files.existingArchive();
         std::string bytes = bytesOf(archive);
         bytes[28] = bytes[29] = '\xFF';
         std::ofstream(archive, std::ios::binary) << bytes;
         return Call{archive, files.write("Runde.sav", "neu")};
     },
     [](const Call &call) {
         return archiveUnwritable(call.archive, "Das Archiv ist beschädigt.");
     }},
    {"ArchiveIsWriteProtected",
     [](const Workspace &files) {
         const fs::path archive = files.existingArchive();
         fs::permissions(archive,
                         fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
         return Call{archive, files.write("Runde.sav", "neu")};
     },
     [](const Call &call) {
         return archiveUnwritable(call.archive, grevmir::toUtf8(grevmir::systemErrorText(
                                                    TestSystem::writeProtectedError())));
     }},
    {"ArchiveIsTheSave",
     [](const Workspace &files) {
         const fs::path archive = files.existingArchive();
         return Call{archive, archive};
     },
     [](const Call &call) { return saveIsTheArchive(call.save); }},
    {"SaveIsALinkToTheArchive",
     [](const Workspace &files) {
         const fs::path archive = files.existingArchive();
         const fs::path link = files.folder() / "Runde.sav";
         return Call{archive, link, makeLink(archive.filename(), link)};
     },
     [](const Call &call) { return saveIsTheArchive(call.save); }},
    {"ArchiveIsALinkToTheSave",
     [](const Workspace &files) {
         const fs::path save = files.write("Runde.sav", "neu");
         const fs::path link = files.folder() / "Runden.zip";
         return Call{link, save, makeLink(save.filename(), link)};
     },
     [](const Call &call) { return saveIsTheArchive(call.save); }},
    {"ArchiveIsALinkLoop",
     [](const Workspace &files) {
         const fs::path archive = files.folder() / "Runden.zip";
         std::string unavailable = makeLink("Verweis.zip", archive);
         if (unavailable.empty())
             unavailable = makeLink("Runden.zip", files.folder() / "Verweis.zip");
         return Call{archive, files.write("Runde.sav", "neu"), unavailable};
     },
     [](const Call &call) {
         return archiveUnwritable(call.archive,
                                  systemText(std::errc::too_many_symbolic_link_levels));
     }},
    {"SaveMissing",
     [](const Workspace &files) {
         return Call{files.existingArchive(), files.folder() / "Fehlt.sav"};
     },
     [](const Call &call) { return saveUnreadable(call.save, TestSystem::missingFileError()); }},
    {"SaveIsAFolder",
     [](const Workspace &files) {
         fs::create_directory(files.folder() / "Ordner.sav");
         return Call{files.existingArchive(), files.folder() / "Ordner.sav"};
     },
     [](const Call &call) {
         return saveUnreadable(call.save, std::make_error_code(std::errc::is_a_directory));
     }},
    {"SaveIsAFifo", [](const Workspace &files) { return fifoSave(files, false); },
     [](const Call &call) { return saveNotRegular(call.save); }},
    {"SaveIsALinkToAFifo", [](const Workspace &files) { return fifoSave(files, true); },
     [](const Call &call) { return saveNotRegular(call.save); }},
    {"SaveIsADevice",
     [](const Workspace &files) {
         return Call{files.existingArchive(), PipeOrDevice::nullDevice()};
     },
     [](const Call &call) { return saveNotRegular(call.save); }},
};

class ArchiverFailureTest : public ArchiverTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(ArchiverFailureTest, FailsInGermanAndLeavesEverythingAsItWas)
{
    const FailureCase &failure = GetParam();
    const Call call = failure.prepare(m_files);
    if (!call.unavailable.empty())
        GTEST_SKIP() << call.unavailable;
    const auto before = contentsOf(m_files.folder());

    const ProgramOutput result = m_files.pack(call.archive, call.save);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, failure.message(call) + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(contentsOf(m_files.folder()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiverFailureTest, ::testing::ValuesIn(failureCases),
                         [](const ::testing::TestParamInfo<FailureCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(ArchiverTest, ReadOnlyFolderKeepsItsArchive)
{
    const std::string unavailable = TestSystem::readOnlyFolderUnavailable();
    if (!unavailable.empty())
        GTEST_SKIP() << unavailable;
    const fs::path locked = m_files.folder() / u8"Schreibgeschützt";
    fs::create_directory(locked);
    const fs::path archive = locked / "Runden.zip";
    ASSERT_EQ(m_files.pack(archive, m_files.write("Alt.sav", saveBytes('a'))).exitCode, 0);
    const fs::path save = m_files.write("Runde.sav", saveBytes('n'));
    const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(locked, readAndEnter);
    const auto before = contentsOf(m_files.folder());

    const ProgramOutput result =
        TestSystem::runUnprivileged(archiver, {archive, save}, m_files.scratch());
    // Writable again, so that the workspace can be removed.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              archiveUnwritable(archive, systemText(std::errc::permission_denied)) + "\n");
    EXPECT_EQ(contentsOf(m_files.folder()), before);
}

TEST_F(ArchiverTest, WritesIntoAFolderItMayNotList)
{
    requireUnzip();
    const std::string unavailable = TestSystem::readOnlyFolderUnavailable();
    if (!unavailable.empty())
        GTEST_SKIP() << unavailable;
    // A drop box: files go in, but its list cannot be read, nor can the folder be opened to
    // take the turn on it.
    const fs::path dropBox = m_files.folder() / "Einwurf";
    fs::create_directory(dropBox);
    const fs::path archive = dropBox / "Runden.zip";
    const fs::path save = m_files.write("Runde.sav", saveBytes('n'));
    fs::permissions(dropBox, fs::perms::owner_write | fs::perms::owner_exec);

    const ProgramOutput result =
        TestSystem::runUnprivileged(archiver, {archive, save}, m_files.scratch());
    fs::permissions(dropBox, fs::perms::owner_all);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, savesLine(1));
    EXPECT_EQ(contentsOf(m_files.unpack(archive)),
              (std::map<std::string, std::string>{{"Runde.sav", saveBytes('n')}}));
}

struct UsageCase
{
    const char *name;
    std::vector<fs::path> arguments; // in the workspace's folder
};

void PrintTo(const UsageCase &usage, std::ostream *out)
{
    *out << usage.name;
}

class ArchiverUsageTest : public ArchiverTest, public ::testing::WithParamInterface<UsageCase>
{
};

TEST_P(ArchiverUsageTest, WrongCallShowsUsageAndTouchesNothing)
{
    m_files.write("Runde.sav", "neu");
    std::vector<fs::path> arguments;
    for (const fs::path &argument : GetParam().arguments)
        arguments.push_back(m_files.folder() / argument);
    const auto before = contentsOf(m_files.folder());

    const ProgramOutput result = runProgram(archiver, arguments, m_files.scratch());

    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.rfind("Aufruf: zip ARCHIV DATEI\n", 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(contentsOf(m_files.folder()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverUsageTest,
    ::testing::Values(UsageCase{"NoArgument", {}}, UsageCase{"ArchiveOnly", {"Runden.zip"}},
                      UsageCase{"ThreeArguments", {"Runden.zip", "Runde.sav", "Runde.sav"}}),
    [](const ::testing::TestParamInfo<UsageCase> &info) { return std::string(info.param.name); });

} // namespace
