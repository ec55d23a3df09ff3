// The lines that zip prints for the window, read as the window reads them: only a whole line of
// zip's own counts, whatever another archiver prints.
#include "archiver/ArchiverReport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace grevmir;

namespace {

struct ReportCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    std::string line;
    ArchiverReport::Kind kind;
    std::uint64_t saves;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReportCase.
void PrintTo(const ReportCase &report, std::ostream *out)
{
    *out << report.name;
}

class ArchiverReportTest : public ::testing::TestWithParam<ReportCase>
{
};

TEST_P(ArchiverReportTest, ReadsOnlyZipsOwnLines)
{
    const ArchiverReport::Line line = ArchiverReport::read(GetParam().line);
    EXPECT_EQ(line.kind, GetParam().kind);
    // A refused line must come with 0 saves, so only the kind tells it from a true count of 0.
    EXPECT_EQ(line.saves, GetParam().saves);
}

using Kind = ArchiverReport::Kind;

// The first cases read back what savesLine and waitingLine build, so writer and reader cannot
// drift apart. The literal ones pin the exact wording. The largest 64-bit number is
// 18446744073709551615; TooManyDigits is one more and would wrap to 0, so its kind Other shows
// that the reader refuses it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ArchiverReportTest,
    ::testing::Values(
        ReportCase{"Saves", ArchiverReport::savesLine(3), Kind::Saves, 3},
        ReportCase{"NoSaves", ArchiverReport::savesLine(0), Kind::Saves, 0},
        ReportCase{"Waiting", ArchiverReport::waitingLine(), Kind::Waiting, 0},
        // A Windows program's line end in text mode.
        ReportCase{"SavesBeforeCarriageReturn", ArchiverReport::savesLine(12) + "\r", Kind::Saves,
                   12},
        ReportCase{"MostSaves", "grevmir-zip: saves 9999999999999999999", Kind::Saves,
                   9999999999999999999u},
        ReportCase{"TooManyDigits", "grevmir-zip: saves 18446744073709551616", Kind::Other, 0},
        ReportCase{"LeadingZero", "grevmir-zip: saves 03", Kind::Other, 0},
        ReportCase{"NoNumber", "grevmir-zip: saves ", Kind::Other, 0},
        ReportCase{"Sign", "grevmir-zip: saves -3", Kind::Other, 0},
        ReportCase{"MoreAfterTheCount", "grevmir-zip: saves 3 (deflated 0%)", Kind::Other, 0},
        ReportCase{"MoreAfterWaiting", "grevmir-zip: waiting for Runde.sav", Kind::Other, 0},
        ReportCase{"IndentedLikeChatter", "  grevmir-zip: saves 3", Kind::Other, 0},
        ReportCase{"OtherArchiversChatter", "  adding: Runde.sav (deflated 0%)", Kind::Other, 0},
        ReportCase{"Empty", "", Kind::Other, 0}),
    [](const ::testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.name); });

} // namespace
