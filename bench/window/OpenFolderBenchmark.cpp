// What opening a large folder costs the window (folder list, file list, layout), set against a
// bare listing of the same folder with the same name pattern.

#include "FileList.h"
#include "FolderScan.h"
#include "FolderWatch.h"
#include "MainWindow.h"
#include "RatioReporter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const int SaveCount = 10000;
const int OtherCount = 10000;
const int SubfolderCount = 20;

QString folder;
MainWindow *window = nullptr;

bool writeFolder(const QString &path)
{
    const QDir dir(path);
    for (int i = 0; i < SaveCount; ++i) {
        // Every tenth save as a Windows copy would name it.
        const QString name = i % 10 == 0 ? QStringLiteral("RUNDE%1.SAV").arg(i, 5, 10, QChar('0'))
                                         : QStringLiteral("Runde%1.sav").arg(i, 5, 10, QChar('0'));
        if (!QFile(dir.filePath(name)).open(QIODevice::WriteOnly))
            return false;
    }
    for (int i = 0; i < OtherCount; ++i) {
        const QString name = QStringLiteral("Notiz%1.txt").arg(i, 5, 10, QChar('0'));
        if (!QFile(dir.filePath(name)).open(QIODevice::WriteOnly))
            return false;
    }
    for (int i = 0; i < SubfolderCount; ++i) {
        if (!dir.mkdir(QStringLiteral("Ordner%1").arg(i)))
            return false;
    }
    return true;
}

int fileListRows()
{
    const auto *file1 = window->findChild<QAbstractItemView *>(QStringLiteral("File1"));
    return file1 ? file1->model()->rowCount() : -1;
}

void openFolder(benchmark::State &state)
{
    for (auto _ : state) {
        if (!window->openFolder(folder)) {
            state.SkipWithError("the folder could not be opened");
            break;
        }
        // Until the list is laid out and drawn as the player sees it.
        QCoreApplication::processEvents();
        if (fileListRows() != SaveCount) {
            state.SkipWithError("the file list does not hold every save");
            break;
        }
    }
}

void bareListing(benchmark::State &state)
{
    for (auto _ : state) {
        int count = 0;
        QDirIterator it(folder, {QStringLiteral("*.sav")}, QDir::Files);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        if (count != SaveCount) {
            state.SkipWithError("the listing does not find every save");
            break;
        }
    }
}

// The standard library's listing, to show what Qt's own costs.
void bareStandardListing(benchmark::State &state)
{
    const std::filesystem::path path(folder.toStdU16String());
    for (auto _ : state) {
        int count = 0;
        for (const auto &entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().filename().string();
            if (name.size() >= 4 && name[0] != '.' &&
                QByteArray::fromStdString(name.substr(name.size() - 4)).toLower() == ".sav")
                ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}

// A game writes a burst of files into the open folder; the file list reads it again once, on
// the watcher's word, keeping the selection. Timed is that re-reading; the writing is not.
// Lets events run until the list shows rows, at most a few seconds.
bool waitForRows(const FileList &list, int rows)
{
    QElapsedTimer waited;
    waited.start();
    while (list.model()->rowCount() != rows && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return list.model()->rowCount() == rows;
}

void burstRereading(benchmark::State &state)
{
    FileList list(QStringLiteral(".sav"));
    list.showFolder(FolderScan::read(folder, QStringLiteral(".sav")));
    list.setCurrentIndex(list.model()->index(SaveCount / 2, 0));
    FolderWatch watch;
    watch.watch(folder, QString());
    double seconds = 0;
    QObject::connect(&watch, &FolderWatch::changed, &list, [&] {
        QElapsedTimer timer;
        timer.start();
        list.refreshKeepingSelection();
        seconds = timer.nsecsElapsed() / 1e9;
    });
    int burst = 0;
    for (auto _ : state) {
        const QDir dir(folder);
        QStringList written;
        for (int i = 0; i < 100; ++i) {
            written.append(dir.filePath(QStringLiteral("Zug%1-%2.sav").arg(burst).arg(i)));
            QFile(written.last()).open(QIODevice::WriteOnly);
        }
        ++burst;
        if (!waitForRows(list, SaveCount + 100)) {
            state.SkipWithError("the file list did not follow the folder");
            break;
        }
        state.SetIterationTime(seconds);
        for (const QString &path : written)
            QFile::remove(path);
        // The removal is read here, so that it does not reach the next burst.
        waitForRows(list, SaveCount);
    }
}

const char *const BurstName = "re-reading after a burst of 100 files";
const char *const OpenName = "open folder";
const char *const BareName = "bare listing";

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir programFolder;
    QTemporaryDir saves;
    if (!programFolder.isValid() || !saves.isValid() || !writeFolder(saves.path())) {
        std::fprintf(stderr, "cannot write the test folder\n");
        return 1;
    }
    folder = saves.path();
    auto shown = std::make_unique<MainWindow>(programFolder.path());
    window = shown.get();
    window->show();
    QCoreApplication::processEvents();

    benchmark::RegisterBenchmark(OpenName, openFolder)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(BareName, bareListing)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bare listing, standard library", bareStandardListing)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(BurstName, burstRereading)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    reporter.printRatio(OpenName, BareName, "target: within 2x");
    reporter.printRatio(BurstName, BareName, "target: within 2x");
    return 0;
}
