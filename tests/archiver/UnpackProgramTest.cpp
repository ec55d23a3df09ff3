// Runs the built grevmir-unpack as the window does: its report on the standard output, its
// calls and their status.

#include "archiver/UnpackError.h"
#include "archiver/UnpackReport.h"
#include "fixtures/TempFolder.h"
#include "tests/savinfo/ProgramRun.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// The build passes in the program's path as a macro, so these tests start the finished binary and
// see just what a caller sees: its status, its two output streams and the files it leaves.
const fs::path program = GREVMIR_UNPACKER_PATH;

// Each test has a temporary root of its own. The scratch folder for the runs lies beside the
// target and not in it, so a test that lists m_target meets nothing the test helpers put there.
class UnpackProgramTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(scratch());
        fs::create_directories(m_target);
    }

    // The arguments are those after the program's own path, passed on in their order.
    ProgramOutput run(const std::vector<fs::path> &arguments)
    {
        return runProgram(program, arguments, scratch());
    }

    fs::path scratch() const { return m_root.path() / "scratch"; }

    // m_root has to stay above m_target: members are initialised in the order of their
    // declaration, and m_target is built from m_root.path().
    TempFolder m_root;
    const fs::path m_target = m_root.path() / "Ziel";
};

TEST_F(UnpackProgramTest, ReportsEachSaveOfTheArchive)
{
    // One entry for each fate: a save that is written, a file that is no save and so is missing
    // from the report, and a save with a reserved name. The report therefore lists two saves for
    // three entries.
    TestZip zip;
    zip.add({"eins.sav", "Inhalt eins"});
    zip.add({"notiz.txt", "x"});
    zip.add({"CON .sav", "x"});
    const fs::path archive = m_root.path() / "Post.zip";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // archive before the program opens it.
    std::ofstream(archive, std::ios::binary) << zip.bytes();

    const ProgramOutput output = run({archive, m_target});

    // The status is 0 although one save is refused: a refusal is told in the report, not by the
    // status.
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.err, "");
    const std::optional<grevmir::UnpackResult> report = grevmir::UnpackReport::read(output.out);
    // An ASSERT, since the lines below dereference the report; the one on the size guards the
    // indexing in the same way.
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->error);
    ASSERT_EQ(report->saves.size(), 2u);
    EXPECT_EQ(report->saves[0].entry, "eins.sav");
    EXPECT_FALSE(report->saves[0].error);
    EXPECT_EQ(report->saves[1].error, grevmir::UnpackError::ReservedName);
    EXPECT_TRUE(fs::exists(m_target / "eins.sav"));
}

TEST_F(UnpackProgramTest, ReportsAnArchiveThatCannotBeReadInItsHeader)
{
    const ProgramOutput output = run({m_root.path() / "fehlt.zip", m_target});

    // An archive that is missing altogether also gives status 0. The failure travels in the
    // report's header, and the reader is complete with it because no saves are announced.
    EXPECT_EQ(output.exitCode, 0) << output.err;
    grevmir::UnpackReport::Reader reader;
    ASSERT_TRUE(reader.feed(output.out));
    EXPECT_TRUE(reader.complete());
    EXPECT_TRUE(reader.archiveError());
}

TEST_F(UnpackProgramTest, BadUsageGivesStatus2AndTheUsageLine)
{
    // The list's type is deduced from its first element, so that one spells out its vector type;
    // the bare braces after it could not supply it. The last call shows that the option does not
    // count as one of the two paths.
    for (const std::vector<fs::path> &call : {std::vector<fs::path>{},
                                              {"Post.zip"},
                                              {"Post.zip", "Ziel", "mehr"},
                                              {"--unbekannt"},
                                              {"--watch-input", "Post.zip"}}) {
        SCOPED_TRACE(call.size());
        const ProgramOutput output = run(call);
        EXPECT_EQ(output.exitCode, 2);
        // The usage goes to the error output alone, so a caller that parses the standard output
        // gets no stray text.
        EXPECT_EQ(output.out, "");
        EXPECT_NE(output.err.find("Aufruf: grevmir-unpack"), std::string::npos) << output.err;
    }
}

