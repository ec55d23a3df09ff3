// Runs the built archiver on real files in a temporary folder and unpacks its archives with
// unzip, as the recipient of a mailed save does.

#include "ProgramRun.h"
#include "SystemErrorText.h"
#include "TestSystem.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path archiver = GREVMIR_ARCHIVER_PATH;
const fs::path unzip = GREVMIR_UNZIP_PATH; // empty where unzip is not installed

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
        const std::string name = utf8(fs::relative(entry.path(), folder));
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
std::string systemText(std::errc error)
{
    return grevmir::toUtf8(grevmir::systemErrorText(std::make_error_code(error)));
}

std::string quoted(const fs::path &path)
{
    return "\u201E" + utf8(path) + "\u201C";
}

std::string archiveUnwritable(const fs::path &archive, const std::string &cause)
{
    return "Das Archiv " + quoted(archive) + " kann nicht geschrieben werden: " + cause;
}

std::string saveUnreadable(const fs::path &save, std::errc cause)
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

// Whether the archive's first entry has its name flagged as UTF-8 in its local header; nothing
// when the bytes do not begin with a local header.
std::optional<bool> firstNameFlaggedUtf8(const std::string &archive)
{
    if (archive.size() < 8 || archive.compare(0, 4, "PK\x03\x04") != 0)
        return std::nullopt;
    constexpr unsigned char Utf8NameFlag = 1 << 3; // bit 11 of the flags at offset 6
    return (static_cast<unsigned char>(archive[7]) & Utf8NameFlag) != 0;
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
            runProgram(unzip, {"-q", "-o", archive, "-d", target}, scratch());
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        return target;
    }

    // The names of the archive's entries, as unzip lists them, sorted.
    std::vector<std::string> entryNames(const fs::path &archive) const
    {
        const ProgramOutput result = runProgram(unzip, {"-Z1", archive}, scratch());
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
    EXPECT_EQ(result.out, "");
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

TEST_F(ArchiverTest, StoresANameThatIsNotUtf8AsItsBytes)
{
    requireUnzip();
    if (!TestSystem::namesAreBytes())
        GTEST_SKIP() << "file names here are always Unicode";
    const std::string latin1Name = "Runde \xFC.sav";
    const fs::path save = m_files.write(latin1Name, saveBytes('l'));
    const fs::path archive = m_files.folder() / "Runde.zip";

    ASSERT_EQ(m_files.pack(archive, save).exitCode, 0);

    EXPECT_EQ(firstNameFlaggedUtf8(bytesOf(archive)), false);
    EXPECT_EQ(m_files.entryNames(archive), std::vector<std::string>{latin1Name});
    const std::map<std::string, std::string> expected = {{latin1Name, saveBytes('l')}};
    EXPECT_EQ(contentsOf(m_files.unpack(archive)), expected);
}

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
    Call call{files.existingArchive(), fifo, TestSystem::makeFifo(fifo)};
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
         return archiveUnwritable(call.archive, systemText(std::errc::no_such_file_or_directory));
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
         return Call{archive, files.write("Runde.sav", "neu"), TestSystem::makeFifo(archive)};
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
    {"SaveMissing",
     [](const Workspace &files) {
         return Call{files.existingArchive(), files.folder() / "Fehlt.sav"};
     },
     [](const Call &call) {
         return saveUnreadable(call.save, std::errc::no_such_file_or_directory);
     }},
    {"SaveIsAFolder",
     [](const Workspace &files) {
         fs::create_directory(files.folder() / "Ordner.sav");
         return Call{files.existingArchive(), files.folder() / "Ordner.sav"};
     },
     [](const Call &call) { return saveUnreadable(call.save, std::errc::is_a_directory); }},
    {"SaveIsAFifo", [](const Workspace &files) { return fifoSave(files, false); },
     [](const Call &call) { return saveNotRegular(call.save); }},
    {"SaveIsALinkToAFifo", [](const Workspace &files) { return fifoSave(files, true); },
     [](const Call &call) { return saveNotRegular(call.save); }},
    {"SaveIsADevice",
     [](const Workspace &files) {
         return Call{files.existingArchive(), TestSystem::device()};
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
