#include "platform/FileRead.h"
#include "platform/FolderListing.h"
#include "platform/RemoveSave.h"
#include "platform/RenameSave.h"
#include "platform/SaveFile.h"
#include "platform/SystemCodePage.h"
#include "platform/SystemErrorText.h"
#include "save/MapTable.h"
#include "save/SaveRecord.h"
#include "save/Text.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/save/Printers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

using namespace grevmir;

using namespace std::string_literals;
using grevmir::Text;

namespace {

TEST(SystemErrorTextTest, GivesTheSystemsOwnSingleLineText)
{
    // ENOENT is 2, which is also Windows' code for a file not found, so the same number has a
    // fitting system message on both.
    const std::error_code error(ENOENT, std::system_category());
    const Text text = grevmir::systemErrorText(error);
    // Stops the test here, because back() on an empty text is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), U'\n');
    EXPECT_NE(text.back(), U'\r');
#ifndef _WIN32
    // The locale's message is UTF-8 here, or plain ASCII in the C locale.
    Text expected;
    // Decodes the library's own message for the comparison; a message that is not valid UTF-8 ends
    // the test.
    ASSERT_TRUE(grevmir::fromUtf8(error.message(), expected));
    EXPECT_EQ(text, expected);
#endif
}

// The game's Windows-1252: the fixed table where the platform has no ANSI code page of its own,
// and the ANSI code page under which the Windows tests run (AnsiCodePageTest).

struct ByteCase
{
    unsigned char byte;
    char32_t character;
};

void PrintTo(const ByteCase &c, std::ostream *os)
{
    *os << std::hex << std::uppercase << "0x" << unsigned{c.byte};
}

class Windows1252Test : public testing::TestWithParam<ByteCase>
{
};

// One byte must give exactly one character: 0x80 becomes a text of length 1 holding U+20AC, the
// euro sign.
TEST_P(Windows1252Test, MapsTheByte)
{
    const std::string bytes(1, static_cast<char>(GetParam().byte));
    EXPECT_EQ(grevmir::fromCodePage(bytes), Text(1, GetParam().character));
}

// Includes the five bytes to which Windows-1252 assigns no character (0x81, 0x8D, 0x8F, 0x90 and
// 0x9D). They must come out as the control character of the same number, not as an error or a
// replacement character. 0x7F, 0x80, 0x9F and 0xA0 mark the edges of the range that differs from
// Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Windows1252Test,
    testing::Values(ByteCase{0x00, 0x0000}, ByteCase{0x41, U'A'}, ByteCase{0x7F, 0x007F},
                    ByteCase{0x80, 0x20AC}, ByteCase{0x81, 0x0081}, ByteCase{0x8A, 0x0160},
                    ByteCase{0x8D, 0x008D}, ByteCase{0x8F, 0x008F}, ByteCase{0x90, 0x0090},
                    ByteCase{0x92, 0x2019}, ByteCase{0x9D, 0x009D}, ByteCase{0x9F, 0x0178},
                    ByteCase{0xA0, 0x00A0}, ByteCase{0xC4, 0x00C4}, ByteCase{0xDF, 0x00DF},
                    ByteCase{0xE4, 0x00E4}, ByteCase{0xFC, 0x00FC}, ByteCase{0xFF, 0x00FF}));

TEST(Windows1252Test, DecodesUmlautsInSaveFields)
{
    // A record of zero bytes at the smallest size. Each replace below swaps six bytes for six, so
    // the size and the later offsets stay put, and the zeros that follow end the text.
    std::string bytes(grevmir::SaveRecord::MinimumSize, '\0');
    bytes.replace(0, 6, "K\xE4mpfe");
    bytes.replace(544, 6, "J\xFCrgen");
    const auto result = grevmir::parseSaveRecord(bytes);
    ASSERT_EQ(result.status, grevmir::SaveReadStatus::Ok);
    EXPECT_EQ(grevmir::shownText(result.record.description), U"K\u00E4mpfe");
    EXPECT_EQ(grevmir::shownText(result.record.playerNames[0]), U"J\u00FCrgen");
}

TEST(Windows1252Test, ReadsAnEightBitMapsFile)
{
    // The literal is split after \xFC because the d that follows is a hexadecimal digit and would
    // be read as part of the escape.
    const auto table = grevmir::parseMapTable("ABCDEF,S\xFC"
                                              "dk\xFCste \x80\r\n");
    EXPECT_EQ(table.entries[0].mapName, U"S\u00FCdk\u00FCste \u20AC");
}

// The code page that saves are read in: Windows' ANSI code page there, which the Windows tests
// set to Windows-1252 (AnsiCodePageTest), and Windows-1252 itself elsewhere.
TEST(SystemCodePageTest, IsWindows1252)
{
    const grevmir::CodePageTable &page = grevmir::systemCodePage();
    // Compares the whole table and names the byte, so a wrong code page shows which characters
    // differ.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(page[byte], grevmir::windows1252()[byte]) << "byte " << byte;
}

