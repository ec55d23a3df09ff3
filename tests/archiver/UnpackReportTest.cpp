// The report grevmir-unpack hands the window: every result of the unpacking comes back as it
// was, error categories and entry names of any bytes included, and a report cut short or
// garbled is no report.

#include "UnpackReport.h"
#include "UnpackError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace fs = std::filesystem;
using grevmir::UnpackError;
using grevmir::UnpackReport;
using grevmir::UnpackResult;

namespace {

// Builds the record of an entry that was written, with a zero error. The name goes through
// u8string because a path made from plain char would be read in the ANSI code page on Windows.
grevmir::UnpackedSave written(const std::string &entry)
{
    return {entry, fs::path(std::u8string(entry.begin(), entry.end())), {}};
}

// A refused entry carries no name, so the comparison also shows that an empty name comes back
// empty.
grevmir::UnpackedSave refused(const std::string &entry, std::error_code error)
{
    return {entry, {}, error};
}

void expectSame(const UnpackResult &got, const UnpackResult &wanted)
{
    // Equal error codes need the same category as well as the same number, so a system error 5
    // that came back as generic 5 would fail here.
    EXPECT_EQ(got.error, wanted.error);
    // Stops before the loop indexes past the end of a shorter list. It leaves only this function,
    // not the test that called it.
    ASSERT_EQ(got.saves.size(), wanted.saves.size());
    for (std::size_t i = 0; i < wanted.saves.size(); ++i) {
        EXPECT_EQ(got.saves[i].entry, wanted.saves[i].entry) << i;
        EXPECT_EQ(got.saves[i].name, wanted.saves[i].name) << i;
        EXPECT_EQ(got.saves[i].error, wanted.saves[i].error) << i;
    }
}

struct ReportCase
{
    const char *what;
    UnpackResult result;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReportCase.
void PrintTo(const ReportCase &report, std::ostream *out)
{
    *out << report.what;
}

class UnpackReportRoundTrip : public testing::TestWithParam<ReportCase>
{
};

} // namespace

TEST_P(UnpackReportRoundTrip, GivesBackWhatTheUnpackingReturned)
{
    const UnpackResult &result = GetParam().result;
    const std::optional<UnpackResult> read = UnpackReport::read(UnpackReport::write(result));
    ASSERT_TRUE(read);
    expectSame(*read, result);
}

// The text in what becomes part of the test's name, so each must be unique and made of characters
// that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnpackReportRoundTrip,
    testing::Values(
        ReportCase{"EmptyArchive", {}},
        ReportCase{"TooManyEntries", {make_error_code(UnpackError::TooManyEntries), {}}},
        ReportCase{"NoSuchArchive",
                   {std::make_error_code(std::errc::no_such_file_or_directory), {}}},
        ReportCase{"SystemError", {std::error_code(5, std::system_category()), {}}},
        ReportCase{"SavesOfEveryFate",
                   {{},
                    {written("Eins.sav"), written("Müller.sav"),
                     refused("../Runde.sav", make_error_code(UnpackError::UnsafeName)),
                     refused("Zeile\nzwei\x1a.sav", make_error_code(UnpackError::UnsafeName)),
                     refused("\xE4.sav", make_error_code(UnpackError::EntryUnreadable)),
                     refused("Schon.sav", std::make_error_code(std::errc::file_exists)),
                     refused("Groß.sav", std::make_error_code(std::errc::file_too_large)),
                     refused("Voll.sav", std::error_code(28, std::system_category()))}}}),
    [](const testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.what); });

TEST(UnpackReportTest, AnErrorOfAnotherKindStaysAFailure)
{
    // The iostream category occurs in none of the round-trip cases. Its code need not come back as
    // it was, but must still read as an error: the generic io_error.
    const UnpackResult result{std::make_error_code(std::io_errc::stream), {}};
    const std::optional<UnpackResult> read = UnpackReport::read(UnpackReport::write(result));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->error, std::make_error_code(std::errc::io_error));
}

TEST(UnpackReportTest, AReportCutShortOrGarbledIsNone)
{
    using namespace std::string_literals;
    // The s suffix keeps the NULs inside the literals; without it "\0Eins.sav\0" would be an empty
    // string. As empty bytes are no report, the result of an empty archive has to be written as at
    // least one byte.
    for (const std::string &bytes :
         {""s, "unpack 2"s, "\0Eins.sav\0"s, "\0Eins.sav\0\0Zwei"s, "unpack\0"s, "unpack x\0"s,
          "unpack 0\0"s, "unpack 2x\0"s, "fremd 2\0"s, "\0Eins.sav\0system\0"s})
        EXPECT_FALSE(UnpackReport::read(bytes)) << testing::PrintToString(bytes);
}
