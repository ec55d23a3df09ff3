/*
 * Checks the table that gives a map's identifier its name, from the bytes of Maps.txt to the
 * lookup. parseMapTable picks one encoding for the whole file, cuts the bytes into fields and
 * pairs them up in at most 100 entries; findMapName then searches those entries for an identifier.
 * The parse tests compare the filled entries, while the lookup tests compare findMapName with
 * written answers and with decodedLookup, a plain search that serves as the model. The last tests
 * go through loadMapTable, which reads the file from a folder and gives an empty table when it
 * can't.
 */
#include "save/MapTable.h"
#include "platform/MapsFile.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace grevmir;

using namespace std::string_literals;
using grevmir::MapTable;
using grevmir::Text;

namespace {

using Pairs = std::vector<std::pair<Text, Text>>;

// The filled entries, and a check that every entry behind them stayed empty.
Pairs filledPairs(const MapTable &table)
{
    Pairs pairs;
    for (std::size_t i = 0; i < table.filled; ++i)
        pairs.emplace_back(table.entries[i].mapId, table.entries[i].mapName);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return the pairs. The message counts entries from 1.
    for (std::size_t i = table.filled; i < MapTable::Capacity; ++i) {
        EXPECT_EQ(table.entries[i].mapId, U"") << "entry " << i + 1;
        EXPECT_EQ(table.entries[i].mapName, U"") << "entry " << i + 1;
    }
    return pairs;
}

struct ParseCase
{
    const char *what;
    std::string bytes;
    Pairs pairs;
};

// GoogleTest finds this overload through the namespace of ParseCase, so the two must stay
// together. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.what;
}

class MapParseTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(MapParseTest, SplitsFieldsIntoPairs)
{
    EXPECT_EQ(filledPairs(grevmir::parseMapTable(GetParam().bytes)), GetParam().pairs);
}

// A comma and a line end both finish a field, and fields pair up in the order they come: A, B, C
// and D on four lines give (A,B) and (C,D). Blank lines between pairs are skipped, but a comma
// promises a field, so "A," has an empty name and "A,,B,C" gives (A, empty) and (B,C). A quote
// opens a quoted field only at its start; inside it commas, blanks and line ends are text, and
// what follows the closing quote is dropped. The s suffix keeps the NULs in a literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapParseTest,
    testing::Values(
        ParseCase{"one pair per line",
                  "ABCDEF,Insel\r\nGHIJKL,Wueste\r\n",
                  {{U"ABCDEF", U"Insel"}, {U"GHIJKL", U"Wueste"}}},
        ParseCase{"inner blanks kept",
                  "ABCDEF,Die  grosse Insel\r\n",
                  {{U"ABCDEF", U"Die  grosse Insel"}}},
        ParseCase{"quoted comma kept, quotes lost",
                  "ABCDEF,\"Nord, Sued\"\r\n",
                  {{U"ABCDEF", U"Nord, Sued"}}},
        ParseCase{"quoted identifier", "\"AB,CD\",Karte\r\n", {{U"AB,CD", U"Karte"}}},
        ParseCase{
            "quoted field keeps its blanks", "\" AB \",\"  Name  \"\r\n", {{U" AB ", U"  Name  "}}},
        ParseCase{"quoted field over a line end",
                  "A,\"zwei\r\nZeilen\"\r\nB,C\r\n",
                  {{U"A", U"zwei\r\nZeilen"}, {U"B", U"C"}}},
        ParseCase{"text behind the closing quote ignored",
                  "A,\"Name\" Rest\r\nB,C\r\n",
                  {{U"A", U"Name"}, {U"B", U"C"}}},
        ParseCase{"unclosed quote runs to the end", "A,\"Nord, Sued", {{U"A", U"Nord, Sued"}}},
        ParseCase{"quote inside an unquoted field", "A,Sankt \"X\"\r\n", {{U"A", U"Sankt \"X\""}}},
        ParseCase{"leading blanks skipped", "  ABCDEF,\t Insel\r\n", {{U"ABCDEF", U"Insel"}}},
        ParseCase{"trailing blanks dropped", "ABCDEF \t,Insel  \r\n", {{U"ABCDEF", U"Insel"}}},
        ParseCase{"lone LF and lone CR end lines",
                  "A,B\nC,D\rE,F",
                  {{U"A", U"B"}, {U"C", U"D"}, {U"E", U"F"}}},
        ParseCase{"no line end at the end", "A,B", {{U"A", U"B"}}},
        ParseCase{"empty and blank lines between pairs",
                  "\r\nA,B\r\n\r\n   \r\n\t\r\nC,D\r\n\r\n",
                  {{U"A", U"B"}, {U"C", U"D"}}},
        ParseCase{"line end separates the fields of a pair",
                  "A\r\nB\r\nC\r\nD\r\n",
                  {{U"A", U"B"}, {U"C", U"D"}}},
        ParseCase{"empty field between commas", "A,,B,C\r\n", {{U"A", U""}, {U"B", U"C"}}},
        ParseCase{"comma before the line end", "A,\r\nB,C\r\n", {{U"A", U""}, {U"B", U"C"}}},
        ParseCase{"comma at the very end", "A,", {{U"A", U""}}},
        ParseCase{
            "last line only an identifier", "A,B\r\nLAST\r\n", {{U"A", U"B"}, {U"LAST", U""}}},
        ParseCase{"odd identifier without line end", "A,B\r\nLAST", {{U"A", U"B"}, {U"LAST", U""}}},
        ParseCase{"NUL bytes are ordinary characters", "A\0B,C\0\r\n"s, {{U"A\0B"s, U"C\0"s}}},
        ParseCase{"empty file", "", {}}, ParseCase{"blank lines only", "\r\n  \r\n\n", {}}));

