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

grevmir::UnpackedSave written(const std::string &entry)
{
    return {entry, fs::path(std::u8string(entry.begin(), entry.end())), {}};
}

grevmir::UnpackedSave refused(const std::string &entry, std::error_code error)
{
    return {entry, {}, error};
}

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

struct ReportCase
{
    const char *what;
    UnpackResult result;
};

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
    const UnpackResult result{std::make_error_code(std::io_errc::stream), {}};
    const std::optional<UnpackResult> read = UnpackReport::read(UnpackReport::write(result));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->error, std::make_error_code(std::errc::io_error));
}

TEST(UnpackReportTest, AReportCutShortOrGarbledIsNone)
{
    using namespace std::string_literals;
    for (const std::string &bytes :
         {""s, "unpack 2"s, "\0Eins.sav\0"s, "\0Eins.sav\0\0Zwei"s, "unpack\0"s, "unpack x\0"s,
          "unpack 0\0"s, "unpack 2x\0"s, "fremd 2\0"s, "\0Eins.sav\0system\0"s})
        EXPECT_FALSE(UnpackReport::read(bytes)) << testing::PrintToString(bytes);
}

TEST(UnpackReportReaderTest, EachSaveCountsAsSoonAsItsRecordIsWhole)
{
    const UnpackResult result{{},
                              {written("Eins.sav"),
                               refused("Zwei.sav", make_error_code(UnpackError::UnsafeName)),
                               written("Drei.sav")}};
    const std::string bytes = UnpackReport::write(result);
    // Fed a byte at a time: the header, then one save at each record's last byte.
    UnpackReport::Reader reader;
    std::vector<std::size_t> savesAtEachFieldEnd;
    std::vector<bool> headerAtEachFieldEnd;
    for (const char byte : bytes) {
        ASSERT_TRUE(reader.feed(std::string_view(&byte, 1)));
        if (byte == '\0') {
            savesAtEachFieldEnd.push_back(reader.saves().size());
            headerAtEachFieldEnd.push_back(reader.hasHeader());
        }
    }
    EXPECT_EQ(savesAtEachFieldEnd, (std::vector<std::size_t>{0, 0, 0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(headerAtEachFieldEnd,
              (std::vector<bool>{false, true, true, true, true, true, true, true}));
    EXPECT_TRUE(reader.complete());
    EXPECT_EQ(reader.total(), 3u);
    expectSame(UnpackResult{reader.archiveError(), reader.saves()}, result);
}

TEST(UnpackReportReaderTest, HeaderComesBeforeTheSavesAndAnArchiveErrorCompletesIt)
{
    using namespace std::string_literals;
    UnpackReport::Reader reader;
    ASSERT_TRUE(reader.feed("\0"
                            "2\0Eins.sav"s));
    EXPECT_TRUE(reader.hasHeader());
    EXPECT_EQ(reader.total(), 2u);
    EXPECT_TRUE(reader.saves().empty());
    EXPECT_FALSE(reader.complete());

    UnpackReport::Reader refused;
    ASSERT_TRUE(
        refused.feed(UnpackReport::write({make_error_code(UnpackError::NotAnArchive), {}})));
    EXPECT_TRUE(refused.complete());
    EXPECT_EQ(refused.archiveError(), make_error_code(UnpackError::NotAnArchive));
}

TEST(UnpackReportReaderTest, BytesThatAreNoReportStayRefused)
{
    using namespace std::string_literals;
    for (const std::string &bytes : {"\0zwei\0"s, "\0-1\0"s,
                                     "\0"
                                     "1001\0"s,
                                     "\0"
                                     "1\0Eins.sav\0\0Zwei.sav\0\0"s,
                                     "\0"
                                     "1\0Eins.sav\0fremd 2\0"s,
                                     "unpack 3\0"
                                     "1\0"s}) {
        UnpackReport::Reader reader;
        EXPECT_FALSE(reader.feed(bytes)) << testing::PrintToString(bytes);
        EXPECT_FALSE(reader.feed("\0"s)) << testing::PrintToString(bytes);
    }
}
