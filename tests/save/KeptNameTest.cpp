// The name a kept-beside save gets: from the taken name's stem and the new save's round.

#include "save/KeptName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace grevmir;

namespace {

struct KeptCase
{
    const char *taken;
    std::optional<unsigned> round;
    unsigned attempt;
    const char *kept;
};

class KeptNameTest : public testing::TestWithParam<KeptCase>
{
};

TEST_P(KeptNameTest, NameComesFromTheStemAndTheRound)
{
    const KeptCase &c = GetParam();
    EXPECT_EQ(keptSaveName(c.taken, c.round, c.attempt), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeptNameTest,
    testing::Values(KeptCase{"Fehde.sav", 13, 1, "Fehde Runde 13.sav"},
                    KeptCase{"Fehde.sav", 13, 2, "Fehde Runde 13 (2).sav"},
                    // The old round in the name gives way to the new one.
                    KeptCase{"Fehde Runde 12.sav", 13, 1, "Fehde Runde 13.sav"},
                    KeptCase{"Fehde Runde 13 (2).sav", 13, 1, "Fehde Runde 13.sav"},
                    KeptCase{"Fehde Runde 13.sav", 13, 2, "Fehde Runde 13 (2).sav"},
                    // Only a whole " Runde K" at the end is a round.
                    KeptCase{"Die Runde.sav", 4, 1, "Die Runde Runde 4.sav"},
                    KeptCase{"Runde 3.sav", 4, 1, "Runde 3 Runde 4.sav"},
                    KeptCase{"Fehde Runde 3a.sav", 4, 1, "Fehde Runde 3a Runde 4.sav"},
                    KeptCase{"Fehde (a).sav", 4, 1, "Fehde (a) Runde 4.sav"},
                    KeptCase{"FEHDE.SAV", 0, 1, "FEHDE Runde 0.SAV"},
                    // A save too short to hold a round.
                    KeptCase{"Fehde.sav", std::nullopt, 1, "Fehde (2).sav"},
                    KeptCase{"Fehde.sav", std::nullopt, 2, "Fehde (3).sav"},
                    KeptCase{"Fehde (2).sav", std::nullopt, 1, "Fehde (2).sav"},
                    KeptCase{"Fehde Runde 5.sav", std::nullopt, 1, "Fehde Runde 5 (2).sav"}));

} // namespace
