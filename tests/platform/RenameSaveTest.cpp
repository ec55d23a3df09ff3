// Renaming a save in its folder: never over another file, never out of the folder or out of
// the file list's view.

#include "platform/RenameSave.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/platform/PlatformTestSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// Bytes that tell the files apart, short enough to read in a failure.
std::string content(std::uint32_t seed)
{
    // Seed 1 marks the save that is to be renamed, seed 2 a file or folder content that must stay
    // untouched.
    return SaveBuilder::noise(seed, 32);
}

// The names in folder, sorted, so that a name left behind shows.
std::vector<fs::path> namesIn(const fs::path &folder)
{
    std::vector<fs::path> names;
    // The iterator gives entries in no fixed order, so the names have to be sorted before lists
    // can be compared.
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct NameCase
{
    const char *label;
    fs::path oldName;
    fs::path newName;
};

// The labels contain spaces, which GoogleTest does not allow in test names, so they appear only in
// the printed parameter and the cases are numbered.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.label;
}

class RenameSaveTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(RenameSaveTest, MovesTheBytesToTheNewName)
{
    TempFolder folder;
    const NameCase &c = GetParam();
    ASSERT_TRUE(folder.write(c.oldName, content(1)));
    // A neighbour that must survive the rename with its name and bytes unchanged.
    ASSERT_TRUE(folder.write("daneben.sav", content(2)));

    EXPECT_FALSE(grevmir::renameSave(folder.path(), c.oldName, c.newName));
    std::vector<fs::path> expected = {c.newName, "daneben.sav"};
    // Sorted by the same comparison as namesIn, so the lists match wherever the new name falls.
    // Equality also proves that the old name is gone and no temporary file was left.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
    EXPECT_EQ(folder.read(c.newName), content(1));
    EXPECT_EQ(folder.read("daneben.sav"), content(2));
}

// The long name has 204 characters: 200 letters and the ending.
INSTANTIATE_TEST_SUITE_P(
    Names, RenameSaveTest,
    testing::Values(NameCase{"plain", "Runde 1.sav", "Runde 2.sav"},
                    NameCase{"umlauts", u8"M\u00FCller 1.sav",
                             u8"Gr\u00FC\u00DFe \u00E4\u20AC.sav"},
                    // Beyond the 16-bit characters, which take two wide units on Windows.
                    NameCase{"outside the basic plane", "Runde 1.sav", u8"Runde \U0001F3B2.sav"},
                    NameCase{"long", "Runde 1.sav", std::string(200, 'r') + ".sav"}));

TEST(RenameSaveTest, FolderWithClosingSeparatorFindsTheSave)
{
    // As a root folder is given.
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", content(1)));
    // Appending an empty path adds a closing separator and changes nothing else, so the folder is
    // the same one.
    EXPECT_FALSE(grevmir::renameSave(folder.path() / "", "Runde 1.sav", "Runde 2.sav"));
    EXPECT_EQ(folder.read("Runde 2.sav"), content(1));
}

// A plain rename on POSIX systems silently replaces an existing file, so renameSave has to refuse
// a taken name itself. Both contents are checked, as an error code alone would not show that a
// file was lost.
TEST(RenameSaveTest, NeverReplacesAnExistingFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", content(1)));
    ASSERT_TRUE(folder.write("Runde 2.sav", content(2)));

    EXPECT_EQ(grevmir::renameSave(folder.path(), "Runde 1.sav", "Runde 2.sav"),
              std::errc::file_exists);
    EXPECT_EQ(folder.read("Runde 1.sav"), content(1));
    EXPECT_EQ(folder.read("Runde 2.sav"), content(2));
}

TEST(RenameSaveTest, NeverReplacesAFolder)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", content(1)));
    // Writing a file below "Runde 2.sav" makes that name a folder, and the file inside shows
    // whether it was touched.
    ASSERT_TRUE(folder.write("Runde 2.sav/drin.sav", content(2)));

    EXPECT_EQ(grevmir::renameSave(folder.path(), "Runde 1.sav", "Runde 2.sav"),
              std::errc::file_exists);
    EXPECT_EQ(folder.read("Runde 1.sav"), content(1));
    EXPECT_EQ(folder.read(fs::path("Runde 2.sav") / "drin.sav"), content(2));
}

TEST(RenameSaveTest, MissingSaveLeavesNoNewName)
{
    TempFolder folder;
    EXPECT_EQ(grevmir::renameSave(folder.path(), "weg.sav", "Runde 2.sav"),
              std::errc::no_such_file_or_directory);
    // The folder began empty and must still be so: a placeholder made to reserve the new name
    // would show here.
    EXPECT_EQ(namesIn(folder.path()), std::vector<fs::path>{});
}

// Names refused on every system, then those that only this system refuses.
std::vector<fs::path> unfitNames()
{
    // An empty name, one that leads into a subfolder and one that leads out of the folder. A new
    // name must be a single file name, not a path.
    std::vector<fs::path> names = {"", "Ordner/Runde 2.sav", "../Runde 2.sav"};
    for (const fs::path &name : PlatformTestSystem::unfitNames())
        names.push_back(name);
    return names;
}

class UnfitNameTest : public testing::TestWithParam<fs::path>
{
};

TEST_P(UnfitNameTest, IsRefusedAsInvalidAndTheSaveStays)
{
    TempFolder folder;
    // Makes the folder "Ordner" exist, so "Ordner/Runde 2.sav" would be a reachable target and
    // must be refused for its form, not because its folder is missing.
    ASSERT_TRUE(folder.write("Ordner/leer.txt", ""));
    ASSERT_TRUE(folder.write("Runde 1.sav", content(1)));

    EXPECT_EQ(grevmir::renameSave(folder.path(), "Runde 1.sav", GetParam()),
              PlatformTestSystem::unfitNameError());
    EXPECT_EQ(folder.read("Runde 1.sav"), content(1));
    // This and the next check look where the two names with a separator would have put the save,
    // inside the subfolder and beside the temporary folder.
    EXPECT_FALSE(folder.exists(fs::path("Ordner") / "Runde 2.sav"));
    EXPECT_FALSE(fs::exists(folder.path().parent_path() / "Runde 2.sav"));
}

INSTANTIATE_TEST_SUITE_P(Names, UnfitNameTest, testing::ValuesIn(unfitNames()));

} // namespace
