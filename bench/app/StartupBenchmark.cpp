// Start-up time and peak memory of the program against plain Qt Widgets windows.
//
// Times, as a player feels them: a whole process, from its start until its window is first
// painted, in alternating rounds (each probe once, then again in turned order), so that a machine
// busy with other work slows all of them alike: the program's start-up with a stored folder, a
// window of one label and one list showing the same saves' names (the fair floor), that window
// again at the size of the program's, and an empty QWidget; the probes are built beside this
// benchmark.
// Times inside this process: creating, loading and showing the main window against creating and
// showing the label-and-list window of the same saves and an empty top-level QWidget.
// Memory: this binary is started again to show the program with a folder of 10,000 saves among
// 20,000 files open, a label and list of the same names, and an empty QWidget; each reports its
// own peak.

#include "app/FolderMemory.h"
#include "app/ProgramStart.h"
#include "bench/app/LabelListWindow.h"
#include "bench/app/PeakMemory.h"
#include "window/MainWindow.h"

#include "bench/common/RatioReporter.h"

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
#include <vector>

using namespace grevmir;

namespace {

const char *const ChildFlag = "--peak-memory-child";
// Only the whole processes' start-up, on whatever display the environment names: run so on a
// real X server, with and without a window manager, it is timed as a player meets it.
const char *const ProcessStartFlag = "--process-start-only";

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

QString savesFolder(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("Runden"));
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
    timeWindowShown(state,
                    [] { return std::make_unique<LabelListWindow>(savesFolder(g_startRoot)); });
}

void BM_EmptyWidget(benchmark::State &state)
{
    timeWindowShown(state, [] { return std::make_unique<QWidget>(); });
}

BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWidget)->Unit(benchmark::kMillisecond);

QString probePath(const char *fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(fileName));
}

// Seconds from starting the probe until it reports its window painted; failure tells why there
// is no time, size what the probe reported of its window ("640x480").
double probeSeconds(const QString &probe, const QStringList &arguments, QString &failure,
                    QString *size = nullptr)
{
    constexpr int WaitMs = 60000;
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(probe, arguments);
    while (!child.canReadLine() && child.waitForReadyRead(WaitMs)) {
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const QList<QByteArray> report = child.readLine().trimmed().split(' ');
    const bool painted = report.size() == 2 && report.at(0) == "painted";
    if (painted && size)
        *size = QString::fromLatin1(report.at(1));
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

struct Probe
{
    std::string label;
    QString path;
    QStringList arguments;
    std::vector<double> milliseconds;
};

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// Each probe once a round, the order turned each round, so that neither a slow patch of the
// machine nor the order favours one.
bool timeProbesInRounds(std::vector<Probe> &probes, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < probes.size(); ++i) {
            Probe &probe = probes[round % 2 ? probes.size() - 1 - i : i];
            QString failure;
            const double seconds = probeSeconds(probe.path, probe.arguments, failure);
            if (!failure.isEmpty()) {
                std::printf("%s: no time: %s\n", probe.label.c_str(), qPrintable(failure));
                return false;
            }
            probe.milliseconds.push_back(seconds * 1000.0);
        }
    }
    return true;
}

void reportProcessStart()
{
    constexpr int Rounds = 40;
    std::vector<Probe> probes = {
        {"program", probePath(GREVMIR_PROBE_PROGRAM_START), {programFolder(g_startRoot)}, {}},
        {"label and list", probePath(GREVMIR_PROBE_LABEL_LIST), {savesFolder(g_startRoot)}, {}},
        {"empty window", probePath(GREVMIR_PROBE_EMPTY_WIDGET), {}, {}}};
    // The first start reads the libraries from disk; a player's usual start finds them cached.
    QString windowSize;
    for (Probe &probe : probes) {
        QString failure;
        probeSeconds(probe.path, probe.arguments, failure,
                     &probe == &probes.front() ? &windowSize : nullptr);
    }
    // The floor's window takes a quarter of the program's area; painted as large, it tells how
    // much of the gap is the window's size alone.
    if (!windowSize.isEmpty()) {
        Probe sameSize = probes[1];
        sameSize.label = "label and list at the program's size, " + windowSize.toStdString();
        sameSize.arguments.append(windowSize);
        QString failure;
        probeSeconds(sameSize.path, sameSize.arguments, failure);
        probes.insert(probes.begin() + 2, sameSize);
    }
    std::printf("\nWhole process, from its start until its window is first painted (%d alternating "
                "rounds, %d saves stored)\n",
                Rounds, StartSaveCount);
    if (!timeProbesInRounds(probes, Rounds))
        return;
    for (const Probe &probe : probes) {
        const auto [low, high] =
            std::minmax_element(probe.milliseconds.begin(), probe.milliseconds.end());
        std::printf("  %s: min %.2f, median %.2f, max %.2f ms\n", probe.label.c_str(), *low,
                    median(probe.milliseconds), *high);
    }
    // The target is a player's start-up: on an X display, which run-benchmarks.sh also times.
    const char *const targetNote = qgetenv("QT_QPA_PLATFORM") == "offscreen"
                                       ? " (offscreen; the 1.2x target is measured on X)"
                                       : " (target: within 1.2x)";
    const Probe &program = probes[0];
    for (std::size_t floor = 1; floor < probes.size(); ++floor) {
        // Round by round: both ran at the same moment of the machine.
        std::vector<double> ratios;
        for (std::size_t i = 0; i < program.milliseconds.size(); ++i)
            ratios.push_back(program.milliseconds[i] / probes[floor].milliseconds[i]);
        const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
        std::printf("  program / %s: median %.2fx (rounds: min %.2fx, max %.2fx)%s\n",
                    probes[floor].label.c_str(),
                    median(program.milliseconds) / median(probes[floor].milliseconds), *low, *high,
                    floor == 1 ? targetNote : "");
    }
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
    } else if (mode == QLatin1String("labellist")) {
        empty = std::make_unique<LabelListWindow>(savesFolder(root));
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
    if (!root.isValid() || !makeFolders(root.path(), SaveCount)) {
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
    if (!root.isValid() || !makeFolders(root.path(), StartSaveCount)) {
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

    if (argc == 2 && std::string(argv[1]) == ProcessStartFlag) {
        // The probes make the windows; this process only starts and times them.
        QCoreApplication app(argc, argv);
        const QTemporaryDir startRoot;
        if (!useStartFolders(startRoot))
            return 1;
        reportProcessStart();
        return 0;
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
