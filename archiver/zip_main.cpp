// zip ARCHIVE SAVE: packs the save into the ZIP archive under its file name alone. On success it
// prints how many saves the archive holds, and while it waits for another archiver in the same
// folder it says so, each in a line of ArchiverReport on its standard output; on failure one
// German line on the error output and a non-zero status.

#include "archiver/ArchiveUpdate.h"
#include "archiver/ArchiverMessage.h"
#include "archiver/ArchiverReport.h"
#include "platform/CommandLine.h"
#include "platform/StandardStreams.h"
#include "platform/Utf8Output.h"

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace grevmir;

namespace {

std::chrono::milliseconds turnLimit()
{
#ifdef GREVMIR_TURN_LIMIT_FROM_ENVIRONMENT
    // The tests' way to a short wait; it can only shorten it.
    if (const char *seconds = std::getenv("GREVMIR_ZIP_TURN_SECONDS")) {
        const long value = std::strtol(seconds, nullptr, 10);
        if (value > 0 && value < TurnLimit.count())
            return std::chrono::seconds(value);
    }
#endif
    return TurnLimit;
}

} // namespace

int main(int argc, char **argv)
{
    // The system's error texts in the user's language, as the program's own failure box has them.
    std::setlocale(LC_ALL, "");
    useUtf8Output();
    useUtf8ErrorOutput();
    // The window that reads the output may end first; the archive is finished all the same.
    grevmir::failWritesToClosedPipes();

    const auto arguments = grevmir::commandLineArguments(argc, argv);
    if (arguments.size() != 2) {
        std::cerr << ArchiverMessage::usage() << '\n';
        return 2;
    }
    // At once, not when the output's buffer fills: the window shows it while this one waits.
    const auto waiting = [] { std::cout << ArchiverReport::waitingLine() << std::endl; };
    const ArchiveResult result = addToArchive(arguments[0], arguments[1], waiting, turnLimit());
    if (!result.ok()) {
        std::cerr << ArchiverMessage::failure(result, arguments[0], arguments[1]) << '\n';
        return 1;
    }
    std::cout << ArchiverReport::savesLine(result.saves) << '\n';
    return 0;
}
