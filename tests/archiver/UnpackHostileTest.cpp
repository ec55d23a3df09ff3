// Unpacking archives that a hostile sender's own tool wrote byte by byte: names that Windows
// cannot hold or that hide a NUL, directory entries that share one stored entry's bytes (the
// archives that unpack a few kilobytes into gigabytes), an archive that writes more than one
// archive may, and an unpacking that is stopped.

#include "archiver/UnpackError.h"
#include "archiver/UnpackSaves.h"
#include "fixtures/TempFolder.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;
using grevmir::UnpackError;

namespace {

using Outcomes = std::vector<std::pair<std::string, std::error_code>>;

Outcomes outcomes(const std::vector<grevmir::UnpackedSave> &saves)
{
    Outcomes list;
    for (const grevmir::UnpackedSave &save : saves) {
        const bool taken = save.error == std::errc::file_exists;
        list.emplace_back(save.entry,
                          taken ? std::make_error_code(std::errc::file_exists) : save.error);
    }
    return list;
}

fs::path fromUtf8(const std::string &name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

class UnpackHostileTest : public testing::Test
{
protected:
    void SetUp() override { fs::create_directories(m_target); }

    fs::path archiveOf(const TestZip &zip)
    {
        const fs::path archive = m_root.path() / ("Post " + std::to_string(++m_archives) + ".zip");
        std::ofstream(archive, std::ios::binary) << zip.bytes();
        return archive;
    }

    // The files the unpacking left in the target, with their sizes: temporary files show too.
    std::map<fs::path, std::uintmax_t> files() const
    {
        std::map<fs::path, std::uintmax_t> found;
        for (const auto &entry : fs::directory_iterator(m_target))
            found[entry.path().filename()] = entry.is_regular_file() ? entry.file_size() : 0;
        return found;
    }

    TempFolder m_root;
    const fs::path m_target = m_root.path() / "Ziel";
    int m_archives = 0;
};

struct NameCase
{
    const char *what;
    std::string name;
    bool utf8;
    // The name in the report; none when the entry is no save and stays in the archive.
    std::optional<std::string> reported;
    std::error_code error;
};

void PrintTo(const NameCase &name, std::ostream *out)
{
    *out << name.what;
}

class UnpackNameTest : public UnpackHostileTest, public testing::WithParamInterface<NameCase>
{
};

TEST_P(UnpackNameTest, RefusesANameThatWindowsCannotHoldWithItsReason)
{
    const NameCase &name = GetParam();
    TestZip zip;
    zip.add({name.name, "Inhalt", true, name.utf8});
    zip.add({"gut.sav", "Inhalt gut"});

    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(zip), m_target);

    EXPECT_FALSE(result.error);
    Outcomes expected;
    if (name.reported)
        expected.emplace_back(*name.reported, name.error);
    expected.emplace_back("gut.sav", std::error_code());
    EXPECT_EQ(outcomes(result.saves), expected);
    EXPECT_EQ(files(), (std::map<fs::path, std::uintmax_t>{{"gut.sav", 10}}));
}

NameCase refused(const char *what, const std::string &name, UnpackError error)
{
    return {what, name, true, name, make_error_code(error)};
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Names, UnpackNameTest,
    testing::Values(
        refused("DeviceWithBlank", "CON .sav", UnpackError::ReservedName),
        refused("DeviceWithTwoBlanks", "NUL  .sav", UnpackError::ReservedName),
        refused("ConsoleInput", "CONIN$.sav", UnpackError::ReservedName),
        refused("ConsoleOutput", "conout$.Runde.sav", UnpackError::ReservedName),
        refused("PortZero", "COM0.sav", UnpackError::ReservedName),
        refused("PortSuperscript", "COM\xC2\xB9.sav", UnpackError::ReservedName),
        refused("PrinterSuperscript", "lpt\xC2\xB3.sav", UnpackError::ReservedName),
        refused("DeviceBlankAndMore", "AUX .x.sav", UnpackError::ReservedName),
        refused("Question", "Runde?.sav", UnpackError::ForbiddenCharacter),
        refused("Star", "Runde*.sav", UnpackError::ForbiddenCharacter),
        refused("Less", "Runde<1.sav", UnpackError::ForbiddenCharacter),
        refused("Greater", "Runde>1.sav", UnpackError::ForbiddenCharacter),
        refused("Bar", "Runde|1.sav", UnpackError::ForbiddenCharacter),
        refused("Quote", "\"Runde\".sav", UnpackError::ForbiddenCharacter),
        refused("Tab", "Runde\t1.sav", UnpackError::ForbiddenCharacter),
        // libzip takes a name with other control characters for the DOS code page's symbols.
        refused("CarriageReturn", "Runde\r1.sav", UnpackError::ForbiddenCharacter),
        refused("Delete", "Runde\x7F.sav", UnpackError::ForbiddenCharacter),
        refused("Traversal", "../Runde.sav", UnpackError::UnsafeName),
        refused("Backslash", "..\\Runde.sav", UnpackError::UnsafeName),
        refused("Drive", "C:Runde.sav", UnpackError::UnsafeName),
        NameCase{"NulInUnflaggedName", "evil2.txt\0.sav"s, false, "evil2.txt\xE2\x90\x80.sav",
                 make_error_code(UnpackError::ForbiddenCharacter)},
        NameCase{"NulInUnflaggedNameOfCodePage", "M\xFC\0.sav"s, false, "M\xC3\xBC\xE2\x90\x80.sav",
                 make_error_code(UnpackError::ForbiddenCharacter)},
        NameCase{"NulInFlaggedName", "Runde 1\0.sav"s, true, "Runde 1\xE2\x90\x80.sav",
                 make_error_code(UnpackError::ForbiddenCharacter)},
        // libzip hands this one over as "Runde.sav": it is no save and stays in the archive.
        NameCase{"NulBeforeOtherExtension", "Runde.sav\0.txt"s, false, std::nullopt, {}},
        // Names that end in a dot or a blank do not end in ".sav": no saves either.
        NameCase{"TrailingDot", "Runde.sav.", true, std::nullopt, {}},
        NameCase{"TrailingBlank", "Runde.sav ", true, std::nullopt, {}}),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.what); });

