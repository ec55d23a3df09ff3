/*
 * Checks the summary that buildSaveSummary derives from a save record and a map table. Each test
 * takes a fresh sampleRecord, changes at most the fields it is about, builds the summary and
 * compares the result, so the tests share no mutable state. The parameterized suites keep input
 * and expected value side by side in a struct or a plain number. Slots count from zero in the
 * record but from one in a SummaryPlayer, so many expected values are one higher than the input.
 */
#include "save/SaveSummary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace grevmir;

using namespace std::string_literals;
using grevmir::MapTable;
using grevmir::SaveRecord;
using grevmir::SummaryPlayer;
using grevmir::Text;

namespace grevmir {

// googletest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// SummaryPlayer. In the unnamed namespace below, a failed comparison would not find it.
void PrintTo(const SummaryPlayer &player, std::ostream *os)
{
    *os << "{slot " << player.slot << ", " << testing::PrintToString(player.name) << '}';
}

} // namespace grevmir

namespace {

// A field of the given width: the text, then NULs.
Text padded(const Text &text, std::size_t width)
{
    // The text must not be longer than width: the subtraction is unsigned and would wrap round to
    // a huge count. "Anna" in a width of 20 gets 16 NULs.
    return text + Text(width - text.size(), U'\0');
}

// Returns a new record on each call, so a test may change its own freely. The map id is listed in
// sampleTable, all four slots hold names, and last mover 0 means slot 1.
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
    // Parsed on the first call and shared as const after that. The rows cover a normal name, an
    // empty name and a three-letter id. The last one would match the id "ABC\0\0\0" if the lookup
    // cut ids at the first NUL, which a case below rules out.
    static const MapTable table = grevmir::parseMapTable("ABCDEF,Insel\r\n"
                                                         "LEERNM,\r\n"
                                                         "ABC,Kurz\r\n");
    return table;
}

TEST(SaveSummaryTest, DescriptionKeepsItsFullWidth)
{
    const auto summary = grevmir::buildSaveSummary(sampleRecord(), sampleTable());
    // Both strings carry their NULs, so this compares the padding too, not just "Turnier".
    EXPECT_EQ(summary.description, sampleRecord().description);
    // The literal 50 pins the width itself. The comparison above would still hold if
    // DescriptionWidth changed, because both sides would change with it.
    EXPECT_EQ(summary.description.size(), 50u);
}

// One map id with the three forms expected of it: the name from the table, the full text, and that
// text as shownText cuts it.
struct MapCase
{
    const char *what;
    Text mapId;
    // nullopt means that the table does not list the id. An empty text means that it does, but
    // with no name, and then no suffix is added.
    std::optional<Text> mapName;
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
    EXPECT_EQ(summary.map.id, GetParam().mapId);
    EXPECT_EQ(summary.map.name, GetParam().mapName);
    EXPECT_EQ(summary.map.text(), GetParam().mapText);
    EXPECT_EQ(grevmir::shownText(summary.map.text()), GetParam().shown);
}

// The NUL case needs the s suffix, since a plain literal would be taken only up to its first NUL.
// Its text is 3 letters, 3 NULs and the 12 characters of the suffix, 18 in all, of which shownText
// leaves "ABC".
INSTANTIATE_TEST_SUITE_P(
    Cases, MapTextTest,
    testing::Values(MapCase{"listed id gives the name only", U"ABCDEF", U"Insel", U"Insel",
                            U"Insel"},
                    MapCase{"unlisted id gets the suffix", U"XYZXYZ", std::nullopt,
                            U"XYZXYZ (unbekannt)", U"XYZXYZ (unbekannt)"},
                    MapCase{"listed id with an empty name", U"LEERNM", U"", U"", U""},
                    MapCase{"suffix hides behind NULs", U"ABC\0\0\0"s, std::nullopt,
                            U"ABC\0\0\0 (unbekannt)"s, U"ABC"},
                    MapCase{"letter case counts", U"abcdef", std::nullopt, U"abcdef (unbekannt)",
                            U"abcdef (unbekannt)"}));

TEST(MapTextTest, EmptyTableMarksEveryMapUnknown)
{
    // The sample's id is listed in sampleTable, so the unknown result here comes from the empty
    // table alone.
    const auto summary = grevmir::buildSaveSummary(sampleRecord(), MapTable{});
    EXPECT_EQ(summary.map.name, std::nullopt);
    EXPECT_EQ(summary.map.text(), U"ABCDEF (unbekannt)");
}

class RoundTest : public testing::TestWithParam<unsigned>
{
};

