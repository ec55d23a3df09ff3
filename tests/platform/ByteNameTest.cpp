// Linux only: file names and arguments are bytes there, and a name unpacked from an archive made
// on Windows keeps its Windows-1252 bytes. Every concern works on those bytes as they are.

#include "platform/CommandLine.h"
#include "platform/CurrentFolder.h"
#include "platform/FolderListing.h"
#include "platform/PathText.h"
#include "platform/RemoveSave.h"
#include "platform/RenameSave.h"
#include "platform/SaveFile.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/save/Printers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;
using grevmir::Text;

namespace {

// "Müller.sav" as Windows-1252 wrote it: no valid UTF-8.
const fs::path ForeignName = "M\xFCller.sav";

// The first name has a lone FC, which is shown as Windows-1252 reads it. The second mixes such a
// byte with a valid four-byte UTF-8 sequence, and each is read in its own way. Only the third is
// UTF-8 throughout, so only there is exactName true.
TEST(ByteNameTest, ListingHandsOverTheBytesAndAReadableName)
{
    struct Case
    {
        std::string name;
        std::u16string shown;
        bool exact;
    };
    // Beyond the 16-bit characters, a shown name takes two UTF-16 units.
    const Case cases[] = {
        {ForeignName.native(), u"M\u00FCller.sav", false},
        {"W\xFCrfel \xF0\x9F\x8E\xB2.sav", u"W\u00FCrfel \U0001F3B2.sav", false},
        {"W\xC3\xBCrfel \xF0\x9F\x8E\xB2.sav", u"W\u00FCrfel \U0001F3B2.sav", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_TRUE(folder.write(c.name, "a"));
        struct Listed
        {
            std::string name;
            std::u16string shownName;
            bool exactName;
            bool isFolder;
        };
        // The fields are copied into strings of their own, because they are compared after the
        // listing has ended.
        std::vector<Listed> entries;
        EXPECT_FALSE(grevmir::listFolder(folder.path(), [&](const grevmir::FolderEntry &entry) {
            entries.push_back({std::string(entry.name), std::u16string(entry.shownName),
                               entry.exactName, entry.isFolder});
        }));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, c.name);
        EXPECT_EQ(entries[0].shownName, c.shown);
        EXPECT_EQ(entries[0].exactName, c.exact);
        EXPECT_FALSE(entries[0].isFolder);
    }
}

// Both names read as "Müller.sav", yet they are different files on Linux: the old one holds the
// byte FC, the new one C3 BC. The noise made from the same seed shows that the content moved
// along.
TEST(ByteNameTest, RenamesTheFileByItsBytes)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write(ForeignName, SaveBuilder::noise(1, 32)));
    EXPECT_FALSE(grevmir::renameSave(folder.path(), ForeignName, u8"M\u00FCller.sav"));
    EXPECT_FALSE(folder.exists(ForeignName));
    EXPECT_EQ(folder.read(u8"M\u00FCller.sav"), SaveBuilder::noise(1, 32));
}

// Two files whose names look alike lie side by side, with noise from different seeds, so deleting
// the wrong one shows both in the missing name and in the bytes that remain.
TEST(ByteNameTest, DeletesTheFileByItsBytes)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write(ForeignName, SaveBuilder::noise(1, 32)));
    // The same letters in UTF-8, which must stay.
    ASSERT_TRUE(folder.write(u8"M\u00FCller.sav", SaveBuilder::noise(2, 32)));
    EXPECT_FALSE(grevmir::fileRemoval::refusal(folder.filePath(ForeignName)));
    EXPECT_FALSE(grevmir::fileRemoval::deleteFile(folder.filePath(ForeignName)));
    EXPECT_FALSE(folder.exists(ForeignName));
    EXPECT_EQ(folder.read(u8"M\u00FCller.sav"), SaveBuilder::noise(2, 32));
}

