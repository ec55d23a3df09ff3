// The window's side of grevmir-unpack --watch-input on Linux: it reads the report as it comes
// and stops the unpacking by closing the unpacker's input, or by going away.

#include "archiver/UnpackError.h"
#include "archiver/UnpackReport.h"
#include "fixtures/TempFolder.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

const fs::path program = GREVMIR_UNPACKER_PATH;

// Owns the child process and the window's ends of two pipes: m_input feeds the child's standard
// input and m_output takes its report. Closing m_input is the signal to stop, and closing m_output
// stands for a window that has gone.
class Unpacker
{
public:
    Unpacker(const fs::path &archive, const fs::path &folder)
    {
        int input[2];
        int output[2];
        // With O_CLOEXEC every pipe end closes in the child at exec. Otherwise the child would
        // keep its own copy of the write end of its input and never see that input end.
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            // The copies that dup2 makes do not inherit the close-on-exec flag, so just these two
            // survive the exec.
            dup2(input[0], 0);
            dup2(output[1], 1);
            execl(program.c_str(), program.c_str(), "--watch-input", archive.c_str(),
                  folder.c_str(), static_cast<char *>(nullptr));
            // Reached only if the exec fails. _exit skips the exit handlers and stream buffers the
            // child copied from the test process.
            _exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        // The child's ends were closed just above. If this process kept the output's write end,
        // reading the report would never come to an end.
        m_input = input[1];
        m_output = output[0];
    }
    // Makes sure that a test which stops early leaves no process behind. m_waited guards the kill,
    // as the number of a process already waited for may belong to another one.
    ~Unpacker()
    {
        closeInput();
        closeOutput();
        if (m_pid > 0 && !m_waited) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Reads until the reader holds count saves or the output ends.
    void readUntil(grevmir::UnpackReport::Reader &reader, std::size_t count)
    {
        // A small buffer makes the report arrive in pieces that cut through its fields, and keeps
        // the test from reading far past the save it waits for.
        char buffer[7];
        // A count of 0 means waiting for the header, since the first condition alone would end the
        // loop at once.
        while (reader.saves().size() < count || (count == 0 && !reader.hasHeader())) {
            const ssize_t got = ::read(m_output, buffer, sizeof(buffer));
            if (got <= 0)
                return;
            ASSERT_TRUE(reader.feed(std::string_view(buffer, static_cast<std::size_t>(got))));
        }
    }
    // No report reaches SIZE_MAX saves, so this reads until the output ends.
    void readToEnd(grevmir::UnpackReport::Reader &reader) { readUntil(reader, SIZE_MAX); }

    void closeInput()
    {
        if (m_input >= 0)
            ::close(m_input);
        // The -1 makes a second call do nothing, which the destructor relies on after a test has
        // closed the end itself.
        m_input = -1;
    }
    void closeOutput()
    {
        if (m_output >= 0)
            ::close(m_output);
        m_output = -1;
    }
    int wait()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_waited = true;
        // A child ended by a signal gives -1, so no signal can pass for an exit status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    bool m_waited = false;
};

class UnpackWatchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_target);
        // Each large enough to be put in place on its own.
        TestZip zip;
        for (int n = 1; n <= 6; ++n)
            zip.addZeros("Runde " + std::to_string(n) + ".sav", 40 << 20);
        std::ofstream(m_archive, std::ios::binary) << zip.bytes();
    }

    // Every file in the target is a whole save that the report names as written.
    void expectOnlyWholeSaves(const std::vector<grevmir::UnpackedSave> &saves)
    {
        // Holds only names reported without an error, so a temporary file or a refused save in the
        // folder fails the count below.
        std::set<fs::path> written;
        for (const grevmir::UnpackedSave &save : saves)
            if (!save.error)
                written.insert(save.name);
        for (const auto &entry : fs::directory_iterator(m_target)) {
            EXPECT_EQ(written.count(entry.path().filename()), 1u) << entry.path();
            EXPECT_EQ(entry.file_size(), 40u << 20) << entry.path();
        }
    }

    TempFolder m_root;
    const fs::path m_target = m_root.path() / "Ziel";
    const fs::path m_archive = m_root.path() / "Post.zip";
};

TEST_F(UnpackWatchTest, AClosedInputCancelsTheSavesNotYetWritten)
{
    Unpacker unpacker(m_archive, m_target);
    grevmir::UnpackReport::Reader reader;
    // Waits for the first save's record, so that at least one save is surely written before the
    // input closes.
    unpacker.readUntil(reader, 1);
    ASSERT_EQ(reader.total(), 6u);
    unpacker.closeInput();
    // Reading goes on after the stop, because the unpacker still reports the remaining saves.
    unpacker.readToEnd(reader);

    EXPECT_EQ(unpacker.wait(), 0);
    ASSERT_TRUE(reader.complete());
    EXPECT_FALSE(reader.saves().front().error);
    // Only the first and the last save are checked for their outcome; how many in between were
    // finished depends on timing.
    EXPECT_EQ(reader.saves().back().error, grevmir::UnpackError::Cancelled);
    expectOnlyWholeSaves(reader.saves());
}

TEST_F(UnpackWatchTest, AnInputKeptOpenLetsEverySaveBeWritten)
{
    Unpacker unpacker(m_archive, m_target);
    grevmir::UnpackReport::Reader reader;
    // The input stays open until the destructor, so nothing here asks the unpacker to stop.
    unpacker.readToEnd(reader);

    EXPECT_EQ(unpacker.wait(), 0);
    ASSERT_TRUE(reader.complete());
    for (const grevmir::UnpackedSave &save : reader.saves())
        EXPECT_FALSE(save.error) << save.entry;
    expectOnlyWholeSaves(reader.saves());
}

TEST_F(UnpackWatchTest, AReaderThatGoesAwayStopsTheUnpacking)
{
    Unpacker unpacker(m_archive, m_target);
    grevmir::UnpackReport::Reader reader;
    // Returns once the header is in, so the output is closed while saves are still to be reported.
    unpacker.readUntil(reader, 0);
    unpacker.closeOutput();

    // Unlike a cancelled run, which ends with 0, a report that can no longer be delivered gives
    // status 1.
    EXPECT_EQ(unpacker.wait(), 1);
    std::size_t files = 0;
    for (const auto &entry : fs::directory_iterator(m_target)) {
        EXPECT_EQ(entry.file_size(), 40u << 20) << entry.path();
        // A leading dot would mark a file that never got its final name.
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
        ++files;
    }
    // Fewer than six files prove that the unpacker stopped early and did not merely lose its
    // reader.
    EXPECT_LT(files, 6u);
}

} // namespace
