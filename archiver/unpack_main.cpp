// grevmir-unpack [--watch-input] ARCHIVE FOLDER: writes the saves of the ZIP archive into the
// folder, as the window does with an archive dropped onto it, and reports on its standard
// output what became of each, part by part as it goes. The window starts it for each archive,
// so that libzip and the libraries it needs are loaded only then, not at every start of the
// window; it stops the unpacking by closing the unpacker's standard input.

#include "archiver/UnpackCommandLine.h"
#include "archiver/UnpackReport.h"
#include "archiver/UnpackSaves.h"
#include "platform/CommandLine.h"
#include "platform/StandardStreams.h"
#include "platform/Utf8Output.h"

#include <atomic>
#include <cstdio>
#include <iostream>

using namespace grevmir;

namespace {

// Static, as the thread that watches the input may set it while the process ends.
std::atomic<bool> stopped = false;
bool reportFailed = false;

// Each part reaches the window at once; once the window has gone, nothing more is written.
void send(const std::string &part)
{
    if (reportFailed)
        return;
    if (std::fwrite(part.data(), 1, part.size(), stdout) != part.size() ||
        std::fflush(stdout) != 0) {
        reportFailed = true;
        stopped = true;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The report's bytes as they are: no line end rewritten.
    useUtf8Output();
    const UnpackCommandLine options =
        UnpackCommandLine::parse(grevmir::commandLineArguments(argc, argv));
    if (!options.error().empty()) {
        std::cerr << "grevmir-unpack: " << options.error() << '\n'
                  << UnpackCommandLine::usage() << '\n';
        return 2;
    }
    if (options.help() || options.version()) {
        const std::string text = options.help() ? UnpackCommandLine::helpText()
                                                : UnpackCommandLine::versionText() + '\n';
        send(text);
        return reportFailed ? 1 : 0;
    }

    grevmir::failWritesToClosedPipes();
    if (options.watchInput())
        grevmir::watchInputEnd(stopped);
    grevmir::UnpackProgress progress;
    progress.started = [](const std::error_code &error, std::size_t saves) {
        send(grevmir::UnpackReport::header(error, saves));
    };
    progress.settled = [](const grevmir::UnpackedSave &save) {
        send(grevmir::UnpackReport::record(save));
    };
    progress.stop = &stopped;
    grevmir::unpackSaves(options.archive(), options.folder(), progress);
    return reportFailed ? 1 : 0;
}
