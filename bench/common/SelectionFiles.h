#pragma once

#include "fixtures/SaveBuilder.h"

#include <string>

namespace grevmir {

// What a click on a save reads in the benchmarks: a full Maps.txt of 100 pairs (every tenth
// name quoted with a comma) and a save whose map is the last pair, so that the lookup walks the
// whole table.
namespace SelectionFiles {

std::string fullMapsText();
SaveBuilder lastMapSave();

} // namespace SelectionFiles

} // namespace grevmir
