// Start-up time and peak memory of the program against an empty Qt Widgets window.
//
// Times: creating, loading and showing the main window with a stored folder, against creating and
// showing an empty top-level QWidget, in the same process and run.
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
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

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
    if (!startRoot.isValid() || !makeFolders(startRoot.path(), 100)) {
        std::fprintf(stderr, "the benchmark folders could not be made\n");
        return 1;
    }
    g_startRoot = startRoot.path();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("BM_ProgramStart", "BM_EmptyWidget", "target: within 3x");
    benchmark::Shutdown();

    reportPeakMemory();
    return 0;
}
