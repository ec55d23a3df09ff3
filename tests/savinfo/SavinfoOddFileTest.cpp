// grevmir-savinfo on what a player's disk may hold beside real saves, and on an output that
// cannot be written.

#include "save/MapTable.h"
#include "save/SaveRecord.h"
#include "tests/savinfo/ProgramRun.h"
#include "tests/support/PipeOrDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// The path comes from a macro that is not set here, so the tests start the built executable and
// judge it by exit status and output.
const fs::path program = GREVMIR_SAVINFO_PATH;

class SavinfoOddFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device random;
        m_folder = fs::temp_directory_path() / ("grevmir-savinfo-odd-" + std::to_string(random()));
        fs::create_directories(m_folder / "scratch");
        // A save of the smallest size, all NUL but for the description at offset 0. The ten bytes
        // replaced are exactly the ten letters of "Probespiel", so the size stays MinimumSize.
        std::string save(grevmir::SaveRecord::MinimumSize, '\0');
        save.replace(0, 10, "Probespiel");
        m_save = m_folder / "gut.sav";
        std::ofstream(m_save, std::ios::binary) << save;
    }

    void TearDown() override
    {
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    fs::path m_folder;
    fs::path m_save;
};

TEST_F(SavinfoOddFileTest, AFifoIsReportedAndTheOtherSavesStillShown)
{
    const fs::path fifo = m_folder / "pipe.sav";
    ASSERT_EQ(PipeOrDevice::makeFifo(fifo), "");
    // The pipe stands first, since opening a FIFO with no writer would normally block: only a tool
    // that gets past it prints the good save.
    const ProgramOutput output = runProgram(program, {fifo, m_save}, m_folder / "scratch");
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_NE(output.out.find("Die Datei pipe.sav ist keine gew\xC3\xB6hnliche Datei."),
              std::string::npos)
        << output.out;
    EXPECT_NE(output.out.find("Probespiel"), std::string::npos) << output.out;
}

// Names as an archive made on Windows leaves them unpacked here, shown as the window lists them.
TEST_F(SavinfoOddFileTest, ANameThatIsNotUtf8IsShownAsTheWindowListsIt)
{
    // Both names hold a byte that is not valid UTF-8. The second also holds a real UTF-8 umlaut:
    // C3 A4 and the lone E4 must both come out as the same letter.
    const struct
    {
        std::string bytes;
        std::string shown;
    } names[] = {
        {"M\xFCller.sav", "M\u00FCller.sav"},
        {"Runde \xC3\xA4 \xE4.sav", "Runde \u00E4 \u00E4.sav"},
    };
    for (const auto &name : names) {
        const fs::path save = m_folder / name.bytes;
        fs::copy_file(m_save, save);
        const std::string shown = m_folder.string() + "/" + name.shown;
        const ProgramOutput text = runProgram(program, {save}, m_folder / "scratch");
        EXPECT_EQ(text.exitCode, 0);
        EXPECT_NE(text.out.find("Datei: " + shown + "\n"), std::string::npos) << text.out;
        const ProgramOutput json = runProgram(program, {"--json", save}, m_folder / "scratch");
        EXPECT_NE(json.out.find("\"file\": \"" + shown + "\""), std::string::npos) << json.out;
    }
}

TEST_F(SavinfoOddFileTest, AMapsFileThatIsNoRegularFileIsAFailure)
{
    const fs::path fifo = m_folder / "Maps.txt";
    ASSERT_EQ(PipeOrDevice::makeFifo(fifo), "");
    for (const fs::path &maps : {fifo, PipeOrDevice::endlessDevice()}) {
        SCOPED_TRACE(maps.string());
        const ProgramOutput output =
            runProgram(program, {"--maps", maps, m_save}, m_folder / "scratch");
        EXPECT_EQ(output.exitCode, 1);
        // Unlike a bad save, a bad table stops the run before anything is shown, even the good
        // save.
        EXPECT_EQ(output.out, "");
        EXPECT_NE(output.err.find(maps.string()), std::string::npos) << output.err;
    }
}

TEST_F(SavinfoOddFileTest, AHugeMapsFileIsReadOnlyAsFarAsTheLimit)
{
    const fs::path maps = m_folder / "Maps.txt";
    // The length is given because the text starts with NULs: 6 of them, the comma, 4 letters and
    // CR LF make 13. Six NULs are also the map identifier of the save from SetUp.
    std::string first = std::string("\0\0\0\0\0\0,Leer\r\n", 13);
    std::ofstream(maps, std::ios::binary) << first;
    // Grows the file to 8 GiB of zeros behind the first line, which takes hardly any disk space
    // where the file system supports sparse files.
    fs::resize_file(maps, 8ull << 30);
    const ProgramOutput output =
        runProgram(program, {"--maps", maps, m_save}, m_folder / "scratch");
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_NE(output.out.find("Karte: Leer\n"), std::string::npos) << output.out;
}

TEST_F(SavinfoOddFileTest, AnOutputThatCannotBeWrittenIsAFailure)
{
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "text");
        std::vector<fs::path> arguments{m_save};
        if (json)
            arguments.insert(arguments.begin(), "--json");
        // Every write to /dev/full fails for lack of space. Short output may sit in a buffer until
        // the end, so the last flush counts too.
        const ProgramOutput output =
            runProgram(program, arguments, m_folder / "scratch", "/dev/full");
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_NE(output.err.find("grevmir-savinfo: "), std::string::npos) << output.err;
    }
}

} // namespace