// Pair n is "IDn,Karte n", counted from 1, so it lands in entry n - 1.
std::string manyPairs(int count)
{
    std::string bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "ID" + std::to_string(i) + ",Karte " + std::to_string(i) + "\r\n";
    return bytes;
}

TEST(MapTableTest, KeepsTheFirstHundredPairs)
{
    // One pair over the capacity: ID101 is dropped, and ID100 in entry 99 stays the last.
    const MapTable table = grevmir::parseMapTable(manyPairs(101));
    EXPECT_EQ(table.filled, 100u);
    EXPECT_EQ(table.entries[99].mapId, U"ID100");
    EXPECT_EQ(table.entries[99].mapName, U"Karte 100");
    EXPECT_EQ(grevmir::findMapName(table, U"ID101"), std::nullopt);
}

TEST(MapTableTest, FillsAllHundredEntries)
{
    const MapTable table = grevmir::parseMapTable(manyPairs(100));
    EXPECT_EQ(table.filled, 100u);
    EXPECT_EQ(grevmir::findMapName(table, U"ID1"), U"Karte 1");
    EXPECT_EQ(grevmir::findMapName(table, U"ID100"), U"Karte 100");
}

TEST(MapTableTest, IdentifierWithoutNameAfterHundredPairsIsNotRead)
{
    // An odd last identifier normally gets an entry with an empty name. Here the table is already
    // full, so ZUVIEL gets none.
    const MapTable table = grevmir::parseMapTable(manyPairs(100) + "ZUVIEL");
    EXPECT_EQ(table.filled, 100u);
    EXPECT_EQ(grevmir::findMapName(table, U"ZUVIEL"), std::nullopt);
}

struct LookupCase
{
    const char *what;
    Text id;
    // No value means that no entry matched; an empty Text is a match whose name is empty. The two
    // must not be confused.
    std::optional<Text> name;
};

void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << c.what;
}

class MapLookupTest : public testing::TestWithParam<LookupCase>
{
};

TEST_P(MapLookupTest, ComparesTheFullText)
{
    // The rows that carry a rule: DOPPEL appears twice so that the first can win, the quotes keep
    // the blank that ends BLANK, and ODDLST has neither comma nor name. ABC is the start of
    // ABCDEF, so a comparison by prefix would show.
    const MapTable table = grevmir::parseMapTable("ABCDEF,Insel\r\n"
                                                  "ABC,Kurz\r\n"
                                                  "DOPPEL,Erste\r\n"
                                                  "DOPPEL,Zweite\r\n"
                                                  "LEERNM,\r\n"
                                                  "\"BLANK \",Mit Blank\r\n"
                                                  "ODDLST");
    EXPECT_EQ(grevmir::findMapName(table, GetParam().id), GetParam().name);
}

