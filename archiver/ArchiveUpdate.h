#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>

namespace grevmir {

// How long an archiver waits for another one that writes into the same folder before it gives
// up: far longer than any archive of saves takes to write.
inline constexpr std::chrono::seconds TurnLimit{60};

// What went wrong while packing a save, for the message that tells the user.
enum class ArchiveFailure {
    None,
    SaveUnreadable,    // the save cannot be opened
    SaveNotRegular,    // the save is a pipe, device or socket
    SaveIsTheArchive,  // the save is the archive itself
    ArchiveNotRegular, // a pipe, device or socket stands at the archive's name
    NotAnArchive,      // a file stands at the archive's name that is no ZIP archive
    ArchiveUnreadable, // the existing archive cannot be read
    ArchiveUnwritable, // the new archive cannot be written
    FolderBusy,        // another archiver held the folder for the whole wait
};

struct ArchiveResult
{
    ArchiveFailure failure = ArchiveFailure::None;
    std::error_code cause;               // the system's error, when it named one
    int zipError = 0;                    // libzip's error code, when the system named none
    std::chrono::milliseconds waited{0}; // FolderBusy: how long it waited
    std::uint64_t saves = 0;             // on success: the entries named ".sav" in the archive

    bool ok() const { return failure == ArchiveFailure::None; }
};

// Packs save into the ZIP archive at archive under its file name alone, as the program shows it
// and flagged as UTF-8, with its bytes and modification time, in place of an entry of that name;
// the archive's other entries stay. An archive path that is a link updates the archive it points
// to. The archive is written as a new file beside it that replaces it only once complete, so a
// failure leaves it as it was, and archivers that write into one folder take turns: when another
// one has the turn, waiting is called once, and after turnLimit it gives up.
ArchiveResult addToArchive(const std::filesystem::path &archive, const std::filesystem::path &save,
                           const std::function<void()> &waiting = {},
                           std::chrono::milliseconds turnLimit = TurnLimit);

} // namespace grevmir
