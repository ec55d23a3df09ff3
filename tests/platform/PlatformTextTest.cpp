#include "MapTable.h"
#include "SaveRecord.h"
#include "SystemErrorText.h"
#include "Text.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using namespace std::string_literals;
using grevmir::Text;

namespace {

TEST(SystemErrorTextTest, GivesTheSystemsOwnSingleLineText)
{
    const std::error_code error(ENOENT, std::system_category());
    const Text text = grevmir::systemErrorText(error);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), U'\n');
    EXPECT_NE(text.back(), U'\r');
#ifndef _WIN32
    // The locale's message is UTF-8 here, or plain ASCII in the C locale.
    Text expected;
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

TEST_P(Windows1252Test, MapsTheByte)
{
    const std::string bytes(1, static_cast<char>(GetParam().byte));
    EXPECT_EQ(grevmir::fromCodePage(bytes), Text(1, GetParam().character));
}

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
    const auto table = grevmir::parseMapTable("ABCDEF,S\xFC"
                                              "dk\xFCste \x80\r\n");
    EXPECT_EQ(table.entries[0].mapName, U"S\u00FCdk\u00FCste \u20AC");
}

} // namespace
