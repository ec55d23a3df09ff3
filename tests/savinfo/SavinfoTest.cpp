// Runs the built grevmir-savinfo on saves written to a temporary folder, as a user would.

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "platform/SaveFile.h"
#include "save/SaveRecord.h"
#include "save/Text.h"
#include "tests/permissions/UnwritableFolder.h"
#include "tests/savinfo/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

const fs::path program = GREVMIR_SAVINFO_PATH;

// The save most cases start from: every field filled.
SaveBuilder probeSave()
{
    // lastMover is left at the builder's default. The cases that expect slot 1 as last mover and
    // slot 2 as next rely on that default being 0.
    SaveBuilder save;
    save.description = "Probespiel";
    save.mapId = "NORDMK";
    save.round = 12;
    save.players = {"Alrik", "Berta", "Cuno", "Dora"};
    return save;
}

std::string utf8(const fs::path &path)
{
    // path::string() would use the system's code page on Windows, while the tool's output is
    // compared as UTF-8. The copy turns char8_t into the char that std::string needs.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A path inside a JSON string: Windows' backslashes come doubled.
std::string jsonPath(const fs::path &path)
{
    std::string text;
    for (const char c : utf8(path)) {
        // Only the backslash and the quote are escaped, so C:\\a is what C:\a becomes. Paths with
        // control characters would need more than this.
        if (c == '\\' || c == '"')
            text += '\\';
        text += c;
    }
    return text;
}

// Sets an environment variable for the programs that the test starts, and puts it back.
class EnvironmentValue
{
public:
    EnvironmentValue(const char *name, const fs::path &value) : m_name(name)
    {
        // The old value is copied before the variable is changed, because the pointer from getenv
        // may not survive a later setenv.
        if (const char *before = std::getenv(name))
            m_before = before;
        set(value.string().c_str());
    }
    ~EnvironmentValue() { set(m_before ? m_before->c_str() : nullptr); }
    // A copy would put the old value back a second time, perhaps while the other object is still
    // meant to hold its own.
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    void set(const char *value)
    {
#ifdef _WIN32
        // On Windows an empty value removes the variable, so null and "" come to the same there.
        // Elsewhere an empty variable is different from an unset one.
        _putenv_s(m_name.c_str(), value ? value : "");
#else
        if (value)
            setenv(m_name.c_str(), value, 1);
        else
            unsetenv(m_name.c_str());
#endif
    }

    std::string m_name;
    // Empty when the variable was not set before; the destructor then unsets it instead of leaving
    // it as an empty text.
    std::optional<std::string> m_before;
};

class SavinfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_folder.path() / "scratch");
        // The table that run() passes on. It covers a plain name, a quoted name with a comma in
        // it, an identifier shorter than six characters and an entry whose name is empty.
        writeFile("Maps.txt", "NORDMK,Die Nordmark\r\nFRSTGR,\"Frostgrat, die Eiswand\"\r\n"
                              "HAI,Haidemoor\r\nLEER01,\r\n");
    }

    fs::path writeFile(const fs::path &name, const std::string &bytes)
    {
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand
        // in a function that returns a path.
        EXPECT_TRUE(m_folder.write(name, bytes)) << utf8(name);
        return m_folder.filePath(name);
    }

    // A copy of the program in a folder of its own, which it takes for the program's folder.
    static fs::path programIn(const fs::path &folder)
    {
        fs::create_directories(folder);
        const fs::path copy = folder / program.filename();
        fs::copy_file(program, copy);
        return copy;
    }

    fs::path writeSave(const fs::path &name, const SaveBuilder &save)
    {
        return writeFile(name, save.bytes());
    }

    // Runs the tool on the test's Maps.txt, then the given arguments.
    ProgramOutput run(std::vector<fs::path> arguments)
    {
        // The option goes in front so that it still counts as one when the caller's arguments hold
        // "--": the call becomes --maps, the table, --, -x.sav.
        arguments.insert(arguments.begin(), {"--maps", m_folder.path() / "Maps.txt"});
        return runBare(arguments);
    }

    // Adds nothing to the arguments, for tests of the usage and of which Maps.txt the tool finds
    // by itself. A copy of the program can be given to give it another folder.
    ProgramOutput runBare(const std::vector<fs::path> &arguments,
                          const fs::path &executable = program)
    {
        return runProgram(executable, arguments, m_folder.path() / "scratch");
    }

    TempFolder m_folder;
};

