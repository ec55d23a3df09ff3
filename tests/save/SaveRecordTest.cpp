/*
 * Checks how a save's fixed layout becomes a SaveRecord. SaveBuilder makes the bytes,
 * parseSaveRecord cuts the fields out of them, and readSaveRecord does the same for a file written
 * into a TempFolder. Both report a status along with the record, and in the failures tried here
 * the record stays at its default. shownText and readFailureText turn the results into text for
 * display.
 */
#include "save/SaveRecord.h"
#include "platform/SaveFile.h"
#include "platform/SystemErrorText.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/save/Printers.h"

#include <gtest/gtest.h>

#include <string>

using namespace grevmir;

using namespace std::string_literals;
using grevmir::SaveReadStatus;
using grevmir::SaveRecord;
using grevmir::Text;

namespace {

// Widens each byte to one character, which is right only for bytes below 0x80.
Text ascii(const std::string &bytes)
{
    return Text(bytes.begin(), bytes.end());
}

SaveRecord parsed(const std::string &bytes)
{
    const auto result = grevmir::parseSaveRecord(bytes);
    EXPECT_EQ(result.status, SaveReadStatus::Ok);
    return result.record;
}

TEST(SaveRecordTest, TakesEachFieldFromItsOffsetAndWidth)
{
    // Every byte different from its neighbours, so a field one byte off would show.
    std::string bytes(700, '\0');
    // The pattern runs from 0x21 to 0x7E and then repeats, so each byte is printable ASCII that
    // the helper above can widen, and none is a NUL or a blank.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0x21 + i % 94);
    // Offset 522 holds the round and 543 the last mover, one byte each, so they get values the
    // pattern can't give.
    bytes[522] = static_cast<char>(0xFF);
    bytes[543] = 2;
    const SaveRecord record = parsed(bytes);

    // The text fields are 50 bytes from 0, 6 from 261, and four names of 20 bytes from 544, which
    // end just before 624.
    EXPECT_EQ(record.description, ascii(bytes.substr(0, 50)));
    EXPECT_EQ(record.mapId, ascii(bytes.substr(261, 6)));
    EXPECT_EQ(record.round, 255);
    EXPECT_EQ(record.lastMover, 2);
    EXPECT_EQ(record.playerNames[0], ascii(bytes.substr(544, 20)));
    EXPECT_EQ(record.playerNames[1], ascii(bytes.substr(564, 20)));
    EXPECT_EQ(record.playerNames[2], ascii(bytes.substr(584, 20)));
    EXPECT_EQ(record.playerNames[3], ascii(bytes.substr(604, 20)));
}

TEST(SaveRecordTest, KeepsFullWidthWithNulsAndBlanks)
{
    SaveBuilder save;
    save.description = "Test";
    save.mapId = "ABC";
    save.players[0] = "Anna      ";
    const SaveRecord record = parsed(save.bytes());

    // The record keeps the full 50 characters, padding included; only shownText takes the NULs
    // off, and it leaves the blanks after Anna.
    EXPECT_EQ(record.description, U"Test" + Text(46, U'\0'));
    EXPECT_EQ(grevmir::shownText(record.description), U"Test");
    EXPECT_EQ(record.mapId, U"ABC\0\0\0"s);
    EXPECT_EQ(record.playerNames[0], U"Anna      " + Text(10, U'\0'));
    EXPECT_EQ(grevmir::shownText(record.playerNames[0]), U"Anna      ");
}

TEST(SaveRecordTest, KeepsBlankPaddingOfAFullField)
{
    SaveBuilder save;
    // 15 characters and 35 blanks fill the 50 bytes, so no NUL marks the end.
    save.description = "Partie am Fluss" + std::string(35, ' ');
    const SaveRecord record = parsed(save.bytes());
    ASSERT_EQ(record.description.size(), 50u);
    EXPECT_EQ(grevmir::shownText(record.description), ascii(save.description));
}

class ByteFieldTest : public testing::TestWithParam<unsigned>
{
};

// The same value goes into both bytes. Read as signed, 128 and 255 would turn negative.
TEST_P(ByteFieldTest, ReadsRoundAndLastMoverUnsigned)
{
    SaveBuilder save;
    save.round = static_cast<std::uint8_t>(GetParam());
    save.lastMover = static_cast<std::uint8_t>(GetParam());
    const SaveRecord record = parsed(save.bytes());
    EXPECT_EQ(record.round, GetParam());
    EXPECT_EQ(record.lastMover, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, ByteFieldTest, testing::Values(0u, 1u, 3u, 4u, 127u, 128u, 255u));

class OutsideByteTest : public testing::TestWithParam<std::size_t>
{
};

TEST_P(OutsideByteTest, DoesNotInfluenceTheRecord)
{
    SaveBuilder save;
    save.description = "Runde";
    save.mapId = "KARTE1";
    save.round = 7;
    save.lastMover = 1;
    save.players[0] = "Anna";
    save.players[1] = "Bernd";
    // 1024 bytes, so that the offset 1000 below lies inside the string.
    const std::string plain = save.bytes(1024);
    std::string changed = plain;
    changed[GetParam()] = 'X';

    EXPECT_EQ(parsed(plain), parsed(changed));
}

// Most offsets sit at the edges of the fields: 50 follows the description, 260 and 267 enclose the
// map identifier, 521 and 523 the round, and 624 follows the last name.
INSTANTIATE_TEST_SUITE_P(Offsets, OutsideByteTest,
                         testing::Values(50, 100, 260, 267, 521, 523, 542, 624, 1000));

TEST(SaveRecordTest, ParsingTooFewBytesGivesTooShort)
{
    // One byte short of the 624 that the fields need; no half-filled record comes back.
    const auto result = grevmir::parseSaveRecord(std::string(623, 'A'));
    EXPECT_EQ(result.status, SaveReadStatus::TooShort);
    EXPECT_EQ(result.record, SaveRecord{});
}

struct SizeCase
{
    std::size_t size;
    SaveReadStatus status;
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.size << " bytes";
}

class SaveFileSizeTest : public testing::TestWithParam<SizeCase>
{
};

TEST_P(SaveFileSizeTest, NeedsAllFieldBytes)
{
    TempFolder folder;
    SaveBuilder save;
    save.description = "Partie";
    ASSERT_TRUE(folder.write("runde.sav", save.bytes(GetParam().size)));
    const auto result = grevmir::readSaveRecord(folder.filePath("runde.sav"));

    EXPECT_EQ(result.status, GetParam().status);
    // A short file is no system error, so error stays empty for both statuses.
    EXPECT_FALSE(result.error);
    if (result.status == SaveReadStatus::TooShort) {
        EXPECT_EQ(result.record, SaveRecord{});
    } else {
        EXPECT_EQ(grevmir::shownText(result.record.description), U"Partie");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SaveFileSizeTest,
    testing::Values(SizeCase{0, SaveReadStatus::TooShort}, SizeCase{1, SaveReadStatus::TooShort},
                    SizeCase{623, SaveReadStatus::TooShort}, SizeCase{624, SaveReadStatus::Ok},
                    SizeCase{625, SaveReadStatus::Ok}, SizeCase{100000, SaveReadStatus::Ok}));

TEST(SaveFileTest, ReadsTheSameAsParsingItsBytes)
{
    TempFolder folder;
    SaveBuilder save;
    save.description = "Partie";
    save.mapId = "NORDEN";
    save.round = 12;
    save.lastMover = 3;
    save.players[3] = "Dora";
    const std::string bytes = save.bytes();
    ASSERT_TRUE(folder.write(u8"Runde 1 \u00E4.sav", bytes));
    const auto result = grevmir::readSaveRecord(folder.filePath(u8"Runde 1 \u00E4.sav"));
    ASSERT_EQ(result.status, SaveReadStatus::Ok);
    EXPECT_EQ(result.record, parsed(bytes));
}

TEST(SaveFileTest, ReadsAFileThatIsWriteProtected)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("alt.sav", SaveBuilder{}.bytes()));
    const auto path = folder.filePath("alt.sav");
    // Opening must ask for reading only, since a request to write would normally be refused here.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    EXPECT_EQ(grevmir::readSaveRecord(path).status, SaveReadStatus::Ok);
}

TEST(SaveFileTest, MissingFileCannotBeOpened)
{
    TempFolder folder;
    const auto result = grevmir::readSaveRecord(folder.path() / "weg.sav");
    EXPECT_EQ(result.status, SaveReadStatus::CannotOpen);
    // std::errc compares by meaning, so the check holds for the error codes of Windows and of
    // POSIX alike.
    EXPECT_EQ(result.error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(result.record, SaveRecord{});
}

TEST(SaveFileTest, FolderCannotBeReadAsASave)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "ordner.sav");
    const auto result = grevmir::readSaveRecord(folder.path() / "ordner.sav");
    EXPECT_EQ(result.status, SaveReadStatus::CannotOpen);
    // Only the presence of an error is checked, as systems differ in what they report for a
    // folder.
    EXPECT_TRUE(result.error);
    EXPECT_EQ(result.record, SaveRecord{});
}

TEST(ReadFailureTextTest, CannotOpenGivesTheSystemsText)
{
    TempFolder folder;
    const auto result = grevmir::readSaveRecord(folder.path() / "weg.sav");
    const Text text = grevmir::readFailureText(result, U"weg.sav");
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, grevmir::systemErrorText(result.error));
}

TEST(ReadFailureTextTest, TooShortNamesTheFile)
{
    // Four bytes give TooShort without a file; the name in the text comes from the second argument
    // alone.
    const auto result = grevmir::parseSaveRecord("kurz");
    EXPECT_EQ(grevmir::readFailureText(result, U"M\u00FCller 3.sav"),
              U"Die Datei M\u00FCller 3.sav ist kein vollst\u00E4ndiger Spielstand.");
}

TEST(ReadFailureTextTest, OkHasNoText)
{
    const auto result = grevmir::parseSaveRecord(SaveBuilder{}.bytes());
    EXPECT_EQ(grevmir::readFailureText(result, U"gut.sav"), U"");
}

} // namespace
