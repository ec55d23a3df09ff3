// What one selection in the file list costs in the core (load Maps.txt, read the save, build
// the summary), set against the bare file calls that any implementation needs for it.

#include "bench/common/RatioReporter.h"
#include "bench/common/SelectionFiles.h"
#include "bench/save/RawFileRead.h"
#include "platform/MapsFile.h"
#include "platform/SaveFile.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "save/MapTable.h"
#include "save/SaveRecord.h"
#include "save/SaveSummary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

fs::path programFolder;
fs::path savePath;

bool writeFiles(const TempFolder &folder)
{
    return folder.write("Maps.txt", SelectionFiles::fullMapsText()) &&
           folder.write("Partie.sav", SelectionFiles::lastMapSave().bytes(2048));
}

// The path the window takes: Maps.txt into a fresh table, then the save, then the summary.
void selectionPath(benchmark::State &state)
{
    for (auto _ : state) {
        const grevmir::MapTable table = grevmir::loadMapTable(programFolder);
        grevmir::SaveReadResult result = grevmir::readSaveRecord(savePath);
        if (result.status != grevmir::SaveReadStatus::Ok) {
            state.SkipWithError("the save could not be read");
            break;
        }
        grevmir::SaveSummary summary = grevmir::buildSaveSummary(std::move(result.record), table);
        benchmark::DoNotOptimize(summary);
    }
}

void syscallFloor(benchmark::State &state)
{
    const fs::path mapsPath = programFolder / "Maps.txt";
    std::array<char, 16 * 1024> buffer;
    for (auto _ : state) {
        const long long maps = rawFileRead(mapsPath, buffer.data(), buffer.size());
        const long long save =
            rawFileRead(savePath, buffer.data(), grevmir::SaveRecord::MinimumSize);
        if (maps <= 0 || save <= 0) {
            state.SkipWithError("the files could not be read");
            break;
        }
        benchmark::DoNotOptimize(buffer);
    }
}

// The floor's two halves, to set each step below against its own share.
void mapsFloor(benchmark::State &state)
{
    const fs::path mapsPath = programFolder / "Maps.txt";
    std::array<char, 16 * 1024> buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawFileRead(mapsPath, buffer.data(), buffer.size()));
        benchmark::DoNotOptimize(buffer);
    }
}

void saveFloor(benchmark::State &state)
{
    std::array<char, grevmir::SaveRecord::MinimumSize> buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawFileRead(savePath, buffer.data(), buffer.size()));
        benchmark::DoNotOptimize(buffer);
    }
}

// The three steps on their own, to tell where time goes when the path is slow.
void loadMapTableOnly(benchmark::State &state)
{
    for (auto _ : state) {
        grevmir::MapTable table = grevmir::loadMapTable(programFolder);
        benchmark::DoNotOptimize(table);
    }
}

// Splitting Maps.txt, without reading it: the part of loading it that is the program's own work.
void parseMapsOnly(benchmark::State &state)
{
    const std::string maps = SelectionFiles::fullMapsText();
    for (auto _ : state) {
        grevmir::MapTable table = grevmir::parseMapTable(maps);
        benchmark::DoNotOptimize(table);
    }
}

void readSaveOnly(benchmark::State &state)
{
    for (auto _ : state) {
        grevmir::SaveReadResult result = grevmir::readSaveRecord(savePath);
        benchmark::DoNotOptimize(result);
    }
}

void buildSummaryOnly(benchmark::State &state)
{
    const grevmir::MapTable table = grevmir::loadMapTable(programFolder);
    const grevmir::SaveRecord record = grevmir::readSaveRecord(savePath).record;
    for (auto _ : state) {
        grevmir::SaveSummary summary = grevmir::buildSaveSummary(record, table);
        benchmark::DoNotOptimize(summary);
    }
}

const char *const PathName = "selection path";
const char *const FloorName = "syscall floor";

double fewest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

double most(const std::vector<double> &times)
{
    return *std::max_element(times.begin(), times.end());
}

// The path and its floor in short repeated runs, so that their ratio is one of medians and the
// spread shows.
void asRepeatedRuns(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMicrosecond)
        ->MinTime(0.05)
        ->Repetitions(21)
        ->ComputeStatistics("min", fewest)
        ->ComputeStatistics("max", most)
        ->ReportAggregatesOnly();
}

} // namespace

int main(int argc, char **argv)
{
    // The repetitions of the path and of its floor take turns, so that the load of a shared
    // machine changing during the run weighs on both alike; a flag given on the command line
    // comes later and still decides.
    std::vector<char *> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const TempFolder folder;
    if (!writeFiles(folder)) {
        std::fprintf(stderr, "cannot write the test folder\n");
        return 1;
    }
    programFolder = folder.path();
    savePath = folder.filePath("Partie.sav");

    benchmark::RegisterBenchmark(PathName, selectionPath)->Apply(asRepeatedRuns);
    benchmark::RegisterBenchmark(FloorName, syscallFloor)->Apply(asRepeatedRuns);
    benchmark::RegisterBenchmark("floor: Maps.txt", mapsFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("floor: save", saveFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("load Maps.txt", loadMapTableOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("split Maps.txt", parseMapsOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("read save", readSaveOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("build summary", buildSummaryOnly)->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    reporter.printSpread(PathName, PathName);
    reporter.printSpread(FloorName, FloorName);
    reporter.printRatio(PathName, FloorName, "medians; target: within 1.5x");
    return 0;
}