TEST_F(UnpackProgramTest, HelpNamesEveryOptionAndVersionTheProjectsVersion)
{
    const ProgramOutput help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // rfind with position 0 can match only at the very start, so 0 means that the help begins with
    // this text.
    EXPECT_EQ(help.out.rfind("Aufruf: grevmir-unpack", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    std::set<std::string> words;
    std::istringstream text(help.out);
    // Splits the help at white space and drops one trailing comma, so "-h," is found as "-h". A
    // successful extraction never gives an empty word, which keeps back() valid.
    for (std::string word; text >> word;)
        words.insert(word.back() == ',' ? word.substr(0, word.size() - 1) : word);
    for (const char *option : {"--watch-input", "--", "-h", "--help", "--version"})
        EXPECT_EQ(words.count(option), 1u) << option;
    // A help or version call unpacks nothing.
    EXPECT_EQ(run({"-h", m_root.path() / "fehlt.zip", m_target}).out, help.out);

    const ProgramOutput version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The literals are joined at compile time, so GREVMIR_PROJECT_VERSION must itself be a string
    // literal.
    EXPECT_EQ(version.out, "grevmir-unpack " GREVMIR_PROJECT_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

// A killed unpacker, as when the window's machine goes down, leaves whole saves and nothing
// else: no temporary file of a save it was writing.
TEST_F(UnpackProgramTest, AKilledUnpackerLeavesNoTemporaryFile)
{
    // Six saves of 40 MiB each give the unpacker enough work that the kill can fall while it is
    // still writing.
    TestZip zip;
    for (int n = 1; n <= 6; ++n)
        zip.addZeros("Runde " + std::to_string(n) + ".sav", 40 << 20);
    const fs::path archive = m_root.path() / "Post.zip";
    std::ofstream(archive, std::ios::binary) << zip.bytes();

    {
        RunningProgram unpacker(program, {archive, m_target}, scratch());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Waits for the first save to appear, for the program to end or for 60 seconds to pass.
        // After a timeout the kill still happens, and the count of at least one save below fails
        // the test.
        while (!fs::exists(m_target / "Runde 1.sav") && !unpacker.ended() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        unpacker.kill();
    }

    // Windows marks a temporary file to go with its process only after making it: one killed
    // in that moment leaves it, empty, until the next unpacker into the folder takes it away.
    const auto leftEmpty = [](const fs::directory_entry &entry) {
#ifdef _WIN32
        const std::u8string name = entry.path().filename().u8string();
        return name.starts_with(u8".grevmir-") && name.ends_with(u8".tmp") &&
               entry.file_size() == 0;
#else
        (void)entry;
        // Elsewhere no leftover is excused: a temporary file falls through to the name check below
        // and fails it.
        return false;
#endif
    };
    std::size_t saves = 0;
    std::size_t empties = 0;
    for (const auto &entry : fs::directory_iterator(m_target)) {
        if (leftEmpty(entry)) {
            ++empties;
            continue;
        }
        const std::u8string name = entry.path().filename().u8string();
        EXPECT_EQ(name.rfind(u8"Runde ", 0), 0u) << entry.path();
        // A save that shows under its final name must have its full 41943040 bytes, so a
        // half-written one may not carry that name.
        EXPECT_EQ(entry.file_size(), 40u << 20) << entry.path();
        ++saves;
    }
    EXPECT_GE(saves, 1u);
    EXPECT_LE(empties, 1u);

    const fs::path nextArchive = m_root.path() / "Neu.zip";
    // The second archive's save has a name the first run did not use, so it cannot be refused as
    // taken.
    ASSERT_TRUE(TestZip::write(nextArchive, {{"Neu.sav", std::string(624, 'n')}}));
    EXPECT_EQ(run({nextArchive, m_target}).exitCode, 0);
    for (const auto &entry : fs::directory_iterator(m_target))
        EXPECT_FALSE(leftEmpty(entry)) << entry.path();
    EXPECT_TRUE(fs::exists(m_target / "Neu.sav"));
}

#ifdef _WIN32
// The empty temporary files that writers killed in the moment after making them left go with
// the next unpacker into the folder; a temporary file with bytes, one still open and a player's
// file of another name stay.
TEST_F(UnpackProgramTest, EmptyTemporariesOfKilledWritersAreTakenAway)
{
    const auto write = [&](const char *name, const std::string &bytes) {
        std::ofstream(m_target / name, std::ios::binary) << bytes;
    };
    // The four files differ in one point each: empty and closed, holding bytes, empty but held
    // open below, and letters in place of the digits. Only the first may go.
    write(".grevmir-123.tmp", "");
    write(".grevmir-456.tmp", "Bytes eines Archivs");
    write(".grevmir-789.tmp", "");
    write(".grevmir-abc.tmp", "");
    // Opened after write() has closed its own stream, and in append mode without writing, so the
    // file stays empty. The stream lives to the end of the test and so holds the file open during
    // the run.
    std::ofstream held(m_target / ".grevmir-789.tmp", std::ios::binary | std::ios::app);
    const fs::path archive = m_root.path() / "Neu.zip";
    ASSERT_TRUE(TestZip::write(archive, {{"Neu.sav", std::string(624, 'n')}}));

    EXPECT_EQ(run({archive, m_target}).exitCode, 0);

    EXPECT_FALSE(fs::exists(m_target / ".grevmir-123.tmp"));
    EXPECT_TRUE(fs::exists(m_target / ".grevmir-456.tmp"));
    EXPECT_TRUE(fs::exists(m_target / ".grevmir-789.tmp"));
    EXPECT_TRUE(fs::exists(m_target / ".grevmir-abc.tmp"));
    EXPECT_TRUE(fs::exists(m_target / "Neu.sav"));
}
#endif

} // namespace
