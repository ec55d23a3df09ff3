// Runs the built grevmir-savinfo on saves written to a temporary folder, as a user would.

#include "ProgramRun.h"
#include "SaveRecord.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path program = GREVMIR_SAVINFO_PATH;

struct Save
{
    std::string description = "Probespiel";
    std::string mapId = "NORDMK";
    std::uint8_t round = 12;
    std::uint8_t lastMover = 0;
    std::array<std::string, 4> players = {"Alrik", "Berta", "Cuno", "Dora"};
};

// Windows-1252 bytes, NUL-padded to each field's width.
std::string saveBytes(const Save &save)
{
    using grevmir::SaveRecord;
    std::string bytes(SaveRecord::MinimumSize, '\x7f');
    const auto put = [&](std::size_t offset, std::size_t width, const std::string &text) {
        for (std::size_t i = 0; i < width; ++i)
            bytes[offset + i] = i < text.size() ? text[i] : '\0';
    };
    put(SaveRecord::DescriptionOffset, SaveRecord::DescriptionWidth, save.description);
    put(SaveRecord::MapIdOffset, SaveRecord::MapIdWidth, save.mapId);
    bytes[SaveRecord::RoundOffset] = static_cast<char>(save.round);
    bytes[SaveRecord::LastMoverOffset] = static_cast<char>(save.lastMover);
    for (std::size_t slot = 0; slot < 4; ++slot)
        put(SaveRecord::PlayerNamesOffset + slot * SaveRecord::PlayerNameWidth,
            SaveRecord::PlayerNameWidth, save.players[slot]);
    return bytes;
}

std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A path inside a JSON string: Windows' backslashes come doubled.
std::string jsonPath(const fs::path &path)
{
    std::string text;
    for (const char c : utf8(path)) {
        if (c == '\\' || c == '"')
            text += '\\';
        text += c;
    }
    return text;
}

class SavinfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device random;
        m_folder = fs::temp_directory_path() / ("grevmir-savinfo-test-" + std::to_string(random()));
        fs::create_directories(m_folder / "scratch");
        writeFile("Maps.txt", "NORDMK,Die Nordmark\r\nFRSTGR,\"Frostgrat, die Eiswand\"\r\n"
                              "HAI,Haidemoor\r\n");
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    fs::path writeFile(const fs::path &name, const std::string &bytes)
    {
        const fs::path path = m_folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path writeSave(const fs::path &name, const Save &save)
    {
        return writeFile(name, saveBytes(save));
    }

    // Runs the tool on the test's Maps.txt, then the given arguments.
    ProgramOutput run(std::vector<fs::path> arguments)
    {
        arguments.insert(arguments.begin(), {"--maps", m_folder / "Maps.txt"});
        return runBare(arguments);
    }

    ProgramOutput runBare(const std::vector<fs::path> &arguments,
                          const fs::path &executable = program)
    {
        return runProgram(executable, arguments, m_folder / "scratch");
    }

    fs::path m_folder;
};

TEST_F(SavinfoTest, PrintsTheSummaryAsTheWindowShowsIt)
{
    Save save;
    save.description = std::string("Burg\0Rest hinter dem NUL", 24);
    save.mapId = "FRSTGR";
    save.round = 217;
    save.lastMover = 3;
    save.players = {"Ulf Eichhorn", "  Gunda  ", "", "B\xE4rbel Kr\xF6ger"};
    const fs::path file = writeSave("Frost.sav", save);

    const ProgramOutput output = run({file});

    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.err, "");
    EXPECT_EQ(output.out, "Datei: " + utf8(file) +
                              "\n"
                              "Beschreibung: Burg\n"
                              "Karte: Frostgrat, die Eiswand\n"
                              "Runde: 217\n"
                              "Zuletzt gezogen: B\xC3\xA4rbel Kr\xC3\xB6ger\n"
                              "Mitspieler:\n"
                              "  1. Ulf Eichhorn\n"
                              "  2.   Gunda  \n"
                              "  4. B\xC3\xA4rbel Kr\xC3\xB6ger\n");
}