TEST_F(SavinfoTest, PrintsTheSummaryAsTheWindowShowsIt)
{
    SaveBuilder save = probeSave();
    // The length 24 keeps the NUL and the 19 characters behind it in the text; without it the
    // string would end at "Burg" and the cut would go untested.
    save.description = std::string("Burg\0Rest hinter dem NUL", 24);
    save.mapId = "FRSTGR";
    save.round = 217;
    // Slots count from 0 here, so 3 is the fourth player. The next one wraps round to slot 0,
    // shown as number 1.
    save.lastMover = 3;
    // The empty third slot is left out of the list, yet the fourth player keeps the number 4. The
    // blanks round Gunda must survive, and the single-byte umlauts come out as UTF-8.
    save.players = {"Ulf Eichhorn", "  Gunda  ", "", "B\xE4rbel Kr\xF6ger"};
    const fs::path file = writeSave("Frost.sav", save);

    const ProgramOutput output = run({file});

    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.err, "");
    // Some literals are split after a byte such as \xA4 because the next letter, here c, is a hex
    // digit and would be read as part of the escape.
    EXPECT_EQ(output.out, "Datei: " + utf8(file) +
                              "\n"
                              "Beschreibung: Burg\n"
                              "Karte: Frostgrat, die Eiswand\n"
                              "Runde: 217\n"
                              "Zuletzt gezogen: B\xC3\xA4rbel Kr\xC3\xB6ger\n"
                              "Als N\xC3\xA4"
                              "chstes: 1. Ulf Eichhorn\n"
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
        SaveBuilder save;
        // Compared with a line break in front, so it has to start at the beginning of a line. With
        // blanks as padding, each name of five letters is followed by 15 blanks, which the text
        // output does not trim.
        std::string expectedLine;
    };
    // The summary's values are the core's and tested there; these are what the text makes of
    // them.
    const std::vector<Case> cases = {
        {"unknown map", probeSave().with([](SaveBuilder &s) { s.mapId = "XYZ123"; }),
         "Karte: XYZ123 (unbekannt)\n"},
        // The suffix lies behind the NULs of the short identifier.
        {"short identifier",
         probeSave().with([](SaveBuilder &s) { s.mapId = std::string("HAI\0\0\0", 6); }),
         "Karte: HAI\n"},
        {"no such slot", probeSave().with([](SaveBuilder &s) { s.lastMover = 4; }),
         "Zuletzt gezogen: \nAls N\xC3\xA4"
         "chstes: \n"},
        {"next mover numbered as in the list", probeSave().with([](SaveBuilder &s) {
             // Slot 1 is empty and is passed over: counting from 0, the search after slot 0 ends
             // at slot 2, which the list numbers 3.
             s.players = {"Alrik", "", "Hedda Grauwei\xDF", ""};
             s.lastMover = 0;
         }),
         "Als N\xC3\xA4"
         "chstes: 3. Hedda Grauwei\xC3\x9F\n"},
        {"next mover after an empty slot, round to the first", probeSave().with([](SaveBuilder &s) {
             // The last mover's own slot is empty here, which does not stop the search: after slot
             // 3 it goes on at slot 0 and finds Alrik.
             s.players = {"Alrik", "", "Hedda", ""};
             s.lastMover = 3;
         }),
         "Als N\xC3\xA4"
         "chstes: 1. Alrik\n"},
        {"blanks kept", probeSave().with([](SaveBuilder &s) { s.description = "  Fehde  "; }),
         "Beschreibung:   Fehde  \n"},
        {"padding blanks kept", probeSave().with([](SaveBuilder &s) { s.pad = ' '; }),
         "Zuletzt gezogen: Alrik" + std::string(15, ' ') +
             "\nAls N\xC3\xA4"
             "chstes: 2. Berta" +
             std::string(15, ' ') + "\n"},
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
    SaveBuilder second = probeSave();
    second.description = "Zweites";
    // The names sort the other way round from the order in which they are given, so a tool that
    // sorted its arguments would fail.
    const fs::path a = writeSave("b_first.sav", probeSave());
    const fs::path b = writeSave("a_second.sav", second);

    const ProgramOutput output = run({a, b});

    EXPECT_EQ(output.exitCode, 0);
    const auto firstBlock = output.out.find("Datei: " + utf8(a) + "\nBeschreibung: Probespiel\n");
    // The end of the first block, one empty line and the start of the second are searched for as
    // one text, so a missing or doubled blank line shows up.
    const auto gap =
        output.out.find("  4. Dora\n\nDatei: " + utf8(b) + "\nBeschreibung: Zweites\n");
    EXPECT_EQ(firstBlock, 0u) << output.out;
    EXPECT_NE(gap, std::string::npos) << output.out;
    // The last line is ten characters with its line break, so this also proves that no blank line
    // follows the last save.
    EXPECT_EQ(output.out.substr(output.out.size() - 10), "  4. Dora\n");
}

