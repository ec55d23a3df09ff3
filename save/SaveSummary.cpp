/*
 * Builds the summary of a save from its record and the map table, and works out whose turn comes
 * next. The record's texts are moved into the summary, so each one must be used for look-ups or
 * copies before it is moved. Slots count from 0 in the record and from 1 in the summary.
 */
#include "save/SaveSummary.h"

namespace grevmir {

Text SummaryMap::text() const
{
    return name ? *name : id + U" (unbekannt)";
}

std::vector<SummaryField> SaveSummary::fields() const
{
    return {
        {"description", U"Beschreibung", description},
        {"map", U"Karte", map},
        {"round", U"Runde", round},
        {"lastMover", U"Zuletzt gezogen", lastMover},
        {"players", U"Mitspieler", players},
    };
}

// Relies on players being in ascending slot order. With slots 1, 3 and 4 taken, 3 follows 1, and
// after 4 it starts again at 1.
std::optional<SummaryPlayer> nextMoverAfter(const std::optional<SummaryPlayer> &lastMover,
                                            const std::vector<SummaryPlayer> &players)
{
    if (!lastMover || players.empty())
        return std::nullopt;
    for (const SummaryPlayer &player : players) {
        if (player.slot > lastMover->slot)
            return player;
    }
    return players.front();
}

SaveSummary buildSaveSummary(SaveRecord record, const MapTable &table)
{
    SaveSummary summary;
    // Needs record.mapId intact, so it comes before the move below.
    summary.map.name = findMapName(table, record.mapId);
    summary.description = std::move(record.description);
    summary.map.id = std::move(record.mapId);
    summary.round = record.round;
    // A slot number past the four slots names nobody, so nobody is the last mover.
    if (record.lastMover < SaveRecord::PlayerCount)
        summary.lastMover =
            SummaryPlayer{record.lastMover + 1u, record.playerNames[record.lastMover]};
    summary.players.reserve(SaveRecord::PlayerCount);
    for (std::size_t slot = 0; slot < SaveRecord::PlayerCount; ++slot) {
        Text &name = record.playerNames[slot];
        // A skipped slot still counts: names in slots 0 and 2 become players 1 and 3.
        if (name.empty() || name.front() == U'\0')
            continue;
        summary.players.push_back({static_cast<unsigned>(slot + 1), std::move(name)});
    }
    summary.nextMover = nextMoverAfter(summary.lastMover, summary.players);
    return summary;
}

} // namespace grevmir