TEST_F(SavinfoTest, ShowsEachFieldCutAtItsFirstNul)
{
    struct Case
    {
        const char *name;
        Save save;
        std::string expectedLine;
    };
    const auto with = [](auto change) {
        Save save;
        change(save);
        return save;
    };
    const std::vector<Case> cases = {
        {"unknown map", with([](Save &s) { s.mapId = "XYZ123"; }), "Karte: XYZ123 (unbekannt)\n"},
        // The suffix lies behind the NULs of the short identifier.
        {"short identifier", with([](Save &s) { s.mapId = std::string("HAI\0\0\0", 6); }),
         "Karte: HAI\n"},
        {"round 0", with([](Save &s) { s.round = 0; }), "Runde: 0\n"},
        {"round 255", with([](Save &s) { s.round = 255; }), "Runde: 255\n"},
        {"slot 2 moved", with([](Save &s) { s.lastMover = 1; }), "Zuletzt gezogen: Berta\n"},
        {"no such slot", with([](Save &s) { s.lastMover = 4; }), "Zuletzt gezogen: \n"},
        {"blanks kept", with([](Save &s) { s.description = "  Fehde  "; }),
         "Beschreibung:   Fehde  \n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramOutput output = run({writeSave("case.sav", c.save)});
        EXPECT_EQ(output.exitCode, 0);
        EXPECT_NE(output.out.find("\n" + c.expectedLine), std::string::npos) << output.out;
    }
}

TEST_F(SavinfoTest, SeparatesSavesByABlankLineInTheGivenOrder)
{
    Save second;
    second.description = "Zweites";
    const fs::path a = writeSave("b_first.sav", Save{});
    const fs::path b = writeSave("a_second.sav", second);

    const ProgramOutput output = run({a, b});

    EXPECT_EQ(output.exitCode, 0);
    const auto firstBlock = output.out.find("Datei: " + utf8(a) + "\nBeschreibung: Probespiel\n");
    const auto gap =
        output.out.find("  4. Dora\n\nDatei: " + utf8(b) + "\nBeschreibung: Zweites\n");
    EXPECT_EQ(firstBlock, 0u) << output.out;
    EXPECT_NE(gap, std::string::npos) << output.out;
    EXPECT_EQ(output.out.substr(output.out.size() - 10), "  4. Dora\n");
}

TEST_F(SavinfoTest, JsonHoldsOneObjectPerSaveWithEscapedStrings)
{
    Save odd;
    odd.description = "Sag \"Ja\" \\ Nein\x01\tEnde";
    odd.mapId = "ABCDEF";
    odd.round = 7;
    odd.lastMover = 9;
    odd.players = {"J\xF6rg", "", "", "Zora"};
    const fs::path good = writeSave("odd.sav", odd);
    const fs::path shortSave = writeFile("kurz.sav", std::string(623, 'x'));

    const ProgramOutput output = run({"--json", good, shortSave});

    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.out,
              "[\n"
              "  {\"file\": \"" +
                  jsonPath(good) +
                  "\", \"description\": \"Sag \\\"Ja\\\" \\\\ Nein\\u0001\\u0009Ende\", "
                  "\"map\": \"ABCDEF (unbekannt)\", \"round\": \" 7\", \"lastMover\": \"\", "
                  "\"players\": [\"1. J\xC3\xB6rg\", \"4. Zora\"]},\n"
                  "  {\"file\": \"" +
                  jsonPath(shortSave) +
                  "\", \"error\": \"Die Datei kurz.sav ist kein vollst\xC3\xA4ndiger "
                  "Spielstand.\"}\n"
                  "]\n");
}

TEST_F(SavinfoTest, AFailedSaveIsReportedAndTheOthersStillShown)
{
    const fs::path missing = m_folder / "weg.sav";
    const fs::path shortSave = writeFile("kurz.sav", std::string(100, '\0'));
    const fs::path good = writeSave("gut.sav", Save{});
    const std::string missingText =
        grevmir::toUtf8(grevmir::readFailureText(grevmir::readSaveRecord(missing), U"weg.sav"));
    ASSERT_FALSE(missingText.empty());

    const ProgramOutput output = run({missing, shortSave, good});

    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.out.find("Datei: " + utf8(missing) + "\nFehler: " + missingText +
                              "\n\nDatei: " + utf8(shortSave) +
                              "\nFehler: Die Datei kurz.sav ist kein vollst\xC3\xA4ndiger "
                              "Spielstand.\n\nDatei: " +
                              utf8(good) + "\nBeschreibung: Probespiel\n"),
              0u)
        << output.out;
}

