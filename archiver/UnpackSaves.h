#pragma once

#include "save/SaveLimit.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace grevmir {

// An archive of more entries is not unpacked at all.
constexpr std::size_t MaxArchiveEntries = 1000;
// The bytes one archive may write in all, 256 MiB: far above any real turn's saves, and far
// below what a crafted archive could fill a disk with.
constexpr std::uint64_t MaxArchiveBytes = std::uint64_t{256} << 20;

// One ".sav" entry of an archive and what became of it.
struct UnpackedSave
{
    std::string entry;          // its name in the archive, in UTF-8
    std::filesystem::path name; // the new save's name in the folder; empty when not written
    // Why it was not written: an UnpackError, file_too_large, file_exists for a name that is
    // taken in the folder, or the system's error.
    std::error_code error;
};

// The name a save unpacked from entry takes in the folder: the entry's own UTF-8 name.
inline std::filesystem::path saveNameOf(const std::string &entry)
{
    return std::filesystem::path(std::u8string(entry.begin(), entry.end()));
}

struct UnpackResult
{
    // Why the archive was not unpacked at all; then saves is empty.
    std::error_code error;
    // Every entry whose name ends in ".sav", in any case, in the archive's order.
    std::vector<UnpackedSave> saves;
};

// How the unpacking reports as it goes and is stopped; each part may stay empty.
struct UnpackProgress
{
    // Once, before any save: the archive's error (then no save follows), or how many saves
    // follow.
    std::function<void(const std::error_code &archiveError, std::size_t saves)> started;
    // Each save once it is settled, in the archive's order: written and on the disk, or not.
    std::function<void(const UnpackedSave &save)> settled;
    // Looked at between entries and while an entry is written: once set, no further save is
    // written, the one being written is thrown away, and each save not written is Cancelled.
    const std::atomic<bool> *stop = nullptr;
    // The bytes one archive may write in all, MaxArchiveBytes unless a test wants fewer.
    std::uint64_t byteLimit = MaxArchiveBytes;
    // Named temporary files even where the system has unnamed ones, as a test of that way.
    bool namedTemporaries = false;
};

// Writes the ".sav" entries of the ZIP archive at archive into folder, each under its own name,
// which must be a plain file name that Windows can hold too. Nothing is ever replaced, and each
// save is put in place only once whole and on the disk. Entries of other names stay in the
// archive; one entry's failure does not stop the others. An entry whose stored bytes overlap an
// earlier entry's is refused (SharedData), and no archive writes more than byteLimit bytes.
UnpackResult unpackSaves(const std::filesystem::path &archive, const std::filesystem::path &folder,
                         const UnpackProgress &progress = {});

} // namespace grevmir
