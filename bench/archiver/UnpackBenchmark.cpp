// grevmir-unpack against unzip -q, its floor, on one archive of 1,000 small saves, each
// unpacked into a fresh folder, in alternating rounds. unzip flushes nothing to the disk, so
// the gap that remains is about what putting every save on the disk together costs. Each run
// starts with nothing left to flush.

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

constexpr int Saves = 1000;
constexpr int Rounds = 15;

bool writeArchive(const fs::path &path)
{
    int error = 0;
    zip_t *zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr)
        return false;
    std::vector<std::string> contents;
    contents.reserve(Saves);
    for (int n = 1; n <= Saves; ++n) {
        SaveBuilder save;
        save.description = "Partie " + std::to_string(n);
        save.mapId = "NORDMK";
        save.round = static_cast<std::uint8_t>(n % 256);
        save.players = {"Alrik", "Berta", "Cuno", "Dora"};
        contents.push_back(save.bytes());
        zip_source_t *source =
            zip_source_buffer(zip, contents.back().data(), contents.back().size(), 0);
        const std::string name = "Runde " + std::to_string(n) + ".sav";
        if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            return false;
    }
    return zip_close(zip) == 0;
}

// The whole process, from its start to its end, in milliseconds; negative when it failed.
double timed(const std::vector<std::string> &command)
{
    std::vector<char *> argv;
    for (const std::string &argument : command)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // Neither run inherits the other's writes, or the removal of the last round's folders, to
    // flush: grevmir-unpack flushes the file system, unzip -q nothing.
    ::sync();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return ran ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

struct Spread
{
    double min, median, max;
};

Spread spreadOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], times.back()};
}

} // namespace

int main()
{
    const std::string unzip = GREVMIR_UNZIP_PATH;
    if (unzip.empty()) {
        std::printf("unpack benchmark not run: unzip is not installed (scripts/install-deps.sh)\n");
        return 0;
    }
    TempFolder work;
    const fs::path archive = work.path() / "Post.zip";
    if (!writeArchive(archive)) {
        std::fprintf(stderr, "cannot write %s\n", archive.c_str());
        return 1;
    }
    std::vector<double> ours;
    std::vector<double> floor;
    for (int round = 0; round < Rounds; ++round) {
        const fs::path a = work.path() / ("grevmir-" + std::to_string(round));
        const fs::path b = work.path() / ("unzip-" + std::to_string(round));
        fs::create_directory(a);
        fs::create_directory(b);
        // Alternating which goes first, so that neither always meets the other's writeback.
        const auto runOurs = [&] {
            ours.push_back(timed({GREVMIR_UNPACKER_PATH, archive.string(), a.string()}));
        };
        const auto runFloor = [&] {
            floor.push_back(timed({unzip, "-q", archive.string(), "-d", b.string()}));
        };
        if (round % 2 == 0) {
            runOurs();
            runFloor();
        } else {
            runFloor();
            runOurs();
        }
        if (ours.back() < 0 || floor.back() < 0) {
            std::fprintf(stderr, "a run failed in round %d\n", round);
            return 1;
        }
        fs::remove_all(a);
        fs::remove_all(b);
    }
    const Spread mine = spreadOf(ours);
    const Spread theirs = spreadOf(floor);
    std::printf("grevmir-unpack, %d saves: min %.1f, median %.1f, max %.1f ms over %d runs\n",
                Saves, mine.min, mine.median, mine.max, Rounds);
    std::printf("unzip -q, %d saves:       min %.1f, median %.1f, max %.1f ms over %d runs\n",
                Saves, theirs.min, theirs.median, theirs.max, Rounds);
    std::printf("grevmir-unpack / unzip -q: %.2fx (target 1.5x)\n", mine.median / theirs.median);
    return 0;
}
