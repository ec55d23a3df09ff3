#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grevmir {

// The name under which a new save comes in beside an older one of the same name that is kept:
// the taken name's stem (without its extension, a trailing " (N)" and a trailing " Runde K"),
// then the new save's own round, so that the names tell the turns apart ("Fehde Runde 13.sav",
// then "Fehde Runde 13 (2).sav"); a save without a round gets "Fehde (2).sav", "Fehde (3).sav".
// attempt counts from 1, one more for each name found taken; the extension keeps its case.
std::string keptSaveName(std::string_view takenName, std::optional<unsigned> round,
                         unsigned attempt);

} // namespace grevmir
