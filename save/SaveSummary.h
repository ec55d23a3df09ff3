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

} // namespace grevmir
