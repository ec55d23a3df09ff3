// What a save's tooltip costs, read when it opens, set against what selecting the save costs:
// the same reading (Maps.txt, the save, its summary) once on its own, and once through the
// window, hovering over File1's row against selecting it.

#include "bench/common/RatioReporter.h"
#include "bench/common/SelectionFiles.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "platform/MapsFile.h"
#include "platform/SaveFile.h"
#include "save/MapTable.h"
#include "save/SaveSummary.h"
#include "window/FileList.h"
#include "window/MainWindow.h"
#include "window/SaveToolTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QToolTip>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// In the order of the list's rows: selectInFile1 expects row 0 to show the first name and row 1
// the second.
const std::array<const char *, 2> SaveNames = {"Partie Runde 211.sav", "Partie Runde 212.sav"};

// The benchmark functions receive nothing but their state, so main leaves the folders and the
// window here before it runs them.
fs::path programFolder;
fs::path savesFolder;
// Not owned; main holds the window in a unique_ptr.
MainWindow *window = nullptr;

// The files of the selection benchmark.
bool writeFiles(const TempFolder &program, const TempFolder &saves)
{
    // Both saves get the same bytes, so a round costs the same reading whichever row it goes to.
    const SaveBuilder save = SelectionFiles::lastMapSave();
    return program.write("Maps.txt", SelectionFiles::fullMapsText()) &&
           saves.write(SaveNames[0], save.bytes(2048)) &&
           saves.write(SaveNames[1], save.bytes(2048));
}

QString qtPath(const fs::path &path)
{
    // UTF-16 is QString's own encoding, so names outside ASCII survive whatever the system's
    // narrow encoding is.
    return QString::fromStdU16String(path.u16string());
}

void toolTipRead(benchmark::State &state)
{
    // The names are converted ahead of the loop, so that only the making of the text is timed.
    const QString program = qtPath(programFolder);
    const QString name = QString::fromLatin1(SaveNames[0]);
    const fs::path save = savesFolder / SaveNames[0];
    for (auto _ : state) {
        QString text = SaveToolTip::textFor(name, save, program);
        benchmark::DoNotOptimize(text);
    }
}

// What the window reads for a selection.
void selectionRead(benchmark::State &state)
{
    const fs::path save = savesFolder / SaveNames[0];
    for (auto _ : state) {
        const grevmir::MapTable table = grevmir::loadMapTable(programFolder);
        grevmir::SaveReadResult result = grevmir::readSaveRecord(save);
        // A failed read would end early and give a time that is no selection's. The reporter skips
        // runs with an error, so no ratio is printed from it either.
        if (result.status != grevmir::SaveReadStatus::Ok) {
            state.SkipWithError("the save could not be read");
            break;
        }
        // The record is not read again in this round, so it can be given away.
        grevmir::SaveSummary summary = grevmir::buildSaveSummary(std::move(result.record), table);
        benchmark::DoNotOptimize(summary);
    }
}

FileList *file1()
{
    // Finds the list by its object name, so window must be set before this is called.
    return window->findChild<FileList *>(QStringLiteral("File1"));
}

// Each round goes to the other save, so that every tooltip and every selection is a new one.
void hoverFile1(benchmark::State &state)
{
    FileList *list = file1();
    int row = 0;
    for (auto _ : state) {
        // The point lies in the viewport's coordinates, and the event goes to the viewport too,
        // since that is where an item view receives its tooltip events.
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        // sendEvent returns only after the event is handled, so the tooltip's work falls within
        // the round, without the delay of a real hover.
        QApplication::sendEvent(list->viewport(), &event);
        if (!QToolTip::isVisible()) {
            state.SkipWithError("no tooltip opened");
            break;
        }
        // Alternates 0, 1, 0, 1 between the two saves.
        row = 1 - row;
    }
    // The library may call this function several times to settle the number of rounds; hiding the
    // tooltip keeps it from staying up into the next call or benchmark.
    QToolTip::hideText();
}

void selectInFile1(benchmark::State &state)
{
    FileList *list = file1();
    int row = 0;
    for (auto _ : state) {
        // ClearAndSelect drops the previous row, leaving one save selected. The loop itself runs
        // no event processing, so work posted for later, such as repainting, stays out of the
        // time.
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
        // Proves that the selection reached the list and that the row holds the expected save.
        if (list->selectedFileName() != QString::fromLatin1(SaveNames[row])) {
            state.SkipWithError("the save was not selected");
            break;
        }
        row = 1 - row;
    }
}

// Each name is used twice, to register a benchmark and to look up its time for the ratios, so both
// places must share these constants.
const char *const ToolTipName = "tooltip read";
const char *const SelectionName = "selection read";
const char *const HoverName = "hover over File1";
const char *const SelectName = "select in File1";

} // namespace

int main(int argc, char **argv)
{
    // Lets the benchmark run without a display, while a platform set by the caller still counts.
    // It must come before QApplication, which picks the platform as it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of the arguments first, so that the benchmark library does not
    // report them as unrecognized.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const TempFolder program;
    const TempFolder saves;
    if (!writeFiles(program, saves)) {
        std::fprintf(stderr, "cannot write the test folders\n");
        return 1;
    }
    programFolder = program.path();
    savesFolder = saves.path();
    // Declared after app, so the window is destroyed first, as a widget must not outlive the
    // QApplication.
    auto shown = std::make_unique<MainWindow>(qtPath(programFolder));
    window = shown.get();
    window->show();
    // The benchmarks step between rows 0 and 1, so the list must hold exactly the two saves.
    if (!window->openFolder(qtPath(savesFolder)) || file1()->model()->rowCount() != 2) {
        std::fprintf(stderr, "cannot open the saves' folder\n");
        return 1;
    }
    // Handles the pending show and layout events, so that the rows have their places before the
    // first hover asks for them.
    QCoreApplication::processEvents();

    benchmark::RegisterBenchmark(ToolTipName, toolTipRead)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(SelectionName, selectionRead)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(HoverName, hoverFile1)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(SelectName, selectInFile1)->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // All four benchmarks report in microseconds, so their times can be divided directly.
    reporter.printRatio(ToolTipName, SelectionName, "target: within 1.5x");
    reporter.printRatio(HoverName, SelectName, "target: within 1.5x");
    // The targets are only printed; missing one does not change the exit code.
    return 0;
}
