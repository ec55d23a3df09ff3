#pragma once

#include "MapTable.h"
#include "SaveRecord.h"

#include <vector>

namespace grevmir {

// The five texts the main window shows for a save, in full width; shownText() cuts them for
// display.
struct SaveSummary
{
    Text descriptionText;
    Text mapText;
    Text roundText;
    Text lastMoverText; // empty when the record names no slot
    std::vector<Text> playerLines;
};

SaveSummary buildSaveSummary(const SaveRecord &record, const MapTable &table);

// The same with the map's name already looked up (lookupMapName): nothing means the map is not
// listed.
SaveSummary buildSaveSummary(const SaveRecord &record, std::optional<Text> mapName);

} // namespace grevmir