TEST_P(RoundTest, IsTheSavesNumber)
{
    SaveRecord record = sampleRecord();
    // The parameter is unsigned so that it compares and prints as a number. It must stay within 0
    // to 255, or the cast would change it and the expectation would fail.
    record.round = static_cast<std::uint8_t>(GetParam());
    EXPECT_EQ(grevmir::buildSaveSummary(record, sampleTable()).round, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, RoundTest, testing::Values(0u, 7u, 12u, 100u, 255u));

// lastMover is the zero-based value put into the record. player is the expected result with its
// one-based slot, or nullopt when the value points past the four slots.
struct LastMoverCase
{
    unsigned lastMover;
    std::optional<SummaryPlayer> player;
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
    EXPECT_EQ(summary.lastMover, GetParam().player);
    // The list stays complete even when the last mover is out of range.
    EXPECT_EQ(summary.players.size(), 4u);
}

// 3 is the last valid index and gives slot 4. 4 is the first value past it, and 255 the largest a
// byte holds.
INSTANTIATE_TEST_SUITE_P(Slots, LastMoverTest,
                         testing::Values(LastMoverCase{0, SummaryPlayer{1, padded(U"Anna", 20)}},
                                         LastMoverCase{1, SummaryPlayer{2, padded(U"Bernd", 20)}},
                                         LastMoverCase{2, SummaryPlayer{3, padded(U"Clara", 20)}},
                                         LastMoverCase{3, SummaryPlayer{4, padded(U"Dora", 20)}},
                                         LastMoverCase{4, std::nullopt},
                                         LastMoverCase{5, std::nullopt},
                                         LastMoverCase{255, std::nullopt}));

// The two results treat an empty slot differently: lastMover still reports slot 2 with its 20
// NULs, while the player list leaves that slot out and drops to three entries.
TEST(LastMoverTest, NamesAnEmptySlotAsItIs)
{
    SaveRecord record = sampleRecord();
    record.playerNames[1] = Text(20, U'\0');
    record.lastMover = 1;
    const auto summary = grevmir::buildSaveSummary(record, sampleTable());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(summary.lastMover, (SummaryPlayer{2, Text(20, U'\0')}));
    EXPECT_EQ(summary.players.size(), 3u);
}

// names fills the record's slots in order. players is the exact list expected, so order, slot
// numbers and padding all count.
struct PlayersCase
{
    const char *what;
    std::array<Text, 4> names;
    std::vector<SummaryPlayer> players;
};

void PrintTo(const PlayersCase &c, std::ostream *os)
{
    *os << c.what;
}

class PlayersTest : public testing::TestWithParam<PlayersCase>
{
};

TEST_P(PlayersTest, ListsNamedSlotsWithTheirNumbers)
{
    SaveRecord record = sampleRecord();
    record.playerNames = GetParam().names;
    EXPECT_EQ(grevmir::buildSaveSummary(record, sampleTable()).players, GetParam().players);
}

// A slot without a name at its full width, all NULs.
const Text empty20(20, U'\0');

// The cases follow one rule: a slot is listed unless its first character is NUL. "\0Geist" plus 14
// NULs fills 20 characters yet counts as empty, while 20 blanks count as a name. Leaving out slot
// 3 must not renumber slot 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayersTest,
    testing::Values(
        PlayersCase{
            "all four",
            {padded(U"Anna", 20), padded(U"Bernd", 20), padded(U"Clara", 20), padded(U"Dora", 20)},
            {{1, padded(U"Anna", 20)},
             {2, padded(U"Bernd", 20)},
             {3, padded(U"Clara", 20)},
             {4, padded(U"Dora", 20)}}},
        PlayersCase{
            "empty slot keeps the numbers of the others",
            {padded(U"Anna", 20), padded(U"Bernd", 20), empty20, padded(U"Dora", 20)},
            {{1, padded(U"Anna", 20)}, {2, padded(U"Bernd", 20)}, {4, padded(U"Dora", 20)}}},
        PlayersCase{"blank padding kept",
                    {U"Anna" + Text(16, U' '), empty20, empty20, empty20},
                    {{1, U"Anna" + Text(16, U' ')}}},
        PlayersCase{"bytes behind a leading NUL do not count",
                    {U"\0Geist"s + Text(14, U'\0'), empty20, empty20, padded(U"Dora", 20)},
                    {{4, padded(U"Dora", 20)}}},
        PlayersCase{"a blank name is a name",
                    {Text(20, U' '), empty20, empty20, empty20},
                    {{1, Text(20, U' ')}}},
        PlayersCase{"no names", {empty20, empty20, empty20, empty20}, {}}));