TEST_F(SavinfoTest, JsonIsOneObjectOfFormat2WithALineForEachSave)
{
    SaveBuilder odd = probeSave();
    odd.description = "Sag \"Ja\" \\ Nein\x01\tEnde";
    odd.mapId = "ABCDEF";
    odd.round = 7;
    // There is no slot 9, so both movers become null instead of a number out of range.
    odd.lastMover = 9;
    odd.players = {"J\xF6rg", "", "", "Zora"};
    const fs::path good = writeSave("odd.sav", odd);
    const fs::path shortSave = writeFile("kurz.sav", std::string(623, 'x'));

    const ProgramOutput output = run({"--json", good, shortSave});

    EXPECT_EQ(output.exitCode, 1);
    // Compared as a whole, so commas and line breaks count as well. The save that fails keeps its
    // place in the list with "error" instead of its fields, and the document is still closed
    // properly although the status is 1.
    EXPECT_EQ(output.out,
              "{\"format\": 2, \"saves\": [\n"
              "  {\"file\": \"" +
                  jsonPath(good) +
                  "\", \"description\": \"Sag \\\"Ja\\\" \\\\ Nein\\u0001\\u0009Ende\", "
                  "\"map\": {\"id\": \"ABCDEF\", \"name\": null}, \"round\": 7, "
                  "\"lastMover\": null, \"nextMover\": null, "
                  "\"players\": [{\"slot\": 1, \"name\": \"J\xC3\xB6rg\"}, "
                  "{\"slot\": 4, \"name\": \"Zora\"}]},\n"
                  "  {\"file\": \"" +
                  jsonPath(shortSave) +
                  "\", \"error\": \"Die Datei kurz.sav ist kein vollst\xC3\xA4ndiger "
                  "Spielstand.\"}\n"
                  "]}\n");
}

