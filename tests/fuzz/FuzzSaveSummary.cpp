// libFuzzer target: a save's bytes, whatever they hold, give a record of the right widths and a
// summary built from it without any fault. The bytes past the record's end are read as a
// Maps.txt, so that the lookup meets tables of every shape.

#include "MapTable.h"
#include "SaveFile.h"
#include "SaveRecord.h"
#include "SaveSummary.h"
#include "Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace grevmir;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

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
    check(summary.descriptionText == record.description);
    check(summary.roundText.size() >= 2 && summary.roundText[0] == U' ');
    check(summary.playerLines.size() <= SaveRecord::PlayerCount);
    check(record.lastMover < SaveRecord::PlayerCount || summary.lastMoverText.empty());
    // What the tool prints: every text cut at its NUL and encoded.
    for (const Text *text :
         {&summary.descriptionText, &summary.mapText, &summary.roundText, &summary.lastMoverText})
        (void)toUtf8(shownText(*text));
    for (const Text &line : summary.playerLines)
        (void)toUtf8(shownText(line));
    return 0;
}
