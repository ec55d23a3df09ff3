// Listing a folder: its visible files and subfolders, told apart, with their names as the file
// system holds them and as the player reads them.

#include "platform/FolderListing.h"

#include "fixtures/TempFolder.h"
#include "tests/platform/PlatformTestSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// A copy of one entry with strings of its own, so that whole listings can be sorted and compared
// once listFolder has returned.
struct Listed
{
    fs::path name;
    std::u16string shownName;
    bool exactName;
    bool isFolder;

    friend bool operator==(const Listed &, const Listed &) = default;
    // Orders by name and folder flag only, while == compares all four fields. Entries that are
    // equal in every field still end up side by side, which the search for duplicates in the large
    // folder test relies on.
    friend bool operator<(const Listed &a, const Listed &b)
    {
        return std::tie(a.name, a.isFolder) < std::tie(b.name, b.isFolder);
    }
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the entries when a
// comparison fails.
void PrintTo(const Listed &l, std::ostream *os)
{
    *os << (l.isFolder ? "folder " : "file ") << l.name << " shown as "
        << testing::PrintToString(l.shownName) << (l.exactName ? "" : " (not exact)");
}

// What listFolder hands over, in name order, since the disk's own order is no promise.
std::vector<Listed> listed(const fs::path &folder, std::error_code &error)
{
    std::vector<Listed> entries;
    // The callback runs during listFolder, once per entry. Whatever it gathered before an error is
    // still sorted and returned, so the tests of failures can check that nothing was handed over.
    error = grevmir::listFolder(folder, [&](const grevmir::FolderEntry &entry) {
        entries.push_back({fs::path(entry.name), std::u16string(entry.shownName), entry.exactName,
                           entry.isFolder});
    });
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<Listed> listed(const fs::path &folder)
{
    // EXPECT and not ASSERT below, since GoogleTest's ASSERT macros return without a value and so
    // do not compile in a function that returns one.
    std::error_code error;
    std::vector<Listed> entries = listed(folder, error);
    EXPECT_FALSE(error) << error.message();
    return entries;
}

// Expects exactName to be true, so a comparison also fails when the listing marks the name as not
// exact.
Listed file(const fs::path &name, const std::u16string &shown)
{
    return {name, shown, true, false};
}

Listed folderEntry(const fs::path &name, const std::u16string &shown)
{
    return {name, shown, true, true};
}

TEST(FolderListingTest, ListsFilesAndFoldersToldApart)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", "a"));
    ASSERT_TRUE(folder.write("notiz.txt", ""));
    // Only the subfolder itself is expected below, not the file in it: a listing does not descend.
    ASSERT_TRUE(folder.write("Alte Runden/Runde 0.sav", "b"));
    // Named like a save, yet a folder.
    fs::create_directory(folder.filePath("ordner.sav"));

    EXPECT_EQ(listed(folder.path()),
              (std::vector<Listed>{
                  folderEntry("Alte Runden", u"Alte Runden"), file("Runde 1.sav", u"Runde 1.sav"),
                  file("notiz.txt", u"notiz.txt"), folderEntry("ordner.sav", u"ordner.sav")}));
}

TEST(FolderListingTest, ListsNamesWithUmlautsAsTheyAre)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write(u8"M\u00FCller & S\u00F6hne.sav", "a"));
    ASSERT_TRUE(folder.write(u8"Stra\u00DFe \u20AC.sav", "b"));
    // Beyond the 16-bit characters, which take two wide units on Windows.
    ASSERT_TRUE(folder.write(u8"W\u00FCrfel \U0001F3B2.sav", "c"));
    fs::create_directory(folder.filePath(u8"Spielst\u00E4nde"));

    // The expected entries stand in sorted order, as listed() returns them: "Sp" comes before
    // "St".
    EXPECT_EQ(listed(folder.path()),
              (std::vector<Listed>{
                  file(u8"M\u00FCller & S\u00F6hne.sav", u"M\u00FCller & S\u00F6hne.sav"),
                  folderEntry(u8"Spielst\u00E4nde", u"Spielst\u00E4nde"),
                  file(u8"Stra\u00DFe \u20AC.sav", u"Stra\u00DFe \u20AC.sav"),
                  file(u8"W\u00FCrfel \U0001F3B2.sav", u"W\u00FCrfel \U0001F3B2.sav")}));
}

TEST(FolderListingTest, LeavesOutHiddenFilesAndFolders)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", "a"));
    const fs::path hiddenFile = PlatformTestSystem::hiddenName("versteckt.sav");
    const fs::path hiddenFolder = PlatformTestSystem::hiddenName("Versteckt");
    ASSERT_TRUE(folder.write(hiddenFile, "b"));
    ASSERT_TRUE(folder.write(hiddenFolder / "drin.sav", "c"));
    // Hiding comes after writing: on Windows, hide() reads the attributes first and fails for an
    // entry that does not exist.
    ASSERT_TRUE(PlatformTestSystem::hide(folder.filePath(hiddenFile)));
    ASSERT_TRUE(PlatformTestSystem::hide(folder.filePath(hiddenFolder)));

    EXPECT_EQ(listed(folder.path()), std::vector<Listed>{file("Runde 1.sav", u"Runde 1.sav")});
}

TEST(FolderListingTest, AnEmptyFolderListsNothing)
{
    TempFolder folder;
    EXPECT_EQ(listed(folder.path()), std::vector<Listed>{});
}

TEST(FolderListingTest, FolderWithClosingSeparatorListsTheSame)
{
    // As a root folder is given.
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", "a"));
    // Appending an empty path adds just the separator, so on Linux "/tmp/x" becomes "/tmp/x/".
    EXPECT_EQ(listed(folder.path() / ""), std::vector<Listed>{file("Runde 1.sav", u"Runde 1.sav")});
}

TEST(FolderListingTest, ListsEveryEntryOfALargeFolder)
{
    // More than one batch of the system's reading.
    TempFolder folder;
    constexpr int Count = 1500;
    for (int i = 0; i < Count; ++i)
        ASSERT_TRUE(folder.write("Runde " + std::to_string(i) + ".sav", ""));
    const std::vector<Listed> entries = listed(folder.path());
    ASSERT_EQ(entries.size(), std::size_t{Count});
    // The count alone would not notice one entry missed and another handed over twice. After
    // sorting, such a pair would be neighbours, so 1500 entries without equal neighbours are 1500
    // different ones.
    EXPECT_EQ(std::adjacent_find(entries.begin(), entries.end()), entries.end());
}

TEST(FolderListingTest, AMissingFolderIsReported)
{
    TempFolder folder;
    std::error_code error;
    // This call fills error, so it has to come before the check of the code.
    EXPECT_EQ(listed(folder.filePath("weg"), error), std::vector<Listed>{});
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST(FolderListingTest, AFileInPlaceOfTheFolderIsReported)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", "a"));
    std::error_code error;
    EXPECT_EQ(listed(folder.filePath("Runde 1.sav"), error), std::vector<Listed>{});
    // Any error will do here, whereas a missing folder has to give one particular code.
    EXPECT_TRUE(error);
}

} // namespace
