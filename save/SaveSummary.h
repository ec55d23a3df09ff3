#pragma once

#include "save/MapTable.h"
#include "save/SaveRecord.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace grevmir {

// A player slot that holds a name.
struct SummaryPlayer
{
    unsigned slot = 0; // as the game counts them, 1 to 4
    Text name;         // in full width

    friend bool operator==(const SummaryPlayer &, const SummaryPlayer &) = default;
};

// The map a save is played on.
struct SummaryMap
{
    Text id;                  // in full width
    std::optional<Text> name; // from Maps.txt; none when the table does not list the identifier

    // The name, or the identifier marked as not listed ("SMPF01 (unbekannt)"), in full width.
    Text text() const;

    friend bool operator==(const SummaryMap &, const SummaryMap &) = default;
};

// What a field of the summary holds: a text, the map, a number, a player or none, or a list of
// players. Whoever shows the summary handles each kind, not each field.
using SummaryValue = std::variant<Text, SummaryMap, unsigned, std::optional<SummaryPlayer>,
                                  std::vector<SummaryPlayer>>;

struct SummaryField
{
    std::string_view key;      // names the field in grevmir-savinfo's JSON
    std::u32string_view label; // names it to the user, in German and without a colon
    SummaryValue value;
};

// What the main window shows of a save, as plain data: each text in its full width (cut at its
// first NUL only where it is shown), the numbers as numbers.
struct SaveSummary
{
    Text description;
    SummaryMap map;
    unsigned round = 0;
    std::optional<SummaryPlayer> lastMover; // none when the record names no slot
    std::vector<SummaryPlayer> players;     // the slots that hold a name, in slot order
    std::optional<SummaryPlayer> nextMover; // see nextMoverAfter

    // Every field in the order they are read out: the window, grevmir-savinfo and the tests
    // go through this list rather than naming each field.
    std::vector<SummaryField> fields() const;
};

// Whose turn it is: the first of players (in slot order) whose slot comes after the last
// mover's, wrapping round to the first. The last mover's own slot counts last, so a player
// alone moves again. None where no slot moved last (the record names none) or no slot holds a
// name: a save of that kind does not say whose turn it is.
std::optional<SummaryPlayer> nextMoverAfter(const std::optional<SummaryPlayer> &lastMover,
                                            const std::vector<SummaryPlayer> &players);

// Takes the record's texts over: a caller done with its record hands it over with std::move.
SaveSummary buildSaveSummary(SaveRecord record, const MapTable &table);

// Lets std::visit take one lambda for each kind of SummaryValue.
template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace grevmir
