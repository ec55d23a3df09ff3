// Writing Path.txt whole: the new bytes exactly, no temporary file left behind, and the old
// file untouched when the write fails.

#include "platform/FileReplace.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// The names in folder, sorted, so that a temporary file left behind shows.
std::vector<fs::path> namesIn(const fs::path &folder)
{
    std::vector<fs::path> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct BytesCase
{
    const char *label;
    std::string bytes;
};

void PrintTo(const BytesCase &c, std::ostream *os)
{
    *os << c.label << " (" << c.bytes.size() << " bytes)";
}

class FileReplaceTest : public testing::TestWithParam<BytesCase>
{
};

TEST_P(FileReplaceTest, WritesANewFile)
{
    TempFolder folder;
    EXPECT_FALSE(grevmir::replaceFile(folder.filePath("Path.txt"), GetParam().bytes));
    EXPECT_EQ(folder.read("Path.txt"), GetParam().bytes);
    EXPECT_EQ(namesIn(folder.path()), std::vector<fs::path>{"Path.txt"});
}

TEST_P(FileReplaceTest, ReplacesAnExistingFileWhole)
{
    TempFolder folder;
    // Longer than most new contents, so that a tail of it left behind shows.
    ASSERT_TRUE(folder.write("Path.txt", SaveBuilder::noise(1, 70000)));
    EXPECT_FALSE(grevmir::replaceFile(folder.filePath("Path.txt"), GetParam().bytes));
    EXPECT_EQ(folder.read("Path.txt"), GetParam().bytes);
    EXPECT_EQ(namesIn(folder.path()), std::vector<fs::path>{"Path.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Contents, FileReplaceTest,
    testing::Values(BytesCase{"Empty", ""},
                    // No line end is translated, on any system.
                    BytesCase{"FolderLine", "C:\\Spiele\\Grevmir\r\n"},
                    BytesCase{"NulsAndEightBitBytes", std::string("a\0b\xFC\r\n\x1A\n", 9)},
                    // More than one write takes on every system.
                    BytesCase{"OverAMiB", SaveBuilder::noise(2, (3u << 20) + 7)}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(FileReplaceTest, WritesInAFolderWithUmlauts)
{
    TempFolder folder;
    const fs::path inner = fs::path(u8"Spielst\u00E4nde \u20AC") / "Path.txt";
    ASSERT_TRUE(folder.write(inner, "alt\r\n"));
    EXPECT_FALSE(grevmir::replaceFile(folder.filePath(inner), "neu\r\n"));
    EXPECT_EQ(folder.read(inner), "neu\r\n");
    EXPECT_EQ(namesIn(folder.filePath(inner.parent_path())), std::vector<fs::path>{"Path.txt"});
}

TEST(FileReplaceTest, AMissingFolderIsReportedAndNothingIsMade)
{
    TempFolder folder;
    EXPECT_EQ(grevmir::replaceFile(folder.filePath(fs::path("weg") / "Path.txt"), "neu\r\n"),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(namesIn(folder.path()), std::vector<fs::path>{});
}

TEST(FileReplaceTest, AFolderInItsPlaceIsKeptWithWhatItHolds)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write(fs::path("Path.txt") / "drin.txt", "alt"));
    EXPECT_TRUE(grevmir::replaceFile(folder.filePath("Path.txt"), "neu\r\n"));
    EXPECT_EQ(folder.read(fs::path("Path.txt") / "drin.txt"), "alt");
    EXPECT_EQ(namesIn(folder.path()), std::vector<fs::path>{"Path.txt"});
}

} // namespace