// A match needs equal length as well as equal characters: ABC followed by three NULs is six
// characters long and doesn't find ABC, nor does ABCDE find ABCDEF. Case and trailing blanks count
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapLookupTest,
    testing::Values(LookupCase{"exact match", U"ABCDEF", U"Insel"},
                    LookupCase{"letter case differs", U"abcdef", std::nullopt},
                    LookupCase{"NUL padding is not the shorter id", U"ABC\0\0\0"s, std::nullopt},
                    LookupCase{"short id matches itself", U"ABC", U"Kurz"},
                    LookupCase{"duplicate gives the earlier", U"DOPPEL", U"Erste"},
                    LookupCase{"empty name is a result", U"LEERNM", U""},
                    LookupCase{"odd last identifier gives the empty name", U"ODDLST", U""},
                    LookupCase{"trailing blank matters", U"BLANK ", U"Mit Blank"},
                    LookupCase{"without the blank no match", U"BLANK", std::nullopt},
                    LookupCase{"unknown id", U"XYZXYZ", std::nullopt},
                    LookupCase{"prefix of an id", U"ABCDE", std::nullopt}));

// The lookup as it reads when every identifier is decoded before it is compared: all 100
// entries in file order, filled or not, the first match winning.
std::optional<Text> decodedLookup(const MapTable &table, const Text &id)
{
    // Running to Capacity and not to filled matters for the empty identifier: in a table with one
    // pair, entry 1 has an empty identifier and so answers with an empty name. Only a full table
    // can give no value for it.
    for (std::size_t i = 0; i < MapTable::Capacity; ++i) {
        const grevmir::MapEntry entry = table.entries[i];
        if (entry.mapId == id)
            return entry.mapName;
    }
    return std::nullopt;
}

// Builds characters from plain numbers, since a surrogate such as 0xD800 or a value past 0x10FFFF
// can't be written as a character escape in a literal.
Text oneChar(char32_t c)
{
    return Text(1, c);
}

struct FileLookupCase
{
    const char *what;
    std::string bytes;
    Text id;
    std::optional<Text> name;
};

void PrintTo(const FileLookupCase &c, std::ostream *os)
{
    *os << c.what;
}

