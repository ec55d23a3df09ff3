// Start-up time and peak memory of the program against plain Qt Widgets windows.
//
// Times, as a player feels them: a whole process, from its start until its window is first
// painted, in alternating rounds (each probe once, then again in turned order), so that a machine
// busy with other work slows all of them alike: the program's start-up with a stored folder, a
// window of one label and one list showing the same saves' names (the fair floor), that window
// again at the size of the program's, and an empty QWidget; the probes are built beside this
// benchmark. Here offscreen; grevmir_bench_startup times the same probes on a real display.
// Times inside this process: creating, loading and showing the main window against creating and
// showing the label-and-list window of the same saves and an empty top-level QWidget.
// Memory: this binary is started again to show the program with a folder of 10,000 saves among
// 20,000 files open, a label and list of the same names, and an empty QWidget; each reports its
// own peak.

#include "app/ProgramStart.h"
#include "bench/app/LabelListWindow.h"
#include "bench/app/PeakMemory.h"
#include "bench/app/StartupFolders.h"
#include "bench/app/StartupRounds.h"
#include "window/MainWindow.h"

#include "bench/common/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>

using namespace grevmir;

namespace {

const char *const ChildFlag = "--peak-memory-child";

// The stored folder that every start-up here opens.
constexpr int StartSaveCount = 100;
QString g_startRoot;

void BM_ProgramStart(benchmark::State &state)
{
    for (auto _ : state) {
        auto run = std::make_unique<ProgramStart>(StartupFolders::programFolder(g_startRoot));
        run->start();
        if (!QTest::qWaitForWindowExposed(&run->window()))
            state.SkipWithError("window not exposed");
        state.PauseTiming();
        run.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Makes a window with make and shows it, until it is exposed, each iteration a new one.
template <typename Make> void timeWindowShown(benchmark::State &state, Make make)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = make();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            state.SkipWithError("window not exposed");
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_LabelList(benchmark::State &state)
{
    timeWindowShown(state, [] {
        return std::make_unique<LabelListWindow>(StartupFolders::savesFolder(g_startRoot));
    });
}

void BM_EmptyWidget(benchmark::State &state)
{
    timeWindowShown(state, [] { return std::make_unique<QWidget>(); });
}

BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWidget)->Unit(benchmark::kMillisecond);

void reportProcessStart()
{
    constexpr int Rounds = 40;
    StartupRounds probes;
    probes.add("program", QStringLiteral(GREVMIR_PROBE_PROGRAM_START),
               {StartupFolders::programFolder(g_startRoot)});
    probes.add("label and list", QStringLiteral(GREVMIR_PROBE_LABEL_LIST),
               {StartupFolders::savesFolder(g_startRoot)});
    probes.add("empty window", QStringLiteral(GREVMIR_PROBE_EMPTY_WIDGET));
    probes.warmUp(1);
    std::printf("\nWhole process, from its start until its window is first painted (%d alternating "
                "rounds, %d saves stored)\n",
                Rounds, StartSaveCount);
    if (!probes.run(Rounds))
        return;
    // The target is a player's start-up: on an X display, which run-benchmarks.sh times.
    probes.print(qgetenv("QT_QPA_PLATFORM") == "offscreen"
                     ? " (offscreen; the 1.2x target is measured on X)"
                     : " (target: within 1.2x)");
}

// The child's whole work: show, let the window settle, report the peak.
int runChild(const QString &mode, const QString &root)
{
    std::unique_ptr<ProgramStart> run;
    std::unique_ptr<QWidget> empty;
    QWidget *shown = nullptr;
    if (mode == QLatin1String("program")) {
        run = std::make_unique<ProgramStart>(StartupFolders::programFolder(root));
        run->start();
        shown = &run->window();
    } else if (mode == QLatin1String("labellist")) {
        empty = std::make_unique<LabelListWindow>(StartupFolders::savesFolder(root));
        empty->show();
        shown = empty.get();
    } else {
        empty = std::make_unique<QWidget>();
        empty->show();
        shown = empty.get();
    }
    if (!QTest::qWaitForWindowExposed(shown))
        return 1;
    QTest::qWait(200);
    std::printf("%lld\n", static_cast<long long>(PeakMemory::kib()));
    return 0;
}

long long childPeak(const QString &mode, const QString &root)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChildFlag), mode, root});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLongLong();
}

void reportPeakMemory()
{
    QTemporaryDir root;
    constexpr int SaveCount = 10000;
    if (!root.isValid() || !StartupFolders::make(root.path(), SaveCount)) {
        std::printf("peak memory: the test folders could not be made\n");
        return;
    }
    const long long program = childPeak(QStringLiteral("program"), root.path());
    const long long labelList = childPeak(QStringLiteral("labellist"), root.path());
    const long long empty = childPeak(QStringLiteral("empty"), root.path());
    std::printf("\nPeak memory (offscreen, after the window is shown)\n");
    std::printf("  program, %d saves among %d files: %lld KiB\n", SaveCount, 2 * SaveCount,
                program);
    std::printf("  label and list of the same names:    %lld KiB\n", labelList);
    std::printf("  empty Qt Widgets window:             %lld KiB\n", empty);
    if (program > 0 && labelList > 0)
        std::printf("  program / label and list: %.2f (target: within 1.5)\n",
                    double(program) / double(labelList));
    if (program > 0 && empty > 0)
        std::printf("  program / empty window: %.2f\n", double(program) / double(empty));
}

// Makes the start-up's program and saves folders in root, for every start-up figure.
bool useStartFolders(const QTemporaryDir &root)
{
    if (!root.isValid() || !StartupFolders::make(root.path(), StartSaveCount)) {
        std::fprintf(stderr, "the benchmark folders could not be made\n");
        return false;
    }
    g_startRoot = root.path();
    return true;
}

QtMessageHandler g_standardMessages = nullptr;

// The offscreen platform warns of every window laid out by a layout, hundreds of times a run.
void dropLayoutHintWarnings(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")))
        g_standardMessages(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    // The benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc == 4 && std::string(argv[1]) == ChildFlag) {
        int childArgc = 1;
        QApplication app(childArgc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }

    QApplication app(argc, argv);
    g_standardMessages = qInstallMessageHandler(dropLayoutHintWarnings);
    const QTemporaryDir startRoot;
    if (!useStartFolders(startRoot))
        return 1;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nInside one process, from creating the window until it is exposed\n");
    reporter.printRatio("BM_ProgramStart", "BM_LabelList", "the fair floor");
    reporter.printRatio("BM_ProgramStart", "BM_EmptyWidget", "target: within 3x");
    benchmark::Shutdown();

    reportProcessStart();
    reportPeakMemory();
    return 0;
}
