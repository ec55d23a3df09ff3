// Writes the example saves and their Maps.txt into the folder given as argument. The files in
// this folder are its output; a test keeps the two the same.

#include "fixtures/SaveBuilder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

using namespace grevmir;

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::size_t SaveSize = 2048;

struct Example
{
    const char *file;
    SaveBuilder save; // texts in Windows-1252 bytes, as the game writes them: "\xE4" is "ä"
    std::size_t size = SaveSize;
};

const Example examples[] = {
    {"Nordmark_Runde12.sav",
     {.description = "Kampf um die Nordmark",
      .mapId = "NORDMK",
      .round = 12,
      .lastMover = 2,
      .players = {"Gerwin Falkenhaupt", "Irmela Dornbach", "Wendelin Kr\xE4henfels",
                  "Odilie Sturmwacht"}}},
    {"Sumpfland Runde3.SAV",
     {.description = "Fehde im Sumpfland",
      .mapId = "SMPF01",
      .round = 3,
      .lastMover = 0,
      .players = {"Reinhold Moosbart", "", "Alwine Schilfrohr", ""},
      .pad = ' '}},
    {"Frostgrat_Runde217.sav",
     {.description = "Die R\xFC"
                     "ckkehr der W\xF6lfe",
      .mapId = "FRSTGR",
      .round = 217,
      .lastMover = 1,
      .players = {"J\xF6rg Schwarzm\xFChl", "\xC4tzel B\xE4renklau", "Hedda Grauwei\xDF",
                  "Ruprecht Eisenhut"}}},
    {"Haidemoor_Runde1.sav",
     {.description = "Erste Schritte",
      .mapId = "HAI\0\0\0"s,
      .round = 1,
      .lastMover = 3,
      .players = {"Kunibald Heidfeld", "Mechthild Torfstich", "", "Sigwart Haselbusch"}}},
    {"Alte Runden/Moorheide_Runde40.sav",
     {.description = "Die lange Belagerung",
      .mapId = "MOORHD",
      .round = 40,
      .lastMover = 6,
      .players = {"Traugott Nebelhorn", "Walburga Senfkorn", "", ""}}},
    {"Alte Runden/Abgebrochen_Runde5.sav",
     {.description = "Beim Kopieren abgebrochen",
      .mapId = "ELSTRN",
      .round = 5,
      .lastMover = 0,
      .players = {"Notker Rabenstein", "", "", ""}},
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

// Bytes the tool never reads still vary, as in a real save; a fixed seed keeps them the same
// from one run to the next.
std::string saveBytes(const Example &example, std::uint32_t seed)
{
    std::string bytes = example.save.over(SaveBuilder::noise(seed, SaveSize));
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
