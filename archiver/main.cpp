// zip ARCHIVE SAVE: packs the save into the ZIP archive under its file name alone. Silent on
// success; on failure one German line on the error output and a non-zero status.

#include "ArchiveUpdate.h"
#include "ArchiverMessage.h"
#include "CommandLine.h"
#include "Utf8Output.h"

#include <clocale>
#include <iostream>

int main(int argc, char **argv)
{
    // The system's error texts in the user's language, as the program's own failure box has them.
    std::setlocale(LC_ALL, "");
    useUtf8ErrorOutput();

    const auto arguments = grevmir::commandLineArguments(argc, argv);
    if (arguments.size() != 2) {
        std::cerr << ArchiverMessage::usage() << '\n';
        return 2;
    }
    const ArchiveResult result = addToArchive(arguments[0], arguments[1]);
    if (!result.ok()) {
        std::cerr << ArchiverMessage::failure(result, arguments[0], arguments[1]) << '\n';
        return 1;
    }
    return 0;
}
