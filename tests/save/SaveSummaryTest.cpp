#include "SaveSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;
using grevmir::MapTable;
using grevmir::SaveRecord;
using grevmir::Text;

namespace {

// A field of the given width: the text, then NULs.
Text padded(const Text &text, std::size_t width)
{
    return text + Text(width - text.size(), U'\0');
}

SaveRecord sampleRecord()
{
    SaveRecord record;
    record.description = padded(U"Turnier", SaveRecord::DescriptionWidth);
    record.mapId = U"ABCDEF";
    record.round = 12;
    record.lastMover = 0;
    record.playerNames = {padded(U"Anna", 20), padded(U"Bernd", 20), padded(U"Clara", 20),
                          padded(U"Dora", 20)};
    return record;
}

const MapTable &sampleTable()
{
    static const MapTable table = grevmir::parseMapTable("ABCDEF,Insel\r\n"
                                                         "LEERNM,\r\n"
                                                         "ABC,Kurz\r\n");
    return table;
}

TEST(SaveSummaryTest, DescriptionKeepsItsFullWidth)
{
    const auto summary = grevmir::buildSaveSummary(sampleRecord(), sampleTable());
    EXPECT_EQ(summary.descriptionText, sampleRecord().description);
    EXPECT_EQ(summary.descriptionText.size(), 50u);
}

struct MapCase
{
    const char *what;
    Text mapId;
    Text mapText;
    Text shown;
};

void PrintTo(const MapCase &c, std::ostream *os)
{
    *os << c.what;
}

class MapTextTest : public testing::TestWithParam<MapCase>
{
};

TEST_P(MapTextTest, NamesTheMapOrMarksItUnknown)
{
    SaveRecord record = sampleRecord();
    record.mapId = GetParam().mapId;
    const auto summary = grevmir::buildSaveSummary(record, sampleTable());
    EXPECT_EQ(summary.mapText, GetParam().mapText);
    EXPECT_EQ(grevmir::shownText(summary.mapText), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapTextTest,
    testing::Values(
        MapCase{"listed id gives the name only", U"ABCDEF", U"Insel", U"Insel"},
        MapCase{"unlisted id gets the suffix", U"XYZXYZ", U"XYZXYZ (unbekannt)",
                U"XYZXYZ (unbekannt)"},
        MapCase{"listed id with an empty name", U"LEERNM", U"", U""},
        MapCase{"suffix hides behind NULs", U"ABC\0\0\0"s, U"ABC\0\0\0 (unbekannt)"s, U"ABC"},
        MapCase{"letter case counts", U"abcdef", U"abcdef (unbekannt)", U"abcdef (unbekannt)"}));

TEST(MapTextTest, EmptyTableMarksEveryMapUnknown)
{
    const auto summary = grevmir::buildSaveSummary(sampleRecord(), MapTable{});
    EXPECT_EQ(summary.mapText, U"ABCDEF (unbekannt)");
}

struct RoundCase
{
    unsigned round;
    Text text;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << "round " << c.round;
}

class RoundTextTest : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundTextTest, IsABlankAndTheDigits)
{
    SaveRecord record = sampleRecord();
    record.round = static_cast<std::uint8_t>(GetParam().round);
    EXPECT_EQ(grevmir::buildSaveSummary(record, sampleTable()).roundText, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundTextTest,
                         testing::Values(RoundCase{0, U" 0"}, RoundCase{7, U" 7"},
                                         RoundCase{12, U" 12"}, RoundCase{100, U" 100"},
                                         RoundCase{255, U" 255"}));

struct LastMoverCase
{
    unsigned lastMover;
    Text text;
};

void PrintTo(const LastMoverCase &c, std::ostream *os)
{
    *os << "last mover " << c.lastMover;
}

class LastMoverTest : public testing::TestWithParam<LastMoverCase>
{
};

TEST_P(LastMoverTest, NamesTheSlotAndKeepsThePlayerList)
{
    SaveRecord record = sampleRecord();
    record.lastMover = static_cast<std::uint8_t>(GetParam().lastMover);
    const auto summary = grevmir::buildSaveSummary(record, sampleTable());
    EXPECT_EQ(summary.lastMoverText, GetParam().text);
    EXPECT_EQ(summary.playerLines.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, LastMoverTest,
    testing::Values(LastMoverCase{0, padded(U"Anna", 20)}, LastMoverCase{1, padded(U"Bernd", 20)},
                    LastMoverCase{2, padded(U"Clara", 20)}, LastMoverCase{3, padded(U"Dora", 20)},
                    LastMoverCase{4, U""}, LastMoverCase{5, U""}, LastMoverCase{255, U""}));

TEST(LastMoverTest, NamesAnEmptySlotAsItIs)
{
    SaveRecord record = sampleRecord();
    record.playerNames[1] = Text(20, U'\0');
    record.lastMover = 1;
    const auto summary = grevmir::buildSaveSummary(record, sampleTable());
    EXPECT_EQ(summary.lastMoverText, Text(20, U'\0'));
    EXPECT_EQ(grevmir::shownText(summary.lastMoverText), U"");
}

struct PlayersCase
{
    const char *what;
    std::array<Text, 4> names;
    std::vector<Text> lines;
};

void PrintTo(const PlayersCase &c, std::ostream *os)
{
    *os << c.what;
}

class PlayerLinesTest : public testing::TestWithParam<PlayersCase>
{
};

TEST_P(PlayerLinesTest, ListsNamedSlotsWithTheirNumbers)
{
    SaveRecord record = sampleRecord();
    record.playerNames = GetParam().names;
    EXPECT_EQ(grevmir::buildSaveSummary(record, sampleTable()).playerLines, GetParam().lines);
}

const Text empty20(20, U'\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerLinesTest,
    testing::Values(
        PlayersCase{
            "all four",
            {padded(U"Anna", 20), padded(U"Bernd", 20), padded(U"Clara", 20), padded(U"Dora", 20)},
            {U"1. " + padded(U"Anna", 20), U"2. " + padded(U"Bernd", 20),
             U"3. " + padded(U"Clara", 20), U"4. " + padded(U"Dora", 20)}},
        PlayersCase{"empty slot keeps the numbers of the others",
                    {padded(U"Anna", 20), padded(U"Bernd", 20), empty20, padded(U"Dora", 20)},
                    {U"1. " + padded(U"Anna", 20), U"2. " + padded(U"Bernd", 20),
                     U"4. " + padded(U"Dora", 20)}},
        PlayersCase{"blank padding kept",
                    {U"Anna" + Text(16, U' '), empty20, empty20, empty20},
                    {U"1. Anna" + Text(16, U' ')}},
        PlayersCase{"bytes behind a leading NUL do not count",
                    {U"\0Geist"s + Text(14, U'\0'), empty20, empty20, padded(U"Dora", 20)},
                    {U"4. " + padded(U"Dora", 20)}},
        PlayersCase{"a blank name is a name",
                    {Text(20, U' '), empty20, empty20, empty20},
                    {U"1. " + Text(20, U' ')}},
        PlayersCase{"no names", {empty20, empty20, empty20, empty20}, {}}));

} // namespace
