/*
 * Checks the list of player names and mail addresses that is read from Spieler.txt.
 * parsePlayerAddresses turns the file's bytes into entries, keeping only lines with a name and a
 * usable address, and addressOf looks one up by a name as a save stores it. loadPlayerAddresses
 * adds the reading of the file, and gives no entries when there is nothing to read.
 */
#include "save/PlayerAddresses.h"
#include "platform/PlayersFile.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace {

using Entries = std::vector<PlayerAddress>;

struct AddressesCase
{
    const char *label;
    std::string bytes;
    Entries entries;
};

void PrintTo(const AddressesCase &c, std::ostream *os)
{
    *os << c.label;
}

class PlayerAddressesTest : public testing::TestWithParam<AddressesCase>
{
};

TEST_P(PlayerAddressesTest, KeepsTheUsablePairsInFileOrder)
{
    EXPECT_EQ(parsePlayerAddresses(GetParam().bytes).entries, GetParam().entries);
}

// The first two fields of a line are name and address, and further fields are ignored. A line is
// dropped when the name is empty or the address is empty, has no @, holds a blank or starts with a
// dash. Names are decoded from UTF-8 or Windows-1252, while an address keeps its bytes, as the C3
// A4 in the UTF-8 case shows.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayerAddressesTest,
    testing::Values(
        AddressesCase{"pairs",
                      "Hedda,hedda@example.org\r\nAlrik,alrik@example.net\n",
                      {{U"Hedda", "hedda@example.org"}, {U"Alrik", "alrik@example.net"}}},
        AddressesCase{
            "no line end at the end", "Hedda,hedda@example.org", {{U"Hedda", "hedda@example.org"}}},
        AddressesCase{"quotes keep a comma",
                      "\"Grau, Hedda\",hedda@example.org\n",
                      {{U"Grau, Hedda", "hedda@example.org"}}},
        AddressesCase{"blanks around the fields",
                      "  Hedda  ,  hedda@example.org  \n",
                      {{U"Hedda", "hedda@example.org"}}},
        // A name alone must not take the next line's name for its address.
        AddressesCase{"a name without an address",
                      "Hedda\nAlrik,alrik@example.net\n",
                      {{U"Alrik", "alrik@example.net"}}},
        AddressesCase{"an empty address",
                      "Hedda,\nAlrik,alrik@example.net\n",
                      {{U"Alrik", "alrik@example.net"}}},
        AddressesCase{"an address without @", "Hedda,hedda.example.org\n", {}},
        AddressesCase{"an address with a blank", "Hedda,\"hedda @example.org\"\n", {}},
        AddressesCase{"an address that a mail program takes for an option",
                      "Hedda,--attach=x@example.org\n",
                      {}},
        AddressesCase{"an empty name", ",hedda@example.org\n", {}},
        AddressesCase{"blank lines",
                      "\r\n\r\n  \nHedda,hedda@example.org\n\n",
                      {{U"Hedda", "hedda@example.org"}}},
        AddressesCase{"fields behind the address",
                      "Hedda,hedda@example.org,Notiz,mehr\nAlrik,"
                      "alrik@example.net\n",
                      {{U"Hedda", "hedda@example.org"}, {U"Alrik", "alrik@example.net"}}},
        AddressesCase{"UTF-8",
                      "B\xC3\xA4rbel,b\xC3\xA4rbel@example.org\n",
                      {{U"B\u00E4rbel", "b\xC3\xA4rbel@example.org"}}},
        AddressesCase{"UTF-8 behind a byte-order mark",
                      "\xEF\xBB\xBFHedda,hedda@example.org\n",
                      {{U"Hedda", "hedda@example.org"}}},
        AddressesCase{"Windows-1252",
                      "B\xE4rbel Kr\xF6ger,baerbel@example.org\n",
                      {{U"B\u00E4rbel Kr\u00F6ger", "baerbel@example.org"}}}));

TEST(PlayerAddressesTest, CountsAtMostAHundredPairs)
{
    std::string bytes;
    for (int i = 0; i < 150; ++i)
        bytes += "Spieler" + std::to_string(i) + ",s" + std::to_string(i) + "@example.org\n";
    const PlayerAddresses addresses = parsePlayerAddresses(bytes);
    ASSERT_EQ(addresses.entries.size(), PlayerAddresses::Capacity);
    // Numbering starts at 0, so the hundredth name kept is Spieler99, and Spieler100 to Spieler149
    // are dropped.
    EXPECT_EQ(addresses.entries.back().name, U"Spieler99");
}

TEST(PlayerAddressesTest, FindsAPlayerAsTheSaveHoldsTheName)
{
    const PlayerAddresses addresses =
        parsePlayerAddresses("Hedda Grauwei\xC3\x9F,hedda@example.org\nHedda,zweite@example.org\n"
                             "Hedda,dritte@example.org\n");
    // A save pads its names with NULs or blanks.
    EXPECT_EQ(addressOf(addresses, U"Hedda Grauwei\u00DF" + Text(6, U'\0')), "hedda@example.org");
    // Five letters and 15 blanks make the 20 characters of a name field in a save. The padding is
    // left out of the comparison, and of the two rows for Hedda the first wins.
    EXPECT_EQ(addressOf(addresses, U"Hedda" + Text(15, U' ')), "zweite@example.org");
    EXPECT_EQ(addressOf(addresses, U"hedda"), std::nullopt);
    EXPECT_EQ(addressOf(addresses, U"Hedda Grau"), std::nullopt);
    // Without its padding this is an empty name, and the parser keeps no entry with an empty name
    // that it could match.
    EXPECT_EQ(addressOf(addresses, Text(20, U'\0')), std::nullopt);
}

TEST(PlayersFileTest, LoadsSpielerTxtFromTheProgramFolder)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Spieler.txt", "Hedda,hedda@example.org\r\n"));
    EXPECT_EQ(addressOf(loadPlayerAddresses(folder.path()), U"Hedda"), "hedda@example.org");
}

TEST(PlayersFileTest, AMissingFileOrAFolderGivesNoAddresses)
{
    TempFolder folder;
    EXPECT_TRUE(loadPlayerAddresses(folder.path()).entries.empty());
    // From here the name exists but is a folder; the check before covers the case where nothing
    // has that name.
    std::filesystem::create_directory(folder.filePath("Spieler.txt"));
    EXPECT_TRUE(loadPlayerAddresses(folder.path()).entries.empty());
}

TEST(PlayersFileTest, ReadsNoMoreThanOneMebibyte)
{
    TempFolder folder;
    // The blanks and the line end take FileLimit - 1 bytes, so at most the H of the entry lies
    // within the limit. A loader that read on would find Hedda and fail the test.
    std::string bytes(PlayerAddresses::FileLimit - 2, ' ');
    bytes += "\nHedda,hedda@example.org\n";
    ASSERT_TRUE(folder.write("Spieler.txt", bytes));
    EXPECT_TRUE(loadPlayerAddresses(folder.path()).entries.empty());
}

} // namespace
