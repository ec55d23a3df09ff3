// Reading the program's files and saves on every system: how far a file is read, and what
// stands in for a file that cannot be read (a folder, a device, nothing at all).

#include "platform/FileRead.h"
#include "platform/MapsFile.h"
#include "platform/SaveFile.h"
#include "platform/SystemErrorText.h"
#include "save/MapTable.h"
#include "save/SaveRecord.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/platform/PlatformTestSystem.h"
#include "tests/save/Printers.h"
#include "tests/support/PipeOrDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace grevmir;

namespace fs = std::filesystem;
using grevmir::SaveReadStatus;
using grevmir::Text;

namespace {

// One mebibyte, 1,048,576 bytes. It is the limit in the large read cases below and in the tests of
// paths that cannot be read.
constexpr std::size_t MiB = 1u << 20;

struct LimitCase
{
    std::size_t fileSize;
    std::size_t limit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LimitCase. Without it a failed case would be shown as raw bytes.
void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << c.fileSize << " bytes up to " << c.limit;
}

class ReadUpToTest : public testing::TestWithParam<LimitCase>
{
};

TEST_P(ReadUpToTest, ReadsTheFileOrItsStartUpToTheLimit)
{
    TempFolder folder;
    // Noise from a fixed seed can be compared byte for byte, and a shifted or repeated piece would
    // show, which a run of one letter would hide.
    const std::string bytes = SaveBuilder::noise(3, GetParam().fileSize);
    ASSERT_TRUE(folder.write("Maps.txt", bytes));

    // The old content must be replaced, not added to. With an empty file or a limit of 0, out has
    // to end up empty.
    std::string out = "vorher";
    // Stopping at the limit is no error: a file of 11 bytes read up to 10 still returns an empty
    // error code.
    EXPECT_FALSE(grevmir::readFileUpTo(folder.filePath("Maps.txt"), GetParam().limit, out));
    // substr stops at the end of the string, so one line covers both sides of the limit: 5 bytes
    // up to 10 give all 5, 11 bytes up to 10 give the first 10.
    EXPECT_EQ(out, bytes.substr(0, GetParam().limit));
}

TEST_P(ReadUpToTest, ReadsTheStartIntoABuffer)
{
    TempFolder folder;
    const std::string bytes = SaveBuilder::noise(4, GetParam().fileSize);
    ASSERT_TRUE(folder.write("Runde 1.sav", bytes));

    // One byte more than the capacity passed on. That last '#' is the guard checked at the end,
    // and with a limit of 0 it is the whole buffer.
    std::string buffer(GetParam().limit + 1, '#');
    // None of the cases yields this count, so a call that leaves got unset fails the size check.
    std::size_t got = 12345;
    EXPECT_FALSE(grevmir::readFileStart(folder.filePath("Runde 1.sav"), buffer.data(),
                                        GetParam().limit, got));
    const std::string expected = bytes.substr(0, GetParam().limit);
    ASSERT_EQ(got, expected.size());
    EXPECT_EQ(buffer.substr(0, got), expected);
    // Nothing is written past the capacity.
    EXPECT_EQ(buffer.substr(GetParam().limit), "#");
}

// Empty, shorter than the limit, equal to it and one byte over, for a small and a large limit,
// since an off-by-one shows at these edges. The last case may read nothing from a file that has
// content.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadUpToTest,
                         testing::Values(LimitCase{0, 10}, LimitCase{5, 10}, LimitCase{10, 10},
                                         LimitCase{11, 10}, LimitCase{16 * 1024 + 1, MiB},
                                         LimitCase{MiB, MiB}, LimitCase{MiB + 1, MiB},
                                         LimitCase{3 * MiB, MiB}, LimitCase{624, 0}));

// Maps.txt is read up to 1 MiB: a pair that lies before that counts, what lies behind it never
// does. Its first pair's name fills the file up to where the second pair begins.
struct MapsLimitCase
{
    const char *label;
    std::size_t secondPairStart; // bytes before the limit
    std::optional<Text> secondName;
};

void PrintTo(const MapsLimitCase &c, std::ostream *os)
{
    *os << c.label;
}

class MapsLimitTest : public testing::TestWithParam<MapsLimitCase>
{
};

TEST_P(MapsLimitTest, ReadsPairsOnlyUpToOneMebibyte)
{
    // 15 bytes: a key of 6, the comma, a name of 6 and the line end of 2. The cases' distances
    // from the limit are counted against this length.
    constexpr std::string_view second = "GHIJKL,Zweite\r\n";
    const std::size_t start = grevmir::MapTable::FileLimit - GetParam().secondPairStart;
    std::string bytes = "ABCDEF,";
    // The 7 bytes already there and the 2 of the line end are taken off, so the second pair begins
    // exactly at start. The first name is therefore start - 9 letters long, as checked below.
    bytes += std::string(start - bytes.size() - 2, 'n') + "\r\n";
    bytes += second;
    // In each case the second pair ends at the limit or behind it, so these pairs all lie outside
    // what may be read.
    for (int i = 0; i < 100; ++i)
        bytes += "XYZXYZ,Dahinter\r\n";
    TempFolder folder;
    ASSERT_TRUE(folder.write("Maps.txt", bytes));

    const grevmir::MapTable table = grevmir::loadMapTable(folder.path());
    const std::optional<Text> first = grevmir::findMapName(table, U"ABCDEF");
    // Must stop the test on failure, as the next line dereferences first.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), start - 9);
    EXPECT_EQ(grevmir::findMapName(table, U"GHIJKL"), GetParam().secondName);
    EXPECT_EQ(grevmir::findMapName(table, U"XYZXYZ"), std::nullopt);
}