// The window's labels and grevmir-savinfo's text and JSON follow this list, so its order, keys
// and labels are what the user sees.
TEST(SummaryFieldsTest, ListEveryFieldOnceInReadingOrder)
{
    SaveRecord record = sampleRecord();
    // Differs from the sample's 0, so the field has to carry the value set here, which is slot 3.
    record.lastMover = 2;
    const auto summary = grevmir::buildSaveSummary(record, sampleTable());
    const std::vector<grevmir::SummaryField> fields = summary.fields();

    // The views point to text reached through fields, which therefore stays alive until the
    // comparisons are done.
    std::vector<std::string_view> keys;
    std::vector<std::u32string_view> labels;
    for (const grevmir::SummaryField &field : fields) {
        keys.push_back(field.key);
        labels.push_back(field.label);
    }
    EXPECT_EQ(keys, (std::vector<std::string_view>{"description", "map", "round", "lastMover",
                                                   "players"}));
    EXPECT_EQ(labels, (std::vector<std::u32string_view>{U"Beschreibung", U"Karte", U"Runde",
                                                        U"Zuletzt gezogen", U"Mitspieler"}));
    // Stops the test here on a wrong count, because the lines below index up to fields[4].
    ASSERT_EQ(fields.size(), 5u);
    // std::get throws when the variant holds another type, so these lines pin each field's type as
    // well as its value.
    EXPECT_EQ(std::get<Text>(fields[0].value), summary.description);
    EXPECT_EQ(std::get<grevmir::SummaryMap>(fields[1].value), summary.map);
    EXPECT_EQ(std::get<unsigned>(fields[2].value), 12u);
    EXPECT_EQ(std::get<std::optional<SummaryPlayer>>(fields[3].value), summary.lastMover);
    EXPECT_EQ(std::get<std::vector<SummaryPlayer>>(fields[4].value), summary.players);
}

} // namespace

namespace {

// Which of the four slots hold a name ("1.3." holds slots 1 and 3), who moved last (a
// zero-based slot as the save keeps it) and whose turn it is then (a slot, 0 for nobody).
struct NextMoverCase
{
    const char *occupied;
    unsigned lastMover;
    unsigned next;
};

void PrintTo(const NextMoverCase &c, std::ostream *os)
{
    *os << "slots " << c.occupied << ", last mover " << c.lastMover;
}

class NextMoverTest : public testing::TestWithParam<NextMoverCase>
{
};

TEST_P(NextMoverTest, IsTheNextHeldSlotAfterTheLastMover)
{
    const NextMoverCase &c = GetParam();
    SaveRecord record = sampleRecord();
    const Text names[] = {U"Anna", U"Bernd", U"Clara", U"Dora"};
    for (std::size_t slot = 0; slot < SaveRecord::PlayerCount; ++slot) {
        // Looks for the slot's number with its dot: "1.3." contains "1." and "3." but not "2.", so
        // slots 2 and 4 are filled with NULs.
        const bool held =
            std::string(c.occupied).find(std::to_string(slot + 1) + ".") != std::string::npos;
        record.playerNames[slot] = held ? padded(names[slot], 20) : Text(20, U'\0');
    }
    record.lastMover = static_cast<std::uint8_t>(c.lastMover);
    const auto summary = grevmir::buildSaveSummary(record, sampleTable());
    if (c.next == 0) {
        EXPECT_EQ(summary.nextMover, std::nullopt);
    } else {
        // next counts from one and names from zero, hence the minus one. The branch above has
        // already taken 0, which would wrap round here.
        EXPECT_EQ(summary.nextMover, (SummaryPlayer{c.next, padded(names[c.next - 1], 20)}));
    }
}

// The search starts behind the last mover, goes round, and reaches the last mover's own slot at
// the end. With "1.3." and last mover 2, slot 3 has moved, slot 4 is empty, so slot 1 is next.
// With "3." and 2, slots 4, 1 and 2 are empty and slot 3 comes up again.
INSTANTIATE_TEST_SUITE_P(
    Slots, NextMoverTest,
    testing::Values(NextMoverCase{"1.2.3.4.", 0, 2}, NextMoverCase{"1.2.3.4.", 1, 3},
                    NextMoverCase{"1.2.3.4.", 2, 4},
                    // After the last slot the turn goes round to the first.
                    NextMoverCase{"1.2.3.4.", 3, 1}, NextMoverCase{"1.3.", 0, 3},
                    NextMoverCase{"1.3.", 2, 1}, NextMoverCase{"2.4.", 3, 2},
                    NextMoverCase{"2.4.", 1, 4},
                    // A last mover on an empty slot: the next held one after it.
                    NextMoverCase{"2.4.", 0, 2}, NextMoverCase{"2.4.", 2, 4},
                    NextMoverCase{"1.2.", 3, 1}, NextMoverCase{"3.", 0, 3},
                    // A player alone moves again.
                    NextMoverCase{"3.", 2, 3},
                    // No slot moved last, or none holds a name: nobody's turn is known.
                    NextMoverCase{"1.2.3.4.", 4, 0}, NextMoverCase{"1.2.3.4.", 255, 0},
                    NextMoverCase{"", 0, 0}, NextMoverCase{"", 3, 0}));

} // namespace
