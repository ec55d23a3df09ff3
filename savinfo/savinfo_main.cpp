// grevmir-savinfo: prints the summaries of save files as the main window shows them.

#include "platform/CommandLine.h"
#include "platform/ExecutableFolder.h"
#include "platform/FileRead.h"
#include "platform/MapsFile.h"
#include "platform/SaveFile.h"
#include "platform/ShownName.h"
#include "platform/SystemErrorText.h"
#include "platform/Utf8Output.h"
#include "save/MapTable.h"
#include "save/SaveRecord.h"
#include "save/SaveSummary.h"
#include "savinfo/SavinfoOptions.h"
#include "savinfo/SummaryPrinter.h"

#include <cerrno>
#include <clocale>
#include <iostream>

using namespace grevmir;

namespace {

// A map table the user named explicitly must exist: an empty table would pass every save off
// as played on an unknown map.
bool loadExplicitMapTable(const std::filesystem::path &file, grevmir::MapTable &table)
{
    std::string content;
    const std::error_code error =
        grevmir::readFileUpTo(file, grevmir::MapTable::FileLimit, content);
    if (error) {
        std::cerr << "grevmir-savinfo: " << grevmir::toUtf8(grevmir::shownName(file)) << ": "
                  << grevmir::toUtf8(grevmir::systemErrorText(error)) << '\n';
        return false;
    }
    table = grevmir::parseMapTable(content);
    return true;
}

// Each save's summary is flushed before the next save is read, so a failure later loses none of
// it; a failed write (a full disk, a closed pipe) is reported instead of passing for success.
bool flushed(std::ostream &out)
{
    errno = 0;
    out.flush();
    if (out)
        return true;
    const int cause = errno != 0 ? errno : EIO;
    std::cerr << "grevmir-savinfo: Ausgabe fehlgeschlagen: "
              << grevmir::toUtf8(
                     grevmir::systemErrorText(std::error_code(cause, std::generic_category())))
              << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // The system's error texts come in the user's language, as in the program.
    std::setlocale(LC_ALL, "");
    useUtf8Output();
    const SavinfoOptions options = SavinfoOptions::parse(grevmir::commandLineArguments(argc, argv));
    if (!options.error().empty()) {
        std::cerr << "grevmir-savinfo: " << options.error() << '\n'
                  << SavinfoOptions::usage() << '\n';
        return 2;
    }
    if (options.help() || options.version()) {
        std::cout << (options.help() ? SavinfoOptions::helpText()
                                     : SavinfoOptions::versionText() + '\n');
        return flushed(std::cout) ? 0 : 1;
    }

    grevmir::MapTable table;
    if (options.mapsFile()) {
        if (!loadExplicitMapTable(*options.mapsFile(), table))
            return 1;
    } else {
        table = grevmir::loadMapTable(executableFolder());
    }

    SummaryPrinter printer(std::cout, options.json() ? SummaryPrinter::Format::Json
                                                     : SummaryPrinter::Format::Text);
    bool allRead = true;
    for (const std::filesystem::path &file : options.saveFiles()) {
        grevmir::SaveReadResult result = grevmir::readSaveRecord(file);
        if (result.status == grevmir::SaveReadStatus::Ok) {
            printer.printSummary(grevmir::shownName(file),
                                 grevmir::buildSaveSummary(std::move(result.record), table));
        } else {
            printer.printFailure(
                grevmir::shownName(file),
                grevmir::readFailureText(result, grevmir::shownName(file.filename())));
            allRead = false;
        }
        if (!flushed(std::cout))
            return 1;
    }
    printer.finish();
    if (!flushed(std::cout))
        return 1;
    return allRead ? 0 : 1;
}
