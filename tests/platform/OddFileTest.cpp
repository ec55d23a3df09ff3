// Files a player's disk may hold where a save or Maps.txt is expected: FIFOs, devices, links to
// them and huge files. None of them may make a reading wait or take unbounded memory.

#include "platform/FileRead.h"
#include "platform/FolderListing.h"
#include "platform/MapsFile.h"
#include "platform/PlayersFile.h"
#include "platform/SaveFile.h"
#include "save/MapTable.h"
#include "save/SaveRecord.h"

#include "fixtures/TempFolder.h"
#include "tests/support/PipeOrDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;
using grevmir::SaveReadStatus;

namespace {

enum class Odd { Fifo, LinkToFifo, LinkToNull, LinkToZero };

struct OddCase
{
    const char *name;
    Odd kind;
};

// Places the odd file at path; a FIFO has no writer, so an open that blocks would hang here.
void makeOdd(const TempFolder &folder, const fs::path &path, Odd kind)
{
    switch (kind) {
    case Odd::Fifo:
        ASSERT_EQ(PipeOrDevice::makeFifo(path), "");
        break;
    case Odd::LinkToFifo:
        ASSERT_EQ(PipeOrDevice::makeFifo(folder.path() / "pipe"), "");
        fs::create_symlink(folder.path() / "pipe", path);
        break;
    case Odd::LinkToNull:
        ASSERT_EQ(PipeOrDevice::linkToEmptyDevice(path), "");
        break;
    case Odd::LinkToZero:
        ASSERT_EQ(PipeOrDevice::linkToEndlessDevice(path), "");
        break;
    }
}

class OddFileTest : public testing::TestWithParam<OddCase>
{
};

TEST_P(OddFileTest, SaveIsRefusedAsNotARegularFile)
{
    TempFolder folder;
    const fs::path save = folder.path() / "Runde 3.sav";
    makeOdd(folder, save, GetParam().kind);

    const auto result = grevmir::readSaveRecord(save);
    EXPECT_EQ(result.status, SaveReadStatus::CannotOpen);
    EXPECT_EQ(result.error, grevmir::notRegularFileError());
    EXPECT_EQ(grevmir::readFailureText(result, U"Runde 3.sav"),
              U"Die Datei Runde 3.sav ist keine gew\u00F6hnliche Datei.");
}

TEST_P(OddFileTest, MapsTxtCountsAsAbsent)
{
    TempFolder folder;
    makeOdd(folder, folder.path() / "Maps.txt", GetParam().kind);
    EXPECT_EQ(grevmir::loadMapTable(folder.path()).filled, 0u);
}

TEST_P(OddFileTest, SpielerTxtCountsAsAbsent)
{
    TempFolder folder;
    makeOdd(folder, folder.path() / "Spieler.txt", GetParam().kind);
    EXPECT_TRUE(grevmir::loadPlayerAddresses(folder.path()).entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddFileTest,
                         testing::Values(OddCase{"Fifo", Odd::Fifo},
                                         OddCase{"LinkToFifo", Odd::LinkToFifo},
                                         OddCase{"LinkToNull", Odd::LinkToNull},
                                         OddCase{"LinkToZero", Odd::LinkToZero}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HugeFileTest, ReadsNoMoreThanTheLimit)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Maps.txt", "NORDMK,Die Nordmark\r\n"));
    const fs::path path = folder.filePath("Maps.txt");
    // Sparse: 8 GiB on paper, no disk space in fact.
    fs::resize_file(path, 8ull << 30);

    std::string bytes;
    EXPECT_FALSE(grevmir::readFileUpTo(path, grevmir::MapTable::FileLimit, bytes));
    EXPECT_EQ(bytes.size(), grevmir::MapTable::FileLimit);

    const grevmir::MapTable table = grevmir::loadMapTable(folder.path());
    EXPECT_EQ(grevmir::findMapName(table, U"NORDMK"), grevmir::Text(U"Die Nordmark"));
}

TEST(HugeFileTest, AFileWithoutAKnownSizeIsReadToItsEndWithinTheLimit)
{
    // Files under /proc report a size of 0 but have content.
    std::string bytes;
    ASSERT_FALSE(grevmir::readFileUpTo("/proc/self/status", 1u << 20, bytes));
    EXPECT_NE(bytes.find("Name:"), std::string::npos);

    ASSERT_FALSE(grevmir::readFileUpTo("/proc/self/status", 5, bytes));
    EXPECT_EQ(bytes, "Name:");
}

// A link lists as what it leads to; what no reading can use (a FIFO, a device, a broken link)
// is not listed at all.
TEST(OddEntryListingTest, FollowsLinksAndLeavesOutWhatCannotBeRead)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", "a"));
    fs::create_directory(folder.filePath("Ordner"));
    ASSERT_EQ(PipeOrDevice::makeFifo(folder.filePath("Rohr.sav")), "");
    fs::create_symlink("Runde 1.sav", folder.filePath("Verweis.sav"));
    fs::create_symlink("Ordner", folder.filePath("Verweis auf Ordner"));
    fs::create_symlink("Rohr.sav", folder.filePath("Verweis auf Rohr.sav"));
    fs::create_symlink("weg.sav", folder.filePath("kaputt.sav"));
    ASSERT_EQ(PipeOrDevice::linkToEmptyDevice(folder.filePath("nichts.sav")), "");

    std::vector<std::pair<std::string, bool>> listed;
    EXPECT_FALSE(grevmir::listFolder(folder.path(), [&](const grevmir::FolderEntry &entry) {
        listed.emplace_back(std::string(entry.name), entry.isFolder);
    }));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, bool>>{{"Ordner", true},
                                                                 {"Runde 1.sav", false},
                                                                 {"Verweis auf Ordner", true},
                                                                 {"Verweis.sav", false}}));
}

} // namespace
