// The program's start-up as a player meets it: whole processes timed on whatever display the
// environment names (run-benchmarks.sh runs it on an X server without and with a window manager,
// and built for Windows under Wine), against the floors of the same toolkit and, on Windows, a
// bare Win32 window with no toolkit at all.
//
//   grevmir_bench_startup [--rounds N] [--summary]
//
// --summary adds the lines that run-benchmarks.sh gathers into its closing table.

#include "bench/app/StartupFolders.h"
#include "bench/app/StartupRounds.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace grevmir;

int main(int argc, char *argv[])
{
    // The probes make the windows; this process only starts and times them.
    QCoreApplication app(argc, argv);
    int rounds = 40;
    bool summary = false;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--summary"))
            summary = true;
        else
            rounds = 0;
    }
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: grevmir_bench_startup [--rounds N] [--summary]\n");
        return 2;
    }

    constexpr int SaveCount = 100;
    const QTemporaryDir root;
    if (!root.isValid() || !StartupFolders::make(root.path(), SaveCount)) {
        std::fprintf(stderr, "the benchmark folders could not be made\n");
        return 1;
    }
    StartupRounds probes;
    probes.add("program", QStringLiteral(GREVMIR_PROBE_PROGRAM_START),
               {StartupFolders::programFolder(root.path())});
    probes.add("label and list", QStringLiteral(GREVMIR_PROBE_LABEL_LIST),
               {StartupFolders::savesFolder(root.path())});
    probes.add("empty window", QStringLiteral(GREVMIR_PROBE_EMPTY_WIDGET));
#ifdef GREVMIR_PROBE_BARE_WINDOW
    probes.add("bare Win32 window", QStringLiteral(GREVMIR_PROBE_BARE_WINDOW));
#endif
    probes.warmUp(1);

    std::printf("Whole process, from its start until its window is first painted (%d alternating "
                "rounds, %d saves stored)\n",
                rounds, SaveCount);
    std::fflush(stdout);
    if (!probes.run(rounds))
        return 0;
    probes.print(" (target: within 1.2x)");
    if (summary)
        probes.printSummary();
    return 0;
}