// The two archives of a few dozen kilobytes whose directory entries all point at one stored
// entry of 64 MiB: unpacked entry by entry they would write 64 GiB and 1 GiB.
class UnpackBombTest : public UnpackHostileTest, public testing::WithParamInterface<int>
{
};

TEST_P(UnpackBombTest, WritesTheSharedDataOnceAndRefusesTheOtherEntries)
{
    const int entries = GetParam();
    TestZip zip;
    const std::uint64_t stored = zip.addZeros("Runde 1.sav", grevmir::MaxSaveBytes);
    for (int n = 2; n <= entries; ++n)
        zip.point("Runde " + std::to_string(n) + ".sav", stored);
    const fs::path archive = archiveOf(zip);
    RecordProperty("archive_bytes", std::to_string(fs::file_size(archive)));

    const auto start = std::chrono::steady_clock::now();
    const grevmir::UnpackResult result = grevmir::unpackSaves(archive, m_target);
    const auto took = std::chrono::steady_clock::now() - start;
    RecordProperty(
        "milliseconds",
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

    EXPECT_FALSE(result.error);
    Outcomes expected = {{"Runde 1.sav", {}}};
    for (int n = 2; n <= entries; ++n)
        expected.emplace_back("Runde " + std::to_string(n) + ".sav", UnpackError::SharedData);
    EXPECT_EQ(outcomes(result.saves), expected);
    EXPECT_EQ(files(),
              (std::map<fs::path, std::uintmax_t>{{"Runde 1.sav", grevmir::MaxSaveBytes}}));
}

INSTANTIATE_TEST_SUITE_P(Bombs, UnpackBombTest, testing::Values(16, 1000));

// Entries whose stored bytes lie inside another entry's: the one first in the directory keeps
// them, whichever lies inside the other.
TEST_F(UnpackHostileTest, RefusesAnEntryWhoseDataLiesInsideAnEarlierOne)
{
    TestZip inner;
    inner.add({"innen.sav", "Inhalt innen", false});
    for (const bool innerFirst : {false, true}) {
        SCOPED_TRACE(innerFirst);
        const fs::path target = m_target / (innerFirst ? "b" : "a");
        fs::create_directories(target);
        TestZip zip;
        zip.add({"davor.sav", "Inhalt davor"});
        if (innerFirst) {
            // The outer entry's local header begins where "davor.sav" ends.
            const std::uint64_t at =
                zip.storedBytes().size() + 30 + std::string("aussen.sav").size();
            zip.pointInto(inner, "innen.sav", at);
            zip.add({"aussen.sav", inner.storedBytes(), false});
        } else {
            const std::uint64_t outer = zip.add({"aussen.sav", inner.storedBytes(), false});
            zip.pointInto(inner, "innen.sav", outer + 30 + std::string("aussen.sav").size());
        }

        const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(zip), target);

        EXPECT_FALSE(result.error);
        const std::error_code shared = UnpackError::SharedData;
        EXPECT_EQ(outcomes(result.saves),
                  innerFirst
                      ? (Outcomes{{"davor.sav", {}}, {"innen.sav", {}}, {"aussen.sav", shared}})
                      : (Outcomes{{"davor.sav", {}}, {"aussen.sav", {}}, {"innen.sav", shared}}));
    }
}

