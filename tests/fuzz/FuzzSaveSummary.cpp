// libFuzzer target: a save's bytes, whatever they hold, give a record of the right widths and a
// summary built from it without any fault. The bytes past the record's end are read as a
// Maps.txt, so that the lookup meets tables of every shape.

#include "platform/SaveFile.h"
#include "save/MapTable.h"
#include "save/SaveRecord.h"
#include "save/SaveSummary.h"
#include "save/Text.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

using namespace grevmir;

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const SaveReadResult result = parseSaveRecord(bytes);
    if (size < SaveRecord::MinimumSize) {
        check(result.status == SaveReadStatus::TooShort);
        check(!readFailureText(result, U"f.sav").empty());
        return 0;
    }
    check(result.status == SaveReadStatus::Ok);
    const SaveRecord &record = result.record;
    check(record.description.size() == SaveRecord::DescriptionWidth);
    check(record.mapId.size() == SaveRecord::MapIdWidth);
    for (const Text &name : record.playerNames)
        check(name.size() == SaveRecord::PlayerNameWidth);

    const MapTable table = parseMapTable(bytes.substr(SaveRecord::MinimumSize));
    const SaveSummary summary = buildSaveSummary(record, table);
    check(summary.description == record.description);
    check(summary.map.id == record.mapId);
    check(summary.players.size() <= SaveRecord::PlayerCount);
    check(record.lastMover < SaveRecord::PlayerCount || !summary.lastMover);
    // What the window and the tool show: every text cut at its NUL and encoded.
    const auto show = [](const Text &text) { (void)toUtf8(shownText(text)); };
    for (const SummaryField &field : summary.fields()) {
        std::visit(Overloaded{[&](const Text &text) { show(text); },
                              [&](const SummaryMap &map) { show(map.text()); },
                              [&](unsigned number) { check(number <= 255); },
                              [&](const std::optional<SummaryPlayer> &player) {
                                  check(!player || (player->slot >= 1 && player->slot <= 4));
                                  if (player)
                                      show(player->name);
                              },
                              [&](const std::vector<SummaryPlayer> &players) {
                                  for (const SummaryPlayer &player : players) {
                                      check(player.slot >= 1 && player.slot <= 4);
                                      check(!shownText(player.name).empty());
                                  }
                              }},
                   field.value);
    }
    return 0;
}