TEST_F(SavinfoTest, JsonGivesEachFieldAsPlainData)
{
    struct Case
    {
        const char *name;
        SaveBuilder save;
        std::string fields; // the save's object behind its "file"
    };
    // Shared by the cases that leave the players as probeSave() sets them. Slots count from 1 in
    // the output, from 0 in the save.
    const std::string players = "\"players\": [{\"slot\": 1, \"name\": \"Alrik\"}, "
                                "{\"slot\": 2, \"name\": \"Berta\"}, "
                                "{\"slot\": 3, \"name\": \"Cuno\"}, "
                                "{\"slot\": 4, \"name\": \"Dora\"}]";
    // A null name means that the table does not list the identifier. LEER01 is listed without a
    // name and gives "" instead, so a reader of the JSON can tell the two apart.
    const std::vector<Case> cases = {
        {"every field filled", probeSave(),
         "\"description\": \"Probespiel\", \"map\": {\"id\": \"NORDMK\", \"name\": \"Die "
         "Nordmark\"}, \"round\": 12, \"lastMover\": 1, \"nextMover\": 2, " +
             players},
        {"unlisted map, round 0", probeSave().with([](SaveBuilder &s) {
             s.mapId = "XYZ123";
             s.round = 0;
         }),
         "\"description\": \"Probespiel\", \"map\": {\"id\": \"XYZ123\", \"name\": null}, "
         "\"round\": 0, \"lastMover\": 1, \"nextMover\": 2, " +
             players},
        {"short identifier, round 255", probeSave().with([](SaveBuilder &s) {
             // The table lists HAI, but the identifier with its three NULs does not match that
             // entry. The id is printed cut at the first NUL and the name stays null.
             s.mapId = std::string("HAI\0\0\0", 6);
             s.round = 255;
         }),
         "\"description\": \"Probespiel\", \"map\": {\"id\": \"HAI\", \"name\": null}, "
         "\"round\": 255, \"lastMover\": 1, \"nextMover\": 2, " +
             players},
        {"listed with an empty name", probeSave().with([](SaveBuilder &s) { s.mapId = "LEER01"; }),
         "\"description\": \"Probespiel\", \"map\": {\"id\": \"LEER01\", \"name\": \"\"}, "
         "\"round\": 12, \"lastMover\": 1, \"nextMover\": 2, " +
             players},
        {"no such slot moved", probeSave().with([](SaveBuilder &s) { s.lastMover = 4; }),
         "\"description\": \"Probespiel\", \"map\": {\"id\": \"NORDMK\", \"name\": \"Die "
         "Nordmark\"}, \"round\": 12, \"lastMover\": null, \"nextMover\": null, " +
             players},
        {"slots counted from 1, not by place", probeSave().with([](SaveBuilder &s) {
             // The last mover is reported as slot 2 although that slot is empty and missing from
             // the players. The next mover is the first filled slot after it, 3.
             s.players = {"", "", "Cuno", "Dora"};
             s.lastMover = 1;
         }),
         "\"description\": \"Probespiel\", \"map\": {\"id\": \"NORDMK\", \"name\": \"Die "
         "Nordmark\"}, \"round\": 12, \"lastMover\": 2, \"nextMover\": 3, \"players\": [{\"slot\": "
         "3, \"name\": "
         "\"Cuno\"}, {\"slot\": 4, \"name\": \"Dora\"}]"},
        {"padding blanks dropped, blanks in front kept", probeSave().with([](SaveBuilder &s) {
             // The text output keeps these padding blanks, the JSON drops them: XY comes out
             // without the blanks that fill up its identifier. Blanks in front belong to the value
             // and stay.
             s.pad = ' ';
             s.description = "  Fehde";
             s.mapId = "XY";
             // With a single player the search for the next mover goes all the way round and comes
             // back to slot 1, the one that moved last.
             s.players = {"  Gunda", "", "", ""};
         }),
         "\"description\": \"  Fehde\", \"map\": {\"id\": \"XY\", \"name\": null}, "
         "\"round\": 12, \"lastMover\": 1, \"nextMover\": 1, \"players\": [{\"slot\": 1, "
         "\"name\": \"  Gunda\"}]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = writeSave("case.sav", c.save);
        const ProgramOutput output = run({"--json", file});
        EXPECT_EQ(output.exitCode, 0) << output.err;
        EXPECT_EQ(output.out, "{\"format\": 2, \"saves\": [\n  {\"file\": \"" + jsonPath(file) +
                                  "\", " + c.fields + "}\n]}\n");
    }
}

TEST_F(SavinfoTest, AFailedSaveIsReportedAndTheOthersStillShown)
{
    const fs::path missing = m_folder.path() / "weg.sav";
    const fs::path shortSave = writeFile("kurz.sav", std::string(100, '\0'));
    const fs::path good = writeSave("gut.sav", probeSave());
    // The expected wording is taken from the reading code itself, with the file name alone and not
    // the path, so the test follows that message if it changes.
    const std::string missingText =
        grevmir::toUtf8(grevmir::readFailureText(grevmir::readSaveRecord(missing), U"weg.sav"));
    // An empty message would let the comparison below pass on a line that says nothing behind
    // "Fehler: ".
    ASSERT_FALSE(missingText.empty());

    const ProgramOutput output = run({missing, shortSave, good});

    EXPECT_EQ(output.exitCode, 1);
    // Found at position 0, so nothing comes before the first report. The text runs on into the
    // good save, which proves the order and that two failures in front do not stop the run.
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
    const fs::path save = writeSave("gut.sav", probeSave());
    // In turn: no argument, an option but no save, an unknown option in front of a save, one
    // behind it, and --maps without its value.
    const std::vector<std::vector<fs::path>> cases = {
        {}, {"--json"}, {"--xml", save}, {save, "-j"}, {save, "--maps"},
    };
    for (const auto &arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments.size()) + " arguments");
        // run() would put --maps in front, and then the first case would no longer be a call
        // without arguments.
        const ProgramOutput output = runBare(arguments);
        // Status 2 is kept for a wrong call; a save or table that cannot be read gives 1.
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_EQ(output.out, "");
        EXPECT_NE(output.err.find("Aufruf: grevmir-savinfo"), std::string::npos) << output.err;
    }
}