// An archive too large to be read whole is unpacked from its file, by the same rules.
TEST_F(UnpackHostileTest, UnpacksALargeArchiveFromItsFileByTheSameRules)
{
    TestZip zip;
    const std::string large(17 << 20, 'x');
    const std::uint64_t stored = zip.add({"gross.sav", large, false});
    zip.point("kopie.sav", stored);
    zip.add({"klein.sav", "Inhalt klein"});
    const fs::path archive = archiveOf(zip);
    ASSERT_GT(fs::file_size(archive), 16u << 20);

    const grevmir::UnpackResult result = grevmir::unpackSaves(archive, m_target);

    EXPECT_FALSE(result.error);
    EXPECT_EQ(
        outcomes(result.saves),
        (Outcomes{{"gross.sav", {}}, {"kopie.sav", UnpackError::SharedData}, {"klein.sav", {}}}));
    EXPECT_EQ(files(),
              (std::map<fs::path, std::uintmax_t>{{"gross.sav", large.size()}, {"klein.sav", 12}}));
}

// The limit counts the bytes as they are written, not what the headers claim.
TEST_F(UnpackHostileTest, RefusesEveryEntryThatWouldTakeTheArchivePastItsByteLimit)
{
    TestZip zip;
    zip.add({"a.sav", std::string(600, 'a')});
    zip.add({"b.sav", std::string(600, 'b')});
    zip.add({"c.sav", std::string(300, 'c')});
    zip.add({"klein.sav", std::string(200, 'k'), true, true, 10});
    zip.add({"d.sav", std::string(100, 'd')});
    grevmir::UnpackProgress progress;
    progress.byteLimit = 1000;

    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(zip), m_target, progress);

    const std::error_code tooLarge = UnpackError::ArchiveTooLarge;
    EXPECT_EQ(outcomes(result.saves), (Outcomes{{"a.sav", {}},
                                                {"b.sav", tooLarge},
                                                {"c.sav", {}},
                                                {"klein.sav", tooLarge},
                                                {"d.sav", {}}}));
    EXPECT_EQ(files(),
              (std::map<fs::path, std::uintmax_t>{{"a.sav", 600}, {"c.sav", 300}, {"d.sav", 100}}));
}