// With 15 bytes left the second pair just fits. With 10 left only "GHIJKL,Zwe" is read, and the
// cut name still counts. With 0 left the file is cut right after the first pair's line end, and
// the second key is not found.
INSTANTIATE_TEST_SUITE_P(Places, MapsLimitTest,
                         testing::Values(MapsLimitCase{"EndsAtTheLimit", 15, Text(U"Zweite")},
                                         MapsLimitCase{"CutInItsName", 10, Text(U"Zwe")},
                                         MapsLimitCase{"BeginsAtTheLimit", 0, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST(ReadFileTest, AMissingFileIsReported)
{
    TempFolder folder;
    std::string out = "vorher";
    // Comparing with std::errc matches by meaning, so the different native codes of Windows and
    // Linux both pass.
    EXPECT_EQ(grevmir::readFileUpTo(folder.filePath("weg.txt"), MiB, out),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(out, "");

    char buffer[8];
    // A failed read must set the count to 0, so that a caller ignoring the error does not take
    // stale bytes for content.
    std::size_t got = 5;
    EXPECT_EQ(grevmir::readFileStart(folder.filePath("weg.txt"), buffer, sizeof buffer, got),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(got, 0u);
}

// A folder is refused with the system's own error, not as an odd file.
TEST(ReadFileTest, AFolderIsRefusedWithTheSystemsError)
{
    TempFolder folder;
    fs::create_directory(folder.filePath("Maps.txt"));
    std::string out = "vorher";
    const std::error_code error = grevmir::readFileUpTo(folder.filePath("Maps.txt"), MiB, out);
    // The systems differ in the code they give for a folder, so the test asks only for some error
    // that is not the program's own one.
    EXPECT_TRUE(error);
    EXPECT_NE(error, grevmir::notRegularFileError());
    EXPECT_EQ(out, "");
}

TEST(ReadFileTest, AFolderInPlaceOfASaveShowsTheSystemsText)
{
    TempFolder folder;
    fs::create_directory(folder.filePath("Runde 1.sav"));
    const auto result = grevmir::readSaveRecord(folder.filePath("Runde 1.sav"));
    EXPECT_EQ(result.status, SaveReadStatus::CannotOpen);
    EXPECT_NE(result.error, grevmir::notRegularFileError());
    // For an error of the system the message is the system's text alone, unlike the device below,
    // whose message names the file.
    EXPECT_EQ(grevmir::readFailureText(result, U"Runde 1.sav"),
              grevmir::systemErrorText(result.error));
}

TEST(ReadFileTest, ADeviceIsRefusedAsNoRegularFile)
{
    const auto result = grevmir::readSaveRecord(PipeOrDevice::nullDevice());
    EXPECT_EQ(result.status, SaveReadStatus::CannotOpen);
    EXPECT_EQ(result.error, grevmir::notRegularFileError());
    // The name shown comes from the second argument, not from the path that was read, so "NUL"
    // appears here whatever the null device is called on this system.
    EXPECT_EQ(grevmir::readFailureText(result, U"NUL"),
              U"Die Datei NUL ist keine gew\u00F6hnliche Datei.");

    std::string out = "vorher";
    EXPECT_EQ(grevmir::readFileUpTo(PipeOrDevice::nullDevice(), MiB, out),
              grevmir::notRegularFileError());
    EXPECT_EQ(out, "");
}

// The game keeps its save open while it runs, and a mail program may be writing one.
TEST(ReadFileTest, ReadsASaveThatAnotherProgramHoldsOpenForWriting)
{
    TempFolder folder;
    SaveBuilder save;
    save.description = "Offen";
    ASSERT_TRUE(folder.write("Runde 1.sav", save.bytes()));
    // Append mode matters: opened for plain writing, the stream would empty the save before it is
    // read. The writer stays open until the test ends, so the read happens while it holds the
    // file.
    std::ofstream writer(folder.filePath("Runde 1.sav"), std::ios::binary | std::ios::app);
    ASSERT_TRUE(writer.is_open());

    const auto result = grevmir::readSaveRecord(folder.filePath("Runde 1.sav"));
    ASSERT_EQ(result.status, SaveReadStatus::Ok);
    EXPECT_EQ(grevmir::shownText(result.record.description), U"Offen");
}

TEST(ReadFileTest, ReadsASaveWithUmlautsInItsPath)
{
    TempFolder folder;
    SaveBuilder save;
    save.description = "Umlaute";
    // Both the folder and the file carry characters outside ASCII, and the last one lies beyond
    // the 16-bit range, so a path narrowed to a code page on the way would not find the save.
    const fs::path name = fs::path(u8"Spielst\u00E4nde \u20AC") / u8"R\u00FCckkehr \U0001F3B2.sav";
    ASSERT_TRUE(folder.write(name, save.bytes()));
    const auto result = grevmir::readSaveRecord(folder.filePath(name));
    ASSERT_EQ(result.status, SaveReadStatus::Ok);
    EXPECT_EQ(grevmir::shownText(result.record.description), U"Umlaute");
}

} // namespace