// The encoding is chosen once per file. C3 9C alone is valid UTF-8 and reads as U+00DC, but the E4
// in a later row isn't, so the whole file turns 8-bit and the same bytes read as U+00C3 and
// U+0153. A byte-order mark fixes UTF-8, and damage then becomes U+FFFD: one for the cut E2 82,
// three for the encoded surrogate. AC, 8D and 8A differ from comma, CR and LF only in the top bit,
// so they must not be taken for separators. The list is a variable because two tests use it.
const std::vector<FileLookupCase> fileLookupCases = {
    {"8-bit identifier", "GR\xDCNE,Wiese\r\n", U"GR\u00DCNE", U"Wiese"},
    {"8-bit file reads UTF-8 bytes one by one", "GR\xC3\x9CNE,Wiese\r\nX,\xE4\r\n",
     U"GR\u00C3\u0153NE", U"Wiese"},
    {"8-bit file does not read UTF-8", "GR\xC3\x9CNE,Wiese\r\nX,\xE4\r\n", U"GR\u00DCNE",
     std::nullopt},
    {"UTF-8 identifier", "GR\xC3\x9CNE,Wiese\r\n", U"GR\u00DCNE", U"Wiese"},
    {"UTF-8 file does not read bytes one by one", "GR\xC3\x9CNE,Wiese\r\n", U"GR\u00C3\u0153NE",
     std::nullopt},
    {"UTF-8 identifier behind a byte-order mark",
     "\xEF\xBB\xBF"
     "GR\xC3\x9CNE,Wiese",
     U"GR\u00DCNE", U"Wiese"},
    {"byte-order mark is not part of the first identifier",
     "\xEF\xBB\xBF"
     "ABCDEF,Insel",
     U"ABCDEF", U"Insel"},
    {"byte-order mark is not a character of the first identifier",
     "\xEF\xBB\xBF"
     "ABCDEF,Insel",
     U"\uFEFFABCDEF", std::nullopt},
    {"damaged UTF-8 identifier reads with a replacement character",
     "\xEF\xBB\xBFGR\xFCNE,Kaputt\r\n", U"GR\uFFFDNE", U"Kaputt"},
    {"damaged byte before a written replacement character: the first wins",
     "\xEF\xBB\xBFGR\xFCNE,Kaputt\r\nGR\xEF\xBF\xBDNE,Heil\r\n", U"GR\uFFFDNE", U"Kaputt"},
    {"written replacement character before a damaged byte: the first wins",
     "\xEF\xBB\xBFGR\xEF\xBF\xBDNE,Heil\r\nGR\xFCNE,Kaputt\r\n", U"GR\uFFFDNE", U"Heil"},
    {"cut sequence is one replacement character",
     "\xEF\xBB\xBF"
     "AB\xE2\x82,Euro",
     U"AB\uFFFD", U"Euro"},
    {"cut sequence is not two replacement characters",
     "\xEF\xBB\xBF"
     "AB\xE2\x82,Euro",
     U"AB\uFFFD\uFFFD", std::nullopt},
    {"encoded surrogate is three replacement characters",
     "\xEF\xBB\xBF"
     "\xED\xA0\x80,Ersatz",
     U"\uFFFD\uFFFD\uFFFD", U"Ersatz"},
    {"surrogate never matches",
     "\xEF\xBB\xBF"
     "\xED\xA0\x80,Ersatz",
     oneChar(0xD800), std::nullopt},
    {"value past Unicode never matches",
     "\xEF\xBB\xBF"
     "\xF4\x90\x80\x80,Jenseits",
     oneChar(0x110000), std::nullopt},
    {"8-bit bytes that share a separator's low bits", "AB\xAC\x8D\x8A,Name\r\n",
     grevmir::fromCodePage("AB\xAC\x8D\x8A"), U"Name"},
    {"8-bit: the euro sign is byte 0x80", "\x80X,Euro\r\n", U"\u20ACX", U"Euro"},
    {"8-bit: U+0080 is no byte of the page", "\x80X,Euro\r\n", U"\u0080X", std::nullopt},
    {"8-bit: a byte the page leaves undefined keeps its value", "\x81X,Luecke\r\n", U"\u0081X",
     U"Luecke"},
    {"8-bit: a character outside the page never matches", "GR\xDCNE,Wiese\r\n", U"GR\u0168NE",
     std::nullopt},
    {"UTF-8 identifier past the first plane", "\xF0\x9F\x97\xBA,Karte\r\n", U"\U0001F5FA",
     U"Karte"},
    {"letter case of umlauts counts", "GR\xDCNE,Wiese\r\n", U"GR\u00FCNE", std::nullopt},
    {"NULs in the identifier count", "AB\0\0\0\0,Null\r\nAB,Kurz\r\n"s, U"AB\0\0\0\0"s, U"Null"},
    {"NULs are not dropped from the identifier", "AB\0\0\0\0,Null\r\nAB,Kurz\r\n"s, U"AB", U"Kurz"},
    {"blanks behind an unquoted identifier are not part of it", "PAD   ,Name\r\n", U"PAD   ",
     std::nullopt},
    {"unquoted identifier without its blanks", "PAD   ,Name\r\n", U"PAD", U"Name"},
    {"quoted identifier with a comma", "\"AB,CD\",Karte\r\n", U"AB,CD", U"Karte"},
    {"empty identifier in the file", ",Ohne\r\nA,B\r\n", U"", U"Ohne"},
    {"entries the file leaves empty give the empty identifier an empty name", "A,B\r\n", U"", U""},
    {"empty file: the empty identifier gets an empty name", "", U"", U""},
    {"empty file finds no identifier", "", U"ABCDEF", std::nullopt},
    {"full table has no empty entry", manyPairs(100), U"", std::nullopt},
    {"full table with an empty identifier", ",Leer\r\n" + manyPairs(99), U"", U"Leer"},
    {"pair past the hundredth is not reached", manyPairs(100) + "NEU,Spaet\r\n", U"NEU",
     std::nullopt},
    {"identifier of the hundredth pair", manyPairs(100) + "NEU,Spaet\r\n", U"ID100", U"Karte 100"},
};

