/*
 * Builds a text of 100 map lines and a save whose map id stands on the last of them.
 */
#include "bench/common/SelectionFiles.h"

#include <cstdio>

namespace grevmir {

namespace SelectionFiles {

std::string fullMapsText()
{
    std::string maps;
    for (int i = 1; i <= 100; ++i) {
        char line[96];
        // Every tenth name contains a comma and is therefore quoted, as in KRT010,"Karte 10, am
        // Grauen Fluss".
        if (i % 10 == 0)
            std::snprintf(line, sizeof line, "KRT%03d,\"Karte %d, am Grauen Fluss\"\r\n", i, i);
        else
            std::snprintf(line, sizeof line, "KRT%03d,Karte %d im Nordland\r\n", i, i);
        maps += line;
    }
    return maps;
}

SaveBuilder lastMapSave()
{
    SaveBuilder save;
    save.description = "Kampf um die Nordmark";
    save.mapId = "KRT100";
    save.round = 212;
    save.lastMover = 2;
    save.players = {"Gerwin Falkenhaupt", "Irmela Dornbach", "Wendelin Kr\xE4henfels",
                    "Odilie Sturmwacht"};
    return save;
}

} // namespace SelectionFiles

} // namespace grevmir