TEST(SystemCodePageTest, ASaveOnDiskReadsWithUmlauts)
{
    // Takes the way through a real file and readSaveRecord, where the tests above hand their bytes
    // straight to the parser.
    TempFolder folder;
    SaveBuilder save;
    save.description = "K\xE4se f\xFCr 5 \x80";
    save.players[0] = "J\xFCrgen";
    ASSERT_TRUE(folder.write("Runde 1.sav", save.bytes()));

    const auto result = grevmir::readSaveRecord(folder.filePath("Runde 1.sav"));
    ASSERT_EQ(result.status, grevmir::SaveReadStatus::Ok);
    EXPECT_EQ(grevmir::shownText(result.record.description), U"K\u00E4se f\u00FCr 5 \u20AC");
    EXPECT_EQ(grevmir::shownText(result.record.playerNames[0]), U"J\u00FCrgen");
}

// Errors as the platform layer reports them for real failures, so that each system's own codes
// are met. Each reads as one line in a message box.
struct FailureCase
{
    const char *label;
    // Provokes the failure in the given folder and returns its error. An empty error means that no
    // failure came about, and the test then stops.
    std::function<std::error_code(const TempFolder &)> fail;
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.label;
}

class FailureTextTest : public testing::TestWithParam<FailureCase>
{
};

bool isBreakOrBlank(char32_t c)
{
    return c == U'\r' || c == U'\n' || c == U' ';
}

TEST_P(FailureTextTest, IsOneLineOfTheSystemsOwn)
{
    TempFolder folder;
    const std::error_code error = GetParam().fail(folder);
    // Without a real error the checks below would judge a text for success.
    ASSERT_TRUE(error);

    const Text text = grevmir::systemErrorText(error);
    // Must come before front() and back(), which are undefined on an empty text.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of(U"\r\n"), Text::npos) << testing::PrintToString(text);
    EXPECT_FALSE(isBreakOrBlank(text.front()));
    EXPECT_FALSE(isBreakOrBlank(text.back()));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with these words.
    EXPECT_EQ(text.rfind(U"Unbekannter Fehler", 0), Text::npos);
    // Where the system has a text of its own, that is the one shown.
    const Text native = grevmir::nativeErrorText(error);
    // An error without a native text, such as one with a C library code, is held only to the
    // checks on form above.
    if (!native.empty()) {
        EXPECT_EQ(text, native);
    }
}

// The functions run inside the test, not when the list is built, so each failure happens in a
// fresh temporary folder.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTextTest,
    testing::Values(FailureCase{"MissingFile",
                                [](const TempFolder &folder) {
                                    std::string out;
                                    return grevmir::readFileUpTo(folder.filePath("weg.txt"), 10,
                                                                 out);
                                }},
                    FailureCase{"MissingFolder",
                                [](const TempFolder &folder) {
                                    // The callback does nothing, since only the returned error
                                    // matters.
                                    return grevmir::listFolder(folder.filePath("weg"),
                                                               [](auto &) {});
                                }},
                    FailureCase{"FolderReadAsAFile",
                                [](const TempFolder &folder) {
                                    std::string out;
                                    return grevmir::readFileUpTo(folder.path(), 10, out);
                                }},
                    FailureCase{"FolderRemovedAsAFile",
                                [](const TempFolder &folder) {
                                    return grevmir::fileRemoval::refusal(folder.path());
                                }},
                    FailureCase{"NameTaken",
                                [](const TempFolder &folder) {
                                    // If the files cannot be set up, an empty error goes back and
                                    // fails the test's first assertion, so a broken setup cannot
                                    // pass as the wanted failure.
                                    if (!folder.write("a.sav", "a") || !folder.write("b.sav", "b"))
                                        return std::error_code();
                                    // Both names exist, so the rename meets a target that is
                                    // already taken.
                                    return grevmir::renameSave(folder.path(), "a.sav", "b.sav");
                                }},
                    FailureCase{"UnfitName",
                                [](const TempFolder &folder) {
                                    if (!folder.write("a.sav", "a"))
                                        return std::error_code();
                                    // The source exists, so the empty new name is what must be
                                    // refused.
                                    return grevmir::renameSave(folder.path(), "a.sav", "");
                                }}),
    [](const auto &info) { return std::string(info.param.label); });

// Linux's C library speaks the user's language itself. Windows' is English on every Windows, so
// there its errors take the words of the matching Windows error, which FormatMessage gives in the
// user's language.
TEST(NativeErrorTextTest, TheCLibrarysCodesSpeakAsTheSystemDoes)
{
    const std::error_code denied = std::make_error_code(std::errc::permission_denied);
    const std::error_code exists = std::make_error_code(std::errc::file_exists);
#ifdef _WIN32
    // ERROR_ACCESS_DENIED and ERROR_FILE_EXISTS.
    const Text windowsDenied = grevmir::nativeErrorText({5, std::system_category()});
    const Text windowsExists = grevmir::nativeErrorText({80, std::system_category()});
    ASSERT_NE(windowsDenied, U"");
    ASSERT_NE(windowsExists, U"");
    EXPECT_EQ(grevmir::nativeErrorText(denied), windowsDenied);
    EXPECT_EQ(grevmir::nativeErrorText(exists), windowsExists);
    EXPECT_EQ(grevmir::systemErrorText(exists), windowsExists);
    // One that Windows has no error for keeps the C library's.
    EXPECT_EQ(grevmir::nativeErrorText(std::make_error_code(std::errc::is_a_directory)), U"");
#else
    EXPECT_EQ(grevmir::nativeErrorText(denied), U"");
    EXPECT_EQ(grevmir::nativeErrorText(exists), U"");
#endif
}

} // namespace