class MapFileLookupTest : public testing::TestWithParam<FileLookupCase>
{
};

TEST_P(MapFileLookupTest, FindsWhatTheDecodedTableHolds)
{
    const MapTable table = grevmir::parseMapTable(GetParam().bytes);
    EXPECT_EQ(grevmir::findMapName(table, GetParam().id), GetParam().name);
    // Checks the model itself, since the next test relies on decodedLookup without a written
    // answer.
    EXPECT_EQ(decodedLookup(table, GetParam().id), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapFileLookupTest, testing::ValuesIn(fileLookupCases));

// Every identifier of the cases against every file of them: the lookup must answer as the
// decoded table does, whatever the file holds.
TEST(MapFileLookupTest, AnswersAsTheDecodedTableForEveryFileAndIdentifier)
{
    // Crosses every file with every identifier, so an identifier written for a UTF-8 file also
    // meets 8-bit files, full tables and empty ones. No expected name is needed, as both lookups
    // only have to agree.
    for (const FileLookupCase &file : fileLookupCases) {
        const MapTable table = grevmir::parseMapTable(file.bytes);
        for (const FileLookupCase &lookup : fileLookupCases)
            EXPECT_EQ(grevmir::findMapName(table, lookup.id), decodedLookup(table, lookup.id))
                << file.what << " / " << lookup.what;
    }
}

// A code page in which two bytes give the same character.
MapTable tableInDoubledEuroPage(const std::string &bytes)
{
    grevmir::CodePageTable page = grevmir::windows1252();
    // Byte 0x80 is the euro sign in Windows-1252 already, so 0x81 now gives the same character and
    // no single byte can stand for it in a search.
    page[0x81] = U'\u20AC';
    return grevmir::parseMapTable(bytes, page);
}

TEST(MapTableTest, ReadsInTheCodePageItWasGiven)
{
    // The page given is gone by the time of the lookup.
    const MapTable table = tableInDoubledEuroPage("\x81X,Erste \x81\r\n\x80X,Zweite\r\n");
    // Both rows decode to the same identifier and the first must win. Turning the euro sign back
    // into the byte 0x80 and searching for that would find Zweite.
    EXPECT_EQ(grevmir::findMapName(table, U"\u20ACX"), U"Erste \u20AC");
    EXPECT_EQ(decodedLookup(table, U"\u20ACX"), U"Erste \u20AC");
    EXPECT_EQ(grevmir::findMapName(table, U"\u0081X"), std::nullopt);
}

TEST(MapTableTest, EmptyTableFindsNoSixCharacterId)
{
    // Unused entries hold an empty identifier, not six NULs or blanks, so padding must not match
    // them.
    EXPECT_EQ(grevmir::findMapName(MapTable{}, U"ABC\0\0\0"s), std::nullopt);
    EXPECT_EQ(grevmir::findMapName(MapTable{}, U"      "), std::nullopt);
}

struct EncodingCase
{
    const char *what;
    std::string bytes;
    Text name;
};

void PrintTo(const EncodingCase &c, std::ostream *os)
{
    *os << c.what;
}

class MapEncodingTest : public testing::TestWithParam<EncodingCase>
{
};

TEST_P(MapEncodingTest, DecodesTheName)
{
    const MapTable table = grevmir::parseMapTable(GetParam().bytes);
    ASSERT_EQ(table.filled, 1u);
    EXPECT_EQ(table.entries[0].mapId, U"ABCDEF");
    EXPECT_EQ(table.entries[0].mapName, GetParam().name);
}

// Apart from the mark, only the names hold bytes above 0x7F, so the identifier reads alike in each
// encoding. A single E4 that isn't UTF-8 makes C3 BC in the same file read as two characters.
// After a byte-order mark there is no such fallback, and FC becomes U+FFFD.
INSTANTIATE_TEST_SUITE_P(Cases, MapEncodingTest,
                         testing::Values(EncodingCase{"UTF-8 with byte-order mark",
                                                      "\xEF\xBB\xBF"
                                                      "ABCDEF,Gr\xC3\xBCn \xE2\x82\xAC\r\n",
                                                      U"Gr\u00FCn \u20AC"},
                                         EncodingCase{"UTF-8 without byte-order mark",
                                                      "ABCDEF,Gr\xC3\xBCn\r\n", U"Gr\u00FCn"},
                                         EncodingCase{"byte-order mark on ASCII",
                                                      "\xEF\xBB\xBF"
                                                      "ABCDEF,Insel\r\n",
                                                      U"Insel"},
                                         EncodingCase{"8-bit text", "ABCDEF,Gr\xFCn\r\n",
                                                      grevmir::fromCodePage("Gr\xFCn")},
                                         EncodingCase{"8-bit bytes anywhere make it 8-bit",
                                                      "ABCDEF,Gr\xC3\xBCn \xE4\r\n",
                                                      grevmir::fromCodePage("Gr\xC3\xBCn \xE4")},
                                         EncodingCase{"damaged UTF-8 behind a byte-order mark",
                                                      "\xEF\xBB\xBF"
                                                      "ABCDEF,Gr\xFCn\r\n",
                                                      U"Gr\uFFFDn"}));

TEST(MapFileTest, LoadsMapsTxtFromTheProgramFolder)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Maps.txt", "ABCDEF,Insel\r\nGHIJKL,\"Nord, Sued\"\r\n"));
    const MapTable table = grevmir::loadMapTable(folder.path());
    EXPECT_EQ(filledPairs(table), (Pairs{{U"ABCDEF", U"Insel"}, {U"GHIJKL", U"Nord, Sued"}}));
}