TEST_F(SavinfoTest, BadUsageGivesStatus2AndTheUsageLine)
{
    const fs::path save = writeSave("gut.sav", Save{});
    const std::vector<std::vector<fs::path>> cases = {
        {}, {"--json"}, {"--xml", save}, {save, "-j"}, {save, "--maps"},
    };
    for (const auto &arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments.size()) + " arguments");
        const ProgramOutput output = runBare(arguments);
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_EQ(output.out, "");
        EXPECT_NE(output.err.find("Aufruf: grevmir-savinfo"), std::string::npos) << output.err;
    }
}

TEST_F(SavinfoTest, HelpPrintsTheUsageAndSucceeds)
{
    const ProgramOutput output = runBare({"--help"});
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.out.rfind("Aufruf: grevmir-savinfo", 0), 0u) << output.out;
    EXPECT_EQ(output.err, "");
}

TEST_F(SavinfoTest, DoubleDashLetsASaveNameStartWithADash)
{
    const fs::path save = writeSave("-x.sav", Save{});
    const fs::path before = fs::current_path();
    fs::current_path(m_folder);
    const ProgramOutput output = run({"--", "-x.sav"});
    fs::current_path(before);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.out.rfind("Datei: -x.sav\nBeschreibung: Probespiel\n", 0), 0u) << output.out;
}

TEST_F(SavinfoTest, ReadsMapsTxtBesideItsOwnExecutable)
{
    const fs::path folder = m_folder / "Programm Ordner";
    fs::create_directories(folder);
    const fs::path copy = folder / program.filename();
    fs::copy_file(program, copy);
    const fs::path save = writeSave("gut.sav", Save{});

    writeFile(folder / "Maps.txt", "NORDMK,Nordmark neben dem Programm\r\n");
    ProgramOutput output = runBare({save}, copy);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_NE(output.out.find("\nKarte: Nordmark neben dem Programm\n"), std::string::npos)
        << output.out;

    // Without a Maps.txt there every map is unknown, and that is no failure.
    fs::remove(folder / "Maps.txt");
    output = runBare({save}, copy);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_NE(output.out.find("\nKarte: NORDMK (unbekannt)\n"), std::string::npos) << output.out;
}

TEST_F(SavinfoTest, AMapsFileThatCannotBeReadIsAFailure)
{
    const fs::path save = writeSave("gut.sav", Save{});
    for (const fs::path &maps : {m_folder / "fehlt.txt", m_folder / "scratch"}) {
        SCOPED_TRACE(utf8(maps));
        const ProgramOutput output = runBare({"--maps", maps, save});
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_EQ(output.out, "");
        EXPECT_NE(output.err.find(utf8(maps)), std::string::npos) << output.err;
    }
}

TEST_F(SavinfoTest, FolderAndNamesWithUmlautsComeOutAsUtf8)
{
    Save save;
    save.players = {"M\xE4rta", "", "", ""};
    const fs::path file = writeSave(fs::path(u8"Spielst\u00E4nde") / u8"R\u00FCckkehr 1.SAV", save);

    const ProgramOutput output = run({file});

    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.out.rfind("Datei: " + utf8(file) + "\n", 0), 0u) << output.out;
    // Both names' umlauts as UTF-8, whichever separator stands between them.
    EXPECT_NE(output.out.find("Spielst\xC3\xA4nde"), std::string::npos) << output.out;
    EXPECT_NE(output.out.find("R\xC3\xBC"
                              "ckkehr 1.SAV\n"),
              std::string::npos)
        << output.out;
    EXPECT_NE(output.out.find("\n  1. M\xC3\xA4rta\n"), std::string::npos) << output.out;
}

// Texts come from saves that other players mailed; none of their control characters may reach
// the terminal.
TEST_F(SavinfoTest, ControlCharactersNeverReachTheTerminal)
{
    Save save;
    save.description = "Titel\x1b]0;boese\x07\r\nKarte: falsch";
    save.players = {"Ax\x9b"
                    "2J\x9d",
                    "", "", ""};
    const ProgramOutput output = run({writeSave("roh.sav", save)});

    EXPECT_EQ(output.exitCode, 0);
    EXPECT_NE(output.out.find("\nBeschreibung: Titel\xEF\xBF\xBD]0;boese\xEF\xBF\xBD\xEF\xBF\xBD"
                              "\xEF\xBF\xBDKarte: falsch\n"),
              std::string::npos)
        << output.out;
    // 0x9B is a printable quote in Windows-1252; 0x9D stays a control character.
    EXPECT_NE(output.out.find("\n  1. Ax\xE2\x80\xBA"
                              "2J\xEF\xBF\xBD\n"),
              std::string::npos)
        << output.out;
    for (char c : output.out)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

} // namespace
