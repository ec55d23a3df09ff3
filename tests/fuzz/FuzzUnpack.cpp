// libFuzzer target: the bytes as a ZIP archive from a stranger, unpacked into a fresh folder.
// Whatever they hold, nothing lands outside the folder, no save is larger than a save may be,
// the archive writes no more than its limit, no temporary file stays, and each file that is
// there is a save that the report names as written.

#include "archiver/UnpackSaves.h"
#include "fixtures/TempFolder.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <set>

using namespace grevmir;

namespace fs = std::filesystem;
using fuzz::check;

namespace {

// Far below the real limit, so that a run stays quick; the limit is counted the same way.
constexpr std::uint64_t ByteLimit = std::uint64_t{4} << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TempFolder root;
    const fs::path archive = root.filePath("Post.zip");
    const fs::path folder = root.filePath("Ziel");
    fs::create_directory(folder);
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));

    std::size_t started = 0;
    std::size_t settled = 0;
    grevmir::UnpackProgress progress;
    progress.byteLimit = ByteLimit;
    progress.started = [&](const std::error_code &, std::size_t saves) { started = saves + 1; };
    progress.settled = [&](const grevmir::UnpackedSave &) { ++settled; };
    const grevmir::UnpackResult result = grevmir::unpackSaves(archive, folder, progress);

    // The header came once, and a record for every save.
    check(started == result.saves.size() + 1);
    check(settled == result.saves.size());
    check(!result.error || result.saves.empty());
    check(result.saves.size() <= grevmir::MaxArchiveEntries);

    std::set<fs::path> written;
    for (const grevmir::UnpackedSave &save : result.saves) {
        check(save.entry.find('\0') == std::string::npos);
        check(save.error ? save.name.empty() : save.name == grevmir::saveNameOf(save.entry));
        if (!save.error)
            written.insert(save.name);
    }
    std::uint64_t total = 0;
    for (const auto &entry : fs::directory_iterator(folder)) {
        check(entry.is_regular_file());
        check(written.count(entry.path().filename()) == 1);
        check(entry.file_size() <= grevmir::MaxSaveBytes);
        total += entry.file_size();
    }
    check(total <= ByteLimit);
    // Outside the folder, only the archive.
    std::size_t beside = 0;
    for (const auto &entry : fs::recursive_directory_iterator(root.path())) {
        if (entry.path().parent_path() != folder)
            check(entry.path() == archive || entry.path() == folder);
        ++beside;
    }
    check(beside == 2 + written.size());
    return 0;
}