TEST(MapFileTest, FolderWithTrailingSeparatorFindsTheSameFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Maps.txt", "ABCDEF,Insel\r\n"));
    // Appending an empty path adds a separator at the end and nothing else.
    const MapTable table = grevmir::loadMapTable(folder.path() / "");
    EXPECT_EQ(grevmir::findMapName(table, U"ABCDEF"), U"Insel");
}

TEST(MapFileTest, MissingFileGivesAnEmptyTable)
{
    TempFolder folder;
    // A missing file is no error to the caller: the result equals that of an empty file.
    const MapTable table = grevmir::loadMapTable(folder.path());
    EXPECT_EQ(filledPairs(table), Pairs{});
}

TEST(MapFileTest, FolderNamedMapsTxtGivesAnEmptyTable)
{
    TempFolder folder;
    // On POSIX systems a folder can be opened for reading and fails only at the read, so the
    // loader must handle a failure at that step too.
    std::filesystem::create_directory(folder.path() / "Maps.txt");
    const MapTable table = grevmir::loadMapTable(folder.path());
    EXPECT_EQ(filledPairs(table), Pairs{});
}

TEST(MapFileTest, ReadsAFileLargerThanOneChunk)
{
    TempFolder folder;
    // Long names push the hundredth pair far past the first read.
    std::string bytes;
    // Each row is over 500 bytes, so the file passes 50,000. A loader that stopped after a first
    // partial read would lose ID100.
    for (int i = 1; i <= 100; ++i)
        bytes +=
            "ID" + std::to_string(i) + "," + std::string(500, 'n') + std::to_string(i) + "\r\n";
    ASSERT_TRUE(folder.write("Maps.txt", bytes));
    const MapTable table = grevmir::loadMapTable(folder.path());
    EXPECT_EQ(table.filled, 100u);
    EXPECT_EQ(grevmir::findMapName(table, U"ID100"), Text(500, U'n') + U"100");
}

} // namespace