TEST_F(SavinfoTest, HelpPrintsTheUsageAndSucceeds)
{
    const ProgramOutput output = runBare({"--help"});
    EXPECT_EQ(output.exitCode, 0);
    // rfind with position 0 can match only at the start, so this asks whether the output begins
    // with the usage. Here it goes to standard output, after a wrong call to standard error.
    EXPECT_EQ(output.out.rfind("Aufruf: grevmir-savinfo", 0), 0u) << output.out;
    EXPECT_EQ(output.err, "");
}

TEST_F(SavinfoTest, HelpNamesEveryOptionTheToolTakes)
{
    const fs::path save = writeSave("gut.sav", probeSave());
    // Each option with a call that uses it; the tool takes every one of these calls.
    const std::vector<std::pair<std::string, std::vector<fs::path>>> options = {
        {"--json", {"--json", save}}, {"--maps", {"--maps", m_folder.path() / "Maps.txt", save}},
        {"--", {"--", save}},         {"-h", {"-h"}},
        {"--help", {"--help"}},       {"--version", {"--version"}},
    };
    const ProgramOutput help = runBare({"--help"});
    // Whole words are compared because a search in the text would find "--" inside "--json". One
    // comma at the end is cut off, so "-h," counts as "-h".
    std::set<std::string> words;
    std::istringstream text(help.out);
    for (std::string word; text >> word;)
        words.insert(word.back() == ',' ? word.substr(0, word.size() - 1) : word);
    for (const auto &[option, call] : options) {
        SCOPED_TRACE(option);
        EXPECT_EQ(words.count(option), 1u) << help.out;
        const ProgramOutput output = runBare(call);
        EXPECT_EQ(output.exitCode, 0) << output.err;
    }
    // A help or version call reads no save.
    const ProgramOutput output = runBare({"--help", m_folder.path() / "fehlt.sav"});
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.out, help.out);
}

TEST_F(SavinfoTest, VersionPrintsTheNameAndTheProjectsVersion)
{
    // The first element spells out its type so that the list's type can be deduced; the second is
    // then made from its braces. It names a save that does not exist, which a version call must
    // not mind.
    for (const std::vector<fs::path> &call :
         {std::vector<fs::path>{"--version"}, {"--version", m_folder.path() / "fehlt.sav"}}) {
        SCOPED_TRACE(call.size());
        const ProgramOutput output = runBare(call);
        EXPECT_EQ(output.exitCode, 0);
        EXPECT_EQ(output.out, "grevmir-savinfo " GREVMIR_PROJECT_VERSION "\n");
        EXPECT_EQ(output.err, "");
    }
}

TEST_F(SavinfoTest, DoubleDashLetsASaveNameStartWithADash)
{
    const fs::path save = writeSave("-x.sav", probeSave());
    // Only a relative name can start with a dash, so the test moves into the folder, and the
    // started program inherits that. The working folder belongs to the whole process and is put
    // back before any check.
    const fs::path before = fs::current_path();
    fs::current_path(m_folder.path());
    const ProgramOutput output = run({"--", "-x.sav"});
    fs::current_path(before);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.out.rfind("Datei: -x.sav\nBeschreibung: Probespiel\n", 0), 0u) << output.out;
}

