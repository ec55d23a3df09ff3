// Unpacking the saves of a mailed archive into a folder, against archives written as a careless
// or hostile sender's archiver would: names that lead out of the
// folder, a huge entry, too many entries, names that are taken.

#include "archiver/UnpackSaves.h"
#include "archiver/UnpackError.h"
#include "fixtures/TempFolder.h"
#include "tests/archiver/TestSystem.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;
using grevmir::UnpackError;

namespace {

// Gives the path's UTF-8 bytes as a plain string, so that names compare equal on every system.
std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The way back from utf8(). A path made straight from a std::string would be read in the narrow
// encoding on Windows and spoil the umlauts.
fs::path fromUtf8(const std::string &name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

// A file that cannot be opened gives an empty string, which differs from every contentOf() text.
std::string bytesOf(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The content depends on the name, so a save written under another entry's name shows up in a
// comparison.
std::string contentOf(const std::string &name)
{
    return "Inhalt von " + name;
}

// Tests build an archive in m_post, unpack it into m_target and compare the whole tree from
// written() with the one inTarget() expects. The archives lie apart from the target so that the
// comparison can leave them out.
class UnpackSavesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_target);
        fs::create_directories(m_post);
    }

    // An archive of entries of those names, each holding contentOf(its name).
    fs::path archiveOf(const std::vector<std::string> &names)
    {
        TestZip zip;
        for (const std::string &name : names)
            zip.add({name, contentOf(name)});
        return archiveOf(zip);
    }

    fs::path archiveOf(const TestZip &zip)
    {
        // The counter gives each archive of a test its own name, "Post 1.zip", then "Post 2.zip",
        // so a later one does not overwrite an earlier one.
        const fs::path archive = m_post / ("Post " + std::to_string(++m_archives) + ".zip");
        // An EXPECT and not an ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(zip.writeTo(archive));
        return archive;
    }

    // Every file and folder below the test's root apart from the archives, with each file's
    // bytes: what lands outside the target shows here too.
    std::map<std::string, std::string> written() const
    {
        // A map, since the order in which a folder is listed is not fixed.
        std::map<std::string, std::string> files;
        for (const auto &entry : fs::recursive_directory_iterator(m_root.path())) {
            const fs::path relative = entry.path().lexically_relative(m_root.path());
            // The first part of the relative path decides: "Post" and "Post/Post 1.zip" both begin
            // with "Post" and are skipped.
            const std::string top = utf8(*relative.begin());
            if (top == "Post")
                continue;
            // The generic form has forward slashes on Windows too, as the keys of inTarget() do.
            files[utf8(relative.generic_u8string())] =
                entry.is_directory() ? "<folder>" : bytesOf(entry.path());
        }
        return files;
    }

    // The files that unpacking into the target leaves, named as below the root.
    static std::map<std::string, std::string> inTarget(const std::vector<std::string> &names)
    {
        // SetUp makes both folders, so they belong to every expected tree; inTarget({}) means that
        // nothing was written.
        std::map<std::string, std::string> files = {{"Ziel", "<folder>"},
                                                    {"Ziel/Ordner", "<folder>"}};
        for (const std::string &name : names)
            files["Ziel/Ordner/" + name] = contentOf(name);
        return files;
    }

    TempFolder m_root;
    // One level below a folder of its own, so that "../x.sav" would still land below the root.
    const fs::path m_target = m_root.path() / "Ziel" / "Ordner";
    // This and m_target are built from m_root.path(), so m_root must be declared before them.
    const fs::path m_post = m_root.path() / "Post";
    int m_archives = 0;
};

// The names "Runde 1.sav" to "Runde count.sav".
std::vector<std::string> rounds(int count)
{
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back("Runde " + std::to_string(n) + ".sav");
    return names;
}

// What each save entry became: its name in the archive and its error, or "" when written.
std::vector<std::pair<std::string, std::error_code>> outcomes(const grevmir::UnpackResult &result)
{
    std::vector<std::pair<std::string, std::error_code>> list;
    for (const grevmir::UnpackedSave &save : result.saves) {
        // The system's own code for a taken name (Windows' ERROR_ALREADY_EXISTS) as the portable
        // condition it stands for.
        const bool taken = save.error == std::errc::file_exists;
        // Other errors are passed on unchanged, and so must match in value and category.
        list.emplace_back(save.entry,
                          taken ? std::make_error_code(std::errc::file_exists) : save.error);
    }
    return list;
}

using Outcomes = std::vector<std::pair<std::string, std::error_code>>;