TEST(ByteNameTest, ReadsTheSaveByItsBytes)
{
    TempFolder folder;
    SaveBuilder save;
    save.description = "Fremd";
    ASSERT_TRUE(folder.write(ForeignName, save.bytes()));
    const auto result = grevmir::readSaveRecord(folder.filePath(ForeignName));
    ASSERT_EQ(result.status, grevmir::SaveReadStatus::Ok);
    // The record keeps the description at its full fixed width, so shownText() cuts it at its NUL
    // before the comparison.
    EXPECT_EQ(grevmir::shownText(result.record.description), U"Fremd");
}

// Blanks do not split an argument, and neither the empty one nor "--" is dropped or given a
// meaning.
TEST(ByteNameTest, ArgumentsKeepTheirBytes)
{
    std::string program = "grevmir-savinfo";
    std::string blanks = "Runde 3 von 10.sav";
    std::string utf8 = "Spielst\xC3\xA4nde/M\xC3\xBCller.sav";
    std::string foreign = ForeignName.native();
    std::string empty;
    std::string dash = "--";
    std::vector<char *> argv = {program.data(), blanks.data(), utf8.data(), foreign.data(),
                                empty.data(),   dash.data(),   nullptr};
    // argv has seven elements with its closing null pointer, so the count passed is six, and five
    // arguments come back once the program's name is left out.
    const std::vector<fs::path> arguments =
        grevmir::commandLineArguments(static_cast<int>(argv.size()) - 1, argv.data());
    std::vector<std::string> bytes;
    for (const fs::path &argument : arguments)
        bytes.push_back(argument.native());
    EXPECT_EQ(bytes, (std::vector<std::string>{blanks, utf8, foreign, empty, dash}));
}

// The widgets hold paths as text: every name comes back from it byte for byte, and one that is
// UTF-8 is plain text there.
TEST(ByteNameTest, PathTextKeepsTheBytes)
{
    struct Case
    {
        std::string bytes;
        std::u16string text;
    };
    // A byte that is not part of valid UTF-8 becomes the single unit DC00 plus its value, so FC
    // gives DCFC. Bytes ED B3 BC would decode to that same DCFC and come back as the one byte FC;
    // therefore each of the three is escaped by itself, as DCED DCB3 DCBC.
    const Case cases[] = {
        {"/home/anna/Alte Runden", u"/home/anna/Alte Runden"},
        {"/home/anna/M\xC3\xBCller/W\xC3\xBCrfel \xF0\x9F\x8E\xB2",
         u"/home/anna/M\u00FCller/W\u00FCrfel \U0001F3B2"},
        {"/home/anna/M\xFCller", u"/home/anna/M\xDCFCller"},
        {"Gr\xC3\xBC\xDF \xFC", u"Gr\u00FC\xDCDF \xDCFC"},
        // What UTF-8 must not hold: a surrogate, an overlong "/", a cut sequence, past U+10FFFF.
        {"\xED\xB3\xBC", u"\xDCED\xDCB3\xDCBC"},
        {"a\xC0\xAF", u"a\xDCC0\xDCAF"},
        {"\xE2\x82", u"\xDCE2\xDC82"},
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(grevmir::pathText(fs::path(c.bytes)), c.text);
        EXPECT_EQ(grevmir::pathOfText(c.text).native(), c.bytes);
        // The second pair of functions must also bring the bytes back, whatever form pathBytes()
        // gives them in between.
        EXPECT_EQ(grevmir::pathOfBytes(grevmir::pathBytes(fs::path(c.bytes))).native(), c.bytes);
    }
}

TEST(ByteNameTest, CurrentFolderKeepsItsBytes)
{
    TempFolder folder;
    // The system reports the current folder with symbolic links resolved, so the expected path is
    // made canonical before the comparison.
    const fs::path named = fs::canonical(folder.path()) / "M\xFCller";
    fs::create_directory(named);
    const fs::path before = fs::current_path();
    fs::current_path(named);
    const fs::path current = grevmir::currentFolder();
    // The current folder belongs to the whole process, so it is set back before the check, for the
    // sake of the tests that follow.
    fs::current_path(before);
    EXPECT_EQ(current.native(), named.native());
}

} // namespace
