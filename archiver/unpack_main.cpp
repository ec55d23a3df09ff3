// grevmir-unpack ARCHIVE FOLDER: writes the saves of the ZIP archive into the folder, as the
// window does with an archive dropped onto it, and reports on its standard output what became
// of each. The window starts it for each archive, so that libzip and the libraries it needs are
// loaded only then, not at every start of the window.

#include "CommandLine.h"
#include "UnpackReport.h"
#include "UnpackSaves.h"
#include "Utf8Output.h"

#include <cstdio>

int main(int argc, char **argv)
{
    // The report's bytes as they are: no line end rewritten.
    useUtf8Output();
    auto arguments = grevmir::commandLineArguments(argc, argv);
    // The window asks it to stop once its standard input ends; this unpacking is short enough
    // to run to its end, and the window ends it otherwise.
    if (!arguments.empty() && arguments.front() == "--watch-input")
        arguments.erase(arguments.begin());
    if (arguments.size() != 2)
        return 2;
    const std::string report =
        grevmir::UnpackReport::write(grevmir::unpackSaves(arguments[0], arguments[1]));
    if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}
