// Start-up time and peak memory of the program against an empty Qt Widgets window.
//
// Times, as a player feels them: a whole process, from its start until its window is first
// painted, once running the program's start-up with a stored folder and once showing an empty
// QWidget; both probes are built beside this benchmark.
// Times inside this process: creating, loading and showing the main window against creating and
// showing an empty top-level QWidget.
// Memory: this binary is started twice more, once showing the program with a folder of 10,000
// saves among 20,000 files open, once showing an empty QWidget; each reports its own peak.

#include "FolderMemory.h"
#include "MainWindow.h"
#include "PeakMemory.h"
#include "ProgramStart.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const char *const ChildFlag = "--peak-memory-child";

bool makeFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, '\0')) == size;
}

// A program folder whose Path.txt names a folder with saveCount saves and as many other files.
bool makeFolders(const QString &root, int saveCount)
{
    const QDir dir(root);
    if (!dir.mkpath(QStringLiteral("Programm")) || !dir.mkpath(QStringLiteral("Runden")))
        return false;
    const QDir saves(dir.filePath(QStringLiteral("Runden")));
    for (int i = 0; i < saveCount; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        if (!makeFile(saves.filePath(QStringLiteral("Runde%1.sav").arg(number)), 624) ||
            !makeFile(saves.filePath(QStringLiteral("Notiz%1.txt").arg(number)), 0))
            return false;
    }
    return !FolderMemory(dir.filePath(QStringLiteral("Programm"))).write(saves.path());
}

QString programFolder(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("Programm"));
}

// The stored folder that every start-up here opens.
constexpr int StartSaveCount = 100;
QString g_startRoot;

void BM_ProgramStart(benchmark::State &state)
{
    for (auto _ : state) {
        auto run = std::make_unique<ProgramStart>(programFolder(g_startRoot));
        run->start();
        if (!QTest::qWaitForWindowExposed(&run->window()))
            state.SkipWithError("window not exposed");
        state.PauseTiming();
        run.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_EmptyWidget(benchmark::State &state)
{
    for (auto _ : state) {
        auto widget = std::make_unique<QWidget>();
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget.get()))
            state.SkipWithError("window not exposed");
        state.PauseTiming();
        widget.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWidget)->Unit(benchmark::kMillisecond);

QString probePath(const char *fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(fileName));
}

// Seconds from starting the probe until it reports its window painted; failure tells why there
// is no time.
double probeSeconds(const QString &probe, const QStringList &arguments, QString &failure)
{
    constexpr int WaitMs = 60000;
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(probe, arguments);
    while (!child.canReadLine() && child.waitForReadyRead(WaitMs)) {
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const bool painted = child.readLine().trimmed() == "painted";
    child.waitForFinished(WaitMs);
    if (!painted || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        failure = QStringLiteral("%1: %2 %3")
                      .arg(QFileInfo(probe).fileName(), child.errorString(),
                           QString::fromLocal8Bit(child.readAllStandardError()))
                      .trimmed();
        return 0;
    }
    return seconds;
}

void timeProbe(benchmark::State &state, const QString &probe, const QStringList &arguments)
{
    for (auto _ : state) {
        QString failure;
        const double seconds = probeSeconds(probe, arguments, failure);
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toLocal8Bit().constData());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_ProgramProcess(benchmark::State &state)
{
    timeProbe(state, probePath(GREVMIR_PROBE_PROGRAM_START), {programFolder(g_startRoot)});
}

void BM_EmptyWidgetProcess(benchmark::State &state)
{
    timeProbe(state, probePath(GREVMIR_PROBE_EMPTY_WIDGET), {});
}

double fewest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

double most(const std::vector<double> &times)
{
    return *std::max_element(times.begin(), times.end());
}

// One process per run, each run on its own, so that min and max are single start-ups.
void asProcessRuns(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(20)
        ->ComputeStatistics("min", fewest)
        ->ComputeStatistics("max", most)
        ->ReportAggregatesOnly();
}

BENCHMARK(BM_ProgramProcess)->Apply(asProcessRuns);
BENCHMARK(BM_EmptyWidgetProcess)->Apply(asProcessRuns);

// The first start reads the libraries from disk; a player's usual start finds them cached.
void warmUpProbes()
{
    QString failure;
    probeSeconds(probePath(GREVMIR_PROBE_PROGRAM_START), {programFolder(g_startRoot)}, failure);
    probeSeconds(probePath(GREVMIR_PROBE_EMPTY_WIDGET), {}, failure);
}

// The child's whole work: show, let the window settle, report the peak.
int runChild(const QString &mode, const QString &root)
{
    std::unique_ptr<ProgramStart> run;
    std::unique_ptr<QWidget> empty;
    QWidget *shown = nullptr;
    if (mode == QLatin1String("program")) {
        run = std::make_unique<ProgramStart>(programFolder(root));
        run->start();
        shown = &run->window();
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
    if (!root.isValid() || !makeFolders(root.path(), SaveCount)) {
        std::printf("peak memory: the test folders could not be made\n");
        return;
    }
    const long long program = childPeak(QStringLiteral("program"), root.path());
    const long long empty = childPeak(QStringLiteral("empty"), root.path());
    std::printf("\nPeak memory (offscreen, after the window is shown)\n");
    std::printf("  program, %d saves among %d files: %lld KiB\n", SaveCount, 2 * SaveCount,
                program);
    std::printf("  empty Qt Widgets window:             %lld KiB\n", empty);
    if (program > 0 && empty > 0)
        std::printf("  ratio: %.2f (target: within 1.5)\n", double(program) / double(empty));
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
    QTemporaryDir startRoot;
    if (!startRoot.isValid() || !makeFolders(startRoot.path(), StartSaveCount)) {
        std::fprintf(stderr, "the benchmark folders could not be made\n");
        return 1;
    }
    g_startRoot = startRoot.path();

    benchmark::Initialize(&argc, argv);
    warmUpProbes();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nWhole process, from its start until its window is first painted (offscreen)\n");
    reporter.printSpread("BM_ProgramProcess",
                         "program, " + std::to_string(StartSaveCount) + " saves stored");
    reporter.printSpread("BM_EmptyWidgetProcess", "empty Qt Widgets window");
    reporter.printRatio("BM_ProgramProcess", "BM_EmptyWidgetProcess", "target: within 3x");
    std::printf("\nInside one process, from creating the window until it is exposed\n");
    reporter.printRatio("BM_ProgramStart", "BM_EmptyWidget", "target: within 3x");
    benchmark::Shutdown();

    reportPeakMemory();
    return 0;
}
