/*
 * Checks how fromUtf8OrCodePage turns the raw bytes of a file name into readable Text: valid UTF-8
 * sequences become one character each, and bytes outside them go through Windows-1252 one at a
 * time.
 */
#include "save/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace grevmir;

namespace {

struct NameCase
{
    const char *label;
    std::string bytes;
    grevmir::Text shown;
};

class FileNameTextTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(FileNameTextTest, ShowsTheNameReadably)
{
    EXPECT_EQ(grevmir::fromUtf8OrCodePage(GetParam().bytes), GetParam().shown);
}

// In the cut case E2 82 lacks its third byte, so each byte is decoded alone, giving U+00E2 and
// U+201A. The overlong C0 AF and the surrogate ED A0 80 fall back the same way.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTextTest,
    testing::Values(NameCase{"Ascii", "Runde 1.sav", U"Runde 1.sav"},
                    NameCase{"Utf8", "M\xC3\xBCller.sav", U"M\u00FCller.sav"},
                    NameCase{"Windows1252", "M\xFCller.sav", U"M\u00FCller.sav"},
                    NameCase{"Windows1252Euro", "\x80 Gold.sav", U"\u20AC Gold.sav"},
                    // Each part is read as what it is: UTF-8 where it is, the code page where not.
                    NameCase{"Mixed", "\xC3\xA4-\xE4.sav", U"\u00E4-\u00E4.sav"},
                    NameCase{"CutSequenceAtEnd", "x\xE2\x82", U"x\u00E2\u201A"},
                    NameCase{"Overlong", "\xC0\xAF.sav", U"\u00C0\u00AF.sav"},
                    NameCase{"Surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
                    NameCase{"FourBytes", "\xF0\x9F\x8E\xB2.sav", U"\U0001F3B2.sav"}),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