TEST_F(UnpackHostileTest, WritesThroughNamedTemporaryFilesAndLeavesNoneBehind)
{
    std::ofstream(m_target / "schon.sav", std::ios::binary) << "alt";
    TestZip zip;
    zip.add({"eins.sav", "Inhalt eins"});
    zip.add({"schon.sav", "neu"});
    zip.add({"L\xC3\xA4nge.sav", std::string(1 << 20, 'x')});
    grevmir::UnpackProgress progress;
    progress.namedTemporaries = true;

    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(zip), m_target, progress);

    EXPECT_EQ(outcomes(result.saves),
              (Outcomes{{"eins.sav", {}},
                        {"schon.sav", std::make_error_code(std::errc::file_exists)},
                        {"L\xC3\xA4nge.sav", {}}}));
    EXPECT_EQ(files(),
              (std::map<fs::path, std::uintmax_t>{
                  {"eins.sav", 11}, {"schon.sav", 3}, {fromUtf8("L\xC3\xA4nge.sav"), 1 << 20}}));
}

TEST_F(UnpackHostileTest, ReportsEachSaveInTheArchivesOrderOnceItIsSettled)
{
    TestZip zip;
    zip.add({"eins.sav", "Inhalt eins"});
    zip.add({"CON.sav", "x"});
    zip.add({"notiz.txt", "x"});
    zip.add({"zwei.sav", "Inhalt zwei"});
    std::vector<std::string> events;
    grevmir::UnpackProgress progress;
    progress.started = [&](const std::error_code &error, std::size_t saves) {
        events.push_back("start " + std::to_string(error.value()) + " " + std::to_string(saves));
    };
    progress.settled = [&](const grevmir::UnpackedSave &save) {
        // Settled means on the disk under its name.
        events.push_back(save.entry +
                         (fs::exists(m_target / save.name) && !save.error ? " da" : " nicht"));
    };

    grevmir::unpackSaves(archiveOf(zip), m_target, progress);

    EXPECT_EQ(events, (std::vector<std::string>{"start 0 3", "eins.sav da", "CON.sav nicht",
                                                "zwei.sav da"}));
}

// A stop leaves the saves already in place, throws the rest away half written or whole, and
// names each save that was not written as cancelled.
TEST_F(UnpackHostileTest, AStopKeepsWhatIsInPlaceAndCancelsTheRest)
{
    TestZip zip;
    // Large enough to be flushed and put in place on its own before the next entry.
    zip.addZeros("gross.sav", 40 << 20);
    zip.add({"eins.sav", "Inhalt eins"});
    zip.add({"CON.sav", "x"});
    zip.addZeros("zwei.sav", 8 << 20);
    std::atomic<bool> stop = false;
    grevmir::UnpackProgress progress;
    progress.stop = &stop;
    progress.settled = [&](const grevmir::UnpackedSave &) { stop = true; };

    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(zip), m_target, progress);

    const std::error_code cancelled = UnpackError::Cancelled;
    EXPECT_EQ(outcomes(result.saves), (Outcomes{{"gross.sav", {}},
                                                {"eins.sav", cancelled},
                                                {"CON.sav", cancelled},
                                                {"zwei.sav", cancelled}}));
    EXPECT_EQ(files(), (std::map<fs::path, std::uintmax_t>{{"gross.sav", 40 << 20}}));
}

TEST_F(UnpackHostileTest, AStopBeforeTheFirstSaveWritesNothing)
{
    TestZip zip;
    zip.add({"eins.sav", "Inhalt eins"});
    zip.add({"zwei.sav", "Inhalt zwei"});
    std::atomic<bool> stop = true;
    grevmir::UnpackProgress progress;
    progress.stop = &stop;

    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(zip), m_target, progress);

    const std::error_code cancelled = UnpackError::Cancelled;
    EXPECT_EQ(outcomes(result.saves), (Outcomes{{"eins.sav", cancelled}, {"zwei.sav", cancelled}}));
    EXPECT_TRUE(files().empty());
}

} // namespace