TEST_F(UnpackSavesTest, WritesTheSavesUnderTheirNamesAndLeavesOtherEntries)
{
    // The extension counts in capitals too, but only at the end of the name: "bild.sav.png" is no
    // save. The entries that are none do not appear in the result at all.
    const fs::path archive =
        archiveOf({"Runde 1.sav", "notiz.txt", "Ägypten RUNDE 2.SAV", "bild.sav.png", "Ordner/"});

    const grevmir::UnpackResult result = grevmir::unpackSaves(archive, m_target);

    EXPECT_FALSE(result.error);
    EXPECT_EQ(outcomes(result), (Outcomes{{"Runde 1.sav", {}}, {"Ägypten RUNDE 2.SAV", {}}}));
    ASSERT_EQ(result.saves.size(), 2u);
    EXPECT_EQ(result.saves[0].name, fs::path("Runde 1.sav"));
    EXPECT_EQ(result.saves[1].name, fromUtf8("Ägypten RUNDE 2.SAV"));
    // Compares the whole tree, so a stray file or folder would fail the test as well as a missing
    // save.
    EXPECT_EQ(written(), inTarget({"Runde 1.sav", "Ägypten RUNDE 2.SAV"}));
}

TEST_F(UnpackSavesTest, RefusesEveryNameThatIsNoPlainFileNameAndWritesTheOthers)
{
    const std::error_code unsafe = UnpackError::UnsafeName;
    const std::error_code reserved = UnpackError::ReservedName;
    const std::error_code forbidden = UnpackError::ForbiddenCharacter;
    // The table serves twice, for the archive's entries and for the expected outcomes, so the
    // result must keep the archive's order. Names with a backslash, a drive or a colon are refused
    // on every system, not just on Windows. "lpt1.Runde.sav" shows that the part before the first
    // dot is enough to make a name reserved.
    const Outcomes refused = {
        {"../x.sav", unsafe},         {"a/b.sav", unsafe},     {"/abs.sav", unsafe},
        {"C:x.sav", unsafe},          {"..\\x.sav", unsafe},   {"a\\b.sav", unsafe},
        {"C:\\x.sav", unsafe},        {"x.sav:y.sav", unsafe}, {".sav", unsafe},
        {".x.sav", unsafe},           {"CON.sav", reserved},   {"lpt1.Runde.sav", reserved},
        {"Zeile\nneu.sav", forbidden}};
    std::vector<std::string> entries;
    for (const auto &[name, error] : refused)
        entries.push_back(name);
    // A good save at the end shows that the refusals before it do not stop the unpacking.
    entries.push_back("gut.sav");

    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(entries), m_target);

    EXPECT_FALSE(result.error);
    Outcomes expected = refused;
    expected.emplace_back("gut.sav", std::error_code());
    EXPECT_EQ(outcomes(result), expected);
    EXPECT_EQ(written(), inTarget({"gut.sav"}));
}

TEST_F(UnpackSavesTest, RefusesAnEntryLargerThan64MiBAndTakesOneOfThatSize)
{
    TestZip zip;
    // The two sizes lie one byte apart on either side of the limit, which is itself still allowed.
    // Both are taken from MaxSaveBytes, so the test follows a change of the constant.
    zip.addZeros("gross.sav", grevmir::MaxSaveBytes + 1);
    zip.addZeros("genau.sav", grevmir::MaxSaveBytes);
    // Comes after the oversized entry to show that only that one entry is refused, not the
    // archive.
    zip.add({"klein.sav", contentOf("klein.sav")});
    const fs::path archive = archiveOf(zip);

    const grevmir::UnpackResult result = grevmir::unpackSaves(archive, m_target);

    EXPECT_FALSE(result.error);
    EXPECT_EQ(outcomes(result),
              (Outcomes{{"gross.sav", std::make_error_code(std::errc::file_too_large)},
                        {"genau.sav", {}},
                        {"klein.sav", {}}}));
    EXPECT_FALSE(fs::exists(m_target / "gross.sav"));
    EXPECT_EQ(fs::file_size(m_target / "genau.sav"), grevmir::MaxSaveBytes);
    EXPECT_EQ(bytesOf(m_target / "klein.sav"), contentOf("klein.sav"));
}

TEST_F(UnpackSavesTest, RefusesAnArchiveOfMoreThan1000EntriesWhole)
{
    // One entry above the limit. The empty list and the untouched target show that the count is
    // checked before any save is written.
    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(rounds(1001)), m_target);

    EXPECT_EQ(result.error, UnpackError::TooManyEntries);
    EXPECT_TRUE(result.saves.empty());
    EXPECT_EQ(written(), inTarget({}));
}

