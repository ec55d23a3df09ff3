#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace grevmir {

// A save larger than this is no save: neither copied nor unpacked.
constexpr std::size_t MaxSaveBytes = std::size_t{64} << 20;
// An archive of more entries is not unpacked at all.
constexpr std::size_t MaxArchiveEntries = 1000;
// The saves of one archive together write no more than this.
constexpr std::size_t MaxArchiveBytes = std::size_t{256} << 20;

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

// Writes the ".sav" entries of the ZIP archive at archive into folder, each under its own name,
// which must be a plain file name. Nothing is ever replaced, and each save is put in place only
// once whole. Entries of other names stay in the archive; one entry's failure does not stop the
// others.
UnpackResult unpackSaves(const std::filesystem::path &archive, const std::filesystem::path &folder);

} // namespace grevmir
