// Writes the example saves and their Maps.txt into the folder given as argument. The files in
// this folder are its output; a test keeps the two the same.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t DescriptionOffset = 0;
constexpr std::size_t DescriptionWidth = 50;
constexpr std::size_t MapIdOffset = 261;
constexpr std::size_t MapIdWidth = 6;
constexpr std::size_t RoundOffset = 522;
constexpr std::size_t LastMoverOffset = 543;
constexpr std::size_t PlayerNamesOffset = 544;
constexpr std::size_t PlayerNameWidth = 20;
constexpr std::size_t SaveSize = 2048;

// Texts are given in Windows-1252 bytes, as the game writes them: "\xE4" is "ä".
struct Example
{
    const char *file;
    std::string_view description;
    char descriptionPad; // what fills the field behind the text
    std::string_view mapId;
    std::uint8_t round;
    std::uint8_t lastMover;
    std::array<std::string_view, 4> players;
    char playerPad;
    std::size_t size = SaveSize;
};

using namespace std::string_view_literals;

const Example examples[] = {
    {"Nordmark_Runde12.sav",
     "Kampf um die Nordmark",
     '\0',
     "NORDMK",
     12,
     2,
     {"Gerwin Falkenhaupt", "Irmela Dornbach", "Wendelin Kr\xE4henfels", "Odilie Sturmwacht"},
     '\0'},
    {"Sumpfland Runde3.SAV",
     "Fehde im Sumpfland",
     ' ',
     "SMPF01",
     3,
     0,
     {"Reinhold Moosbart", "", "Alwine Schilfrohr", ""},
     ' '},
    {"Frostgrat_Runde217.sav",
     "Die R\xFC"
     "ckkehr der W\xF6lfe",
     '\0',
     "FRSTGR",
     217,
     1,
     {"J\xF6rg Schwarzm\xFChl", "\xC4tzel B\xE4renklau", "Hedda Grauwei\xDF", "Ruprecht Eisenhut"},
     '\0'},
    {"Haidemoor_Runde1.sav",
     "Erste Schritte",
     '\0',
     "HAI\0\0\0"sv,
     1,
     3,
     {"Kunibald Heidfeld", "Mechthild Torfstich", "", "Sigwart Haselbusch"},
     '\0'},
    {"Alte Runden/Moorheide_Runde40.sav",
     "Die lange Belagerung",
     '\0',
     "MOORHD",
     40,
     6,
     {"Traugott Nebelhorn", "Walburga Senfkorn", "", ""},
     '\0'},
    {"Alte Runden/Abgebrochen_Runde5.sav",
     "Beim Kopieren abgebrochen",
     '\0',
     "ELSTRN",
     5,
     0,
     {"Notker Rabenstein", "", "", ""},
     '\0',
     400},
};

// Identifiers and names as a player would type them: one pair a line, blanks before a field,
// a quoted name that holds a comma, and an entry that only looks like the short identifier.
constexpr std::string_view mapsText = "NORDMK,Die Nordmark\r\n"
                                      "FRSTGR,\"Frostgrat, die Eiswand\"\r\n"
                                      "HAI,Haidemoor\r\n"
                                      "MOORHD,   Moorheide am Grauen Fluss\r\n"
                                      "ELSTRN,Elsternwald\r\n"
                                      "SUMPFS,S\xC3\xBC"
                                      "dliche S\xC3\xBCmpfe\r\n";

void put(std::string &bytes, std::size_t offset, std::size_t width, std::string_view text, char pad)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes[offset + i] = i < text.size() ? text[i] : pad;
}

// Bytes the tool never reads still vary, as in a real save; a fixed seed keeps them the same
// from one run to the next.
std::string saveBytes(const Example &example, std::uint32_t seed)
{
    std::string bytes(SaveSize, '\0');
    std::uint32_t state = seed;
    for (char &byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    put(bytes, DescriptionOffset, DescriptionWidth, example.description, example.descriptionPad);
    put(bytes, MapIdOffset, MapIdWidth, example.mapId, '\0');
    bytes[RoundOffset] = static_cast<char>(example.round);
    bytes[LastMoverOffset] = static_cast<char>(example.lastMover);
    for (std::size_t slot = 0; slot < example.players.size(); ++slot)
        put(bytes, PlayerNamesOffset + slot * PlayerNameWidth, PlayerNameWidth,
            example.players[slot], example.players[slot].empty() ? '\0' : example.playerPad);
    bytes.resize(example.size);
    return bytes;
}

bool writeFile(const fs::path &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "grevmir-make-examples: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: grevmir-make-examples FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    fs::create_directories(folder / "Alte Runden", error);
    if (error) {
        std::cerr << "grevmir-make-examples: " << error.message() << '\n';
        return 1;
    }

    bool ok = writeFile(folder / "Maps.txt", mapsText);
    std::uint32_t seed = 1;
    for (const Example &example : examples)
        ok = writeFile(folder / fs::path(example.file), saveBytes(example, seed++)) && ok;
    return ok ? 0 : 1;
}