TEST_F(UnpackSavesTest, CountsEveryEntryNotOnlyTheSaves)
{
    // 999 saves and two text files make 1001 entries. Counting only the saves would let this
    // archive pass.
    std::vector<std::string> names = rounds(999);
    names.insert(names.end(), {"a.txt", "b.txt"});
    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(names), m_target);

    EXPECT_EQ(result.error, UnpackError::TooManyEntries);
    EXPECT_EQ(written(), inTarget({}));
}

TEST_F(UnpackSavesTest, UnpacksAnArchiveOf1000Entries)
{
    const grevmir::UnpackResult result = grevmir::unpackSaves(archiveOf(rounds(1000)), m_target);

    EXPECT_FALSE(result.error);
    ASSERT_EQ(result.saves.size(), 1000u);
    // The default-made iterator is the end of the listing, so this counts everything in the
    // folder; a temporary file left behind would make it 1001.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_target), fs::directory_iterator()), 1000);
    EXPECT_EQ(bytesOf(m_target / "Runde 1000.sav"), contentOf("Runde 1000.sav"));
}

TEST_F(UnpackSavesTest, NeverReplacesASaveAndWritesNothingForATakenName)
{
    // The name is taken once by a file and once by a folder; both must stay as they are.
    std::ofstream(m_target / "Runde 1.sav", std::ios::binary) << "alt";
    fs::create_directories(m_target / "Runde 3.sav");
    // "Runde 2.sav" comes twice: the first is written, and the second then finds the name taken by
    // its own archive's save.
    const fs::path archive =
        archiveOf({"Runde 1.sav", "Runde 2.sav", "Runde 3.sav", "Runde 2.sav"});

    const grevmir::UnpackResult result = grevmir::unpackSaves(archive, m_target);

    const std::error_code taken = std::make_error_code(std::errc::file_exists);
    EXPECT_EQ(outcomes(result), (Outcomes{{"Runde 1.sav", taken},
                                          {"Runde 2.sav", {}},
                                          {"Runde 3.sav", taken},
                                          {"Runde 2.sav", taken}}));
    // Starts from the one save that is written and adds what was there before, with its old
    // content.
    std::map<std::string, std::string> expected = inTarget({"Runde 2.sav"});
    expected["Ziel/Ordner/Runde 1.sav"] = "alt";
    expected["Ziel/Ordner/Runde 3.sav"] = "<folder>";
    EXPECT_EQ(written(), expected);
}

TEST_F(UnpackSavesTest, RefusesADamagedEntryAndWritesTheOthers)
{
    const fs::path archive = archiveOf({"kaputt.sav", "heil.sav"});
    {
        // The first entry's data begins behind its local header (30 bytes) and its name; no
        // extra field comes between.
        std::fstream file(archive, std::ios::binary | std::ios::in | std::ios::out);
        // 30 bytes of header and 10 for "kaputt.sav" put the data at offset 40; two more reach its
        // third byte. Only that byte changes, so the archive's length and its other entries stay
        // intact.
        file.seekp(30 + 10 + 2);
        file.put('\x55');
    }

    const grevmir::UnpackResult result = grevmir::unpackSaves(archive, m_target);

    EXPECT_EQ(outcomes(result),
              (Outcomes{{"kaputt.sav", UnpackError::EntryUnreadable}, {"heil.sav", {}}}));
    EXPECT_EQ(written(), inTarget({"heil.sav"}));
}

TEST_F(UnpackSavesTest, RefusesAFileThatIsNoArchive)
{
    const fs::path notZip = m_post / "Runde.zip";
    // The text begins with the signature of a zip entry, so a look at the first four bytes alone
    // would take it for an archive.
    std::ofstream(notZip, std::ios::binary) << "PK\x03\x04 und dann nichts mehr";

    EXPECT_EQ(grevmir::unpackSaves(notZip, m_target).error, UnpackError::NotAnArchive);
    EXPECT_EQ(grevmir::unpackSaves(m_post / "fehlt.zip", m_target).error,
              TestSystem::missingFileError());
    // A folder given as the archive must fail with a portable error; the test leaves open which
    // one.
    EXPECT_EQ(grevmir::unpackSaves(m_post, m_target).error.category(), std::generic_category());
    EXPECT_EQ(written(), inTarget({}));
}

} // namespace
