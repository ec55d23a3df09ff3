#include "SaveSummary.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace grevmir {

namespace {

void appendDecimal(Text &text, unsigned value)
{
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    text.append(digits, end);
}

} // namespace

SaveSummary buildSaveSummary(const SaveRecord &record, const MapTable &table)
{
    SaveSummary summary;
    summary.descriptionText = record.description;

    if (std::optional<Text> mapName = findMapName(table, record.mapId))
        summary.mapText = std::move(*mapName);
    else
        summary.mapText = record.mapId + U" (unbekannt)";

    summary.roundText = U" ";
    appendDecimal(summary.roundText, record.round);

    // A slot number past the four slots names nobody, so nobody is shown as the last mover.
    if (record.lastMover < SaveRecord::PlayerCount)
        summary.lastMoverText = record.playerNames[record.lastMover];

    summary.playerLines.reserve(SaveRecord::PlayerCount);
    for (std::size_t slot = 0; slot < SaveRecord::PlayerCount; ++slot) {
        const Text &name = record.playerNames[slot];
        if (name.empty() || name.front() == U'\0')
            continue;
        Text line;
        line.reserve(4 + name.size());
        appendDecimal(line, static_cast<unsigned>(slot + 1));
        line += U". ";
        line += name;
        summary.playerLines.push_back(std::move(line));
    }
    return summary;
}

} // namespace grevmir
