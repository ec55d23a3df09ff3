// The report grevmir-unpack hands the window: every result of the unpacking comes back as it
// was, error categories and entry names of any bytes included, and a report cut short or
// garbled is no report.

#include "archiver/UnpackReport.h"
#include "archiver/UnpackError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace grevmir;

namespace fs = std::filesystem;
using grevmir::UnpackError;
using grevmir::UnpackReport;
using grevmir::UnpackResult;

namespace {

// The expected result for a save that was written. Going through std::u8string makes the path read
// the entry's bytes as UTF-8 on every system, not in the system's narrow encoding.
grevmir::UnpackedSave written(const std::string &entry)
{
    return {entry, fs::path(std::u8string(entry.begin(), entry.end())), {}};
}

// A refused save has no file name, only the name of its entry and the error.
grevmir::UnpackedSave refused(const std::string &entry, std::error_code error)
{
    return {entry, {}, error};
}

// Error codes are compared by value and category, so the same number in another category counts as
// a difference. The ASSERT on the size keeps the loop from indexing past a shorter list; it leaves
// only this helper, not the calling test.
void expectSame(const UnpackResult &got, const UnpackResult &wanted)
{
    EXPECT_EQ(got.error, wanted.error);
    ASSERT_EQ(got.saves.size(), wanted.saves.size());
    for (std::size_t i = 0; i < wanted.saves.size(); ++i) {
        EXPECT_EQ(got.saves[i].entry, wanted.saves[i].entry) << i;
        EXPECT_EQ(got.saves[i].name, wanted.saves[i].name) << i;
        EXPECT_EQ(got.saves[i].error, wanted.saves[i].error) << i;
    }
}

// The text in what also becomes part of the test's name, so it must be unique among the cases and
// hold only letters and digits.
struct ReportCase
{
    const char *what;
    UnpackResult result;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same one as
// ReportCase. Without it a failing case would be printed as raw bytes.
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
    // Writes and reads in one step, so the test holds the two sides to each other and not to a
    // fixed text of the report.
    const UnpackResult &result = GetParam().result;
    const std::optional<UnpackResult> read = UnpackReport::read(UnpackReport::write(result));
    ASSERT_TRUE(read);
    expectSame(*read, result);
}

// The cases cover no error, the unpacker's own category, the generic one and the system's. The
// entry names include a line break, a control character and a byte that is not valid UTF-8, so the
// report may not split at lines or convert names.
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

// A category the report does not carry, here that of the streams, comes back as the generic
// io_error. The exact code is lost, but the failure does not turn into success.
TEST(UnpackReportTest, AnErrorOfAnotherKindStaysAFailure)
{
    const UnpackResult result{std::make_error_code(std::io_errc::stream), {}};
    const std::optional<UnpackResult> read = UnpackReport::read(UnpackReport::write(result));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->error, std::make_error_code(std::errc::io_error));
}

TEST(UnpackReportTest, AReportCutShortOrGarbledIsNone)
{
    using namespace std::string_literals;
    // The s suffix keeps the null bytes, at which a plain literal would end. An octal escape takes
    // at most three digits, so "\0001" is a null byte followed by the character 1. The list has
    // missing ends, counts that are no number or exceed 1000, more or fewer saves than announced,
    // error fields without a proper number or with an unknown category, and a failed archive that
    // still lists a save.
    for (const std::string &bytes :
         {""s, "unpack 2"s, "\0"s, "\0\0"s, "\0x\0"s, "\0-1\0"s, "\0+1\0"s, "\0001001\0"s,
          "\0001\0Eins.sav\0"s, "\0001\0Eins.sav\0\0Zwei\0\0"s, "\0000\0Eins.sav\0\0"s,
          "unpack\0000\0"s, "unpack x\0000\0"s, "unpack 0\0000\0"s, "unpack 2x\0000\0"s,
          "fremd 2\0000\0"s, "\0001\0Eins.sav\0system\0"s, "unpack 2\0001\0Eins.sav\0\0"s})
        EXPECT_FALSE(UnpackReport::read(bytes)) << testing::PrintToString(bytes);
}

// The window reads the report as the unpacker writes it, in whatever pieces the pipe gives.
TEST(UnpackReportTest, TheReaderTakesTheReportInPiecesOfAnySize)
{
    const UnpackResult result{{},
                              {written("Eins.sav"), written("M\xC3\xBCller.sav"),
                               refused("CON.sav", make_error_code(UnpackError::ReservedName)),
                               refused("Zwei.sav", make_error_code(UnpackError::Cancelled))}};
    const std::string header = UnpackReport::header({}, result.saves.size());
    const std::string bytes = UnpackReport::write(result);
    // The whole report starts with exactly this header, so its length tells below from which byte
    // on the reader must know it.
    ASSERT_EQ(bytes.substr(0, header.size()), header);
    // Pieces of one byte cut inside every longer field, even between the two bytes of the ü; the
    // largest size hands over the report in one call.
    for (const std::size_t piece : {1, 2, 3, 5, 7, 11, 64, 1000}) {
        SCOPED_TRACE(piece);
        UnpackReport::Reader reader;
        std::size_t savesBefore = 0;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            // Checked before each piece: as long as a byte is missing, the report may not count as
            // complete.
            EXPECT_FALSE(reader.complete());
            ASSERT_TRUE(reader.feed(std::string_view(bytes).substr(at, piece)));
            // The last piece can be shorter than the others, so the sum is capped at the report's
            // length.
            const std::size_t fed = std::min(bytes.size(), at + piece);
            EXPECT_EQ(reader.hasHeader(), fed >= header.size());
            // Saves become readable while the report is still coming in, and none that was given
            // is taken back.
            EXPECT_GE(reader.saves().size(), savesBefore);
            savesBefore = reader.saves().size();
        }
        EXPECT_TRUE(reader.complete());
        EXPECT_EQ(reader.total(), 4u);
        expectSame(UnpackResult{reader.archiveError(), reader.saves()}, result);
        // Nothing may follow the last save.
        EXPECT_FALSE(reader.feed(std::string("x\0", 2)));
        // complete() turns false again after surplus bytes, so it speaks only for what has been
        // fed so far.
        EXPECT_FALSE(reader.complete());
    }
}

TEST(UnpackReportTest, TheReaderKnowsTheArchivesFailureFromTheHeaderAlone)
{
    UnpackReport::Reader reader;
    // With a count of 0 the header is the entire report, so the reader is complete at once.
    ASSERT_TRUE(reader.feed(UnpackReport::header(UnpackError::TooManyEntries, 0)));
    EXPECT_TRUE(reader.hasHeader());
    EXPECT_TRUE(reader.complete());
    EXPECT_EQ(reader.archiveError(), UnpackError::TooManyEntries);
    EXPECT_TRUE(reader.saves().empty());
}

TEST(UnpackReportTest, TheReaderStopsAtTheFirstMalformedField)
{
    UnpackReport::Reader reader;
    EXPECT_TRUE(reader.feed(UnpackReport::header({}, 2)));
    EXPECT_TRUE(reader.feed(UnpackReport::record(written("Eins.sav"))));
    // The length is given because the text holds null bytes: 8 for the name, 1, 7 for "fremd 1"
    // and 1 make 17.
    EXPECT_FALSE(reader.feed(std::string("Zwei.sav\0fremd 1\0", 17)));
    // This record is well formed, yet refused: after one bad field the reader takes nothing more.
    // The save read before it stays available.
    EXPECT_FALSE(reader.feed(UnpackReport::record(written("Drei.sav"))));
    EXPECT_EQ(reader.saves().size(), 1u);
    EXPECT_FALSE(reader.complete());
}