TEST_F(SavinfoTest, ReadsMapsTxtBesideItsOwnExecutable)
{
    // The blank in the folder's name checks that the tool finds its own folder even when the path
    // has one.
    const fs::path folder = m_folder.path() / "Programm Ordner";
    const fs::path copy = programIn(folder);
    const fs::path save = writeSave("gut.sav", probeSave());

    writeFile(fs::path("Programm Ordner") / "Maps.txt", "NORDMK,Nordmark neben dem Programm\r\n");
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

// Installed where the player cannot write, it reads the player's own Maps.txt where there is one,
// as the window does; Windows keeps to the one beside the program.
TEST_F(SavinfoTest, ReadsThePlayersMapsTxtWhereItsFolderIsWriteProtected)
{
    const fs::path folder = m_folder.path() / "Programm";
    const fs::path copy = programIn(folder);
    const fs::path save = writeSave("gut.sav", probeSave());
    writeFile(fs::path("Programm") / "Maps.txt", "NORDMK,Nordmark neben dem Programm\r\n");
    writeFile(fs::path("config") / "grevmir-pbm-tool" / "Maps.txt",
              "NORDMK,Nordmark des Spielers\r\n");
    // Has to live through both runs below; the old value comes back when the test ends, also when
    // it is skipped.
    const EnvironmentValue configHome("XDG_CONFIG_HOME", m_folder.path() / "config");

    // A writable folder is the player's own: its Maps.txt counts.
    ProgramOutput output = runBare({save}, copy);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    EXPECT_NE(output.out.find("\nKarte: Nordmark neben dem Programm\n"), std::string::npos)
        << output.out;

    // Made only now because the program and its Maps.txt had to be written into the folder first.
    // It is destroyed before the fixture's folder, which can then be cleared away.
    UnwritableFolder readOnly(folder, UnwritableFolder::Reach::StartedPrograms);
    if (!readOnly.unavailable().empty())
        GTEST_SKIP() << readOnly.unavailable();
    output = runBare({save}, copy);
    EXPECT_EQ(output.exitCode, 0) << output.err;
#ifdef _WIN32
    const std::string expected = "\nKarte: Nordmark neben dem Programm\n";
#else
    const std::string expected = "\nKarte: Nordmark des Spielers\n";
#endif
    EXPECT_NE(output.out.find(expected), std::string::npos) << output.out;
}

TEST_F(SavinfoTest, AMapsFileThatCannotBeReadIsAFailure)
{
    const fs::path save = writeSave("gut.sav", probeSave());
    // One path does not exist, the other is the folder that SetUp made: opening something that is
    // there is not enough, it must also be readable as a file.
    for (const fs::path &maps : {m_folder.path() / "fehlt.txt", m_folder.path() / "scratch"}) {
        SCOPED_TRACE(utf8(maps));
        const ProgramOutput output = runBare({"--maps", maps, save});
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_EQ(output.out, "");
        EXPECT_NE(output.err.find(utf8(maps)), std::string::npos) << output.err;
    }
}

TEST_F(SavinfoTest, FolderAndNamesWithUmlautsComeOutAsUtf8)
{
    SaveBuilder save = probeSave();
    save.players = {"M\xE4rta", "", "", ""};
    // The u8 literals make the same names on every system, where plain char literals would depend
    // on the code page under Windows.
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
    SaveBuilder save = probeSave();
    // ESC ] 0 ; up to BEL sets a terminal's window title. The line break behind it would let
    // "Karte: falsch" pose as a line of the summary.
    save.description = "Titel\x1b]0;boese\x07\r\nKarte: falsch";
    save.players = {"Ax\x9b"
                    "2J\x9d",
                    "", "", ""};
    const ProgramOutput output = run({writeSave("roh.sav", save)});

    EXPECT_EQ(output.exitCode, 0);
    // EF BF BD is U+FFFD, the replacement character. ESC, BEL, CR and LF each become one, so three
    // stand in a row in front of "Karte".
    EXPECT_NE(output.out.find("\nBeschreibung: Titel\xEF\xBF\xBD]0;boese\xEF\xBF\xBD\xEF\xBF\xBD"
                              "\xEF\xBF\xBDKarte: falsch\n"),
              std::string::npos)
        << output.out;
    // 0x9B is a printable quote in Windows-1252; 0x9D stays a control character.
    EXPECT_NE(output.out.find("\n  1. Ax\xE2\x80\xBA"
                              "2J\xEF\xBF\xBD\n"),
              std::string::npos)
        << output.out;
    // The cast matters where char is signed: the bytes of UTF-8 umlauts would be negative there
    // and fail the comparison.
    for (char c : output.out)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

} // namespace
