// What opening a large folder costs the window (folder list, file list, layout), set against a
// bare listing of the same folder with the same name pattern, and, in alternating rounds at
// 10,000 and 100,000 saves, against a fair floor: what any program must do to show those saves
// (list them, sort them in the list's order, show them in a shown list view).

#include "bench/common/RatioReporter.h"
#include "window/FileList.h"
#include "window/FolderScan.h"
#include "window/FolderWatch.h"
#include "window/MainWindow.h"
#include "window/NaturalOrder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QLocale>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace grevmir;

namespace {

const int SaveCount = 10000;
const int LargeSaveCount = 100000;
const int SubfolderCount = 20;

QString folder;
MainWindow *window = nullptr;

// saveCount saves among as many other files.
bool writeFolder(const QString &path, int saveCount)
{
    const QDir dir(path);
    for (int i = 0; i < saveCount; ++i) {
        // Every tenth save as a Windows copy would name it.
        const QString name = i % 10 == 0 ? QStringLiteral("RUNDE%1.SAV").arg(i, 5, 10, QChar('0'))
                                         : QStringLiteral("Runde%1.sav").arg(i, 5, 10, QChar('0'));
        if (!QFile(dir.filePath(name)).open(QIODevice::WriteOnly))
            return false;
    }
    for (int i = 0; i < saveCount; ++i) {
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

// The least that showing the saves of a folder takes: the standard library's listing of the
// regular files whose names end in ".sav", whatever its case, sorted in the list's order (by
// keys built once for each name, the quickest way to that order) and shown in a shown list view
// as large as File1, whose rows all have one height.
class FairFloor
{
public:
    explicit FairFloor(QSize size)
    {
        m_view.setModel(&m_model);
        m_view.setUniformItemSizes(true);
        m_view.resize(size);
        m_view.show();
        QCoreApplication::processEvents();
    }

    // The rows shown.
    int show(const QString &path)
    {
        QStringList names;
        for (const auto &entry : std::filesystem::directory_iterator(path.toStdString())) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = entry.path().filename().string();
            if (name.size() >= 4 &&
                QByteArray::fromRawData(name.data() + name.size() - 4, 4).toLower() == ".sav")
                names.append(QString::fromStdString(name));
        }
        NaturalOrder::sort(names, [](const QString &name) { return QStringView(name); });
        m_model.setStringList(names);
        QCoreApplication::processEvents();
        return m_model.rowCount();
    }

private:
    QStringListModel m_model;
    QListView m_view;
};

double millisecondsOf(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    const double median =
        times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return {times.front(), median, times.back()};
}

void printSpread(const char *label, const Spread &spread, std::size_t rounds)
{
    std::printf("%s: min %.2f, median %.2f, max %.2f ms over %zu rounds\n", label, spread.min,
                spread.median, spread.max, rounds);
}

// Opening the folder of saveCount saves in the window against the fair floor, one after the
// other in each round, so that the machine's drift hits both alike. False when a side does not
// show every save.
bool compareInRounds(const QString &path, int saveCount, int rounds)
{
    const auto *file1 = window->findChild<QAbstractItemView *>(QStringLiteral("File1"));
    FairFloor floor(file1->size());
    int floorRows = 0;
    const auto openInWindow = [&] {
        window->openFolder(path);
        // Until the list is laid out and drawn as the player sees it.
        QCoreApplication::processEvents();
    };
    const auto showInFloor = [&] { floorRows = floor.show(path); };
    // The first round warms the disk's cache and the fonts; it is not counted.
    openInWindow();
    showInFloor();
    std::vector<double> program;
    std::vector<double> fair;
    for (int round = 0; round < rounds; ++round) {
        program.push_back(millisecondsOf(openInWindow));
        fair.push_back(millisecondsOf(showInFloor));
        if (fileListRows() != saveCount || floorRows != saveCount) {
            std::fprintf(stderr, "a list does not hold every save\n");
            return false;
        }
    }
    const Spread programSpread = spreadOf(program);
    const Spread fairSpread = spreadOf(fair);
    const std::string count = QLocale(QLocale::English).toString(saveCount).toStdString();
    printSpread(("open folder, " + count + " saves").c_str(), programSpread, program.size());
    printSpread(("fair floor, " + count + " saves").c_str(), fairSpread, fair.size());
    std::printf("open folder / fair floor, %s saves: %.2fx (medians; target: within 1.3x)\n",
                count.c_str(), programSpread.median / fairSpread.median);
    return true;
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
    if (!programFolder.isValid() || !saves.isValid() || !writeFolder(saves.path(), SaveCount)) {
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

    QTemporaryDir largeSaves;
    if (!largeSaves.isValid() || !writeFolder(largeSaves.path(), LargeSaveCount)) {
        std::fprintf(stderr, "cannot write the large test folder\n");
        return 1;
    }
    // Fewer rounds of the large folder keep the run short.
    if (!compareInRounds(folder, SaveCount, 15) ||
        !compareInRounds(largeSaves.path(), LargeSaveCount, 7))
        return 1;
    return 0;
}
