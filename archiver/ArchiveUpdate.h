#pragma once

#include <filesystem>
#include <system_error>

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
};

struct ArchiveResult
{
    ArchiveFailure failure = ArchiveFailure::None;
    std::error_code cause; // the system's error, when it named one
    int zipError = 0;      // libzip's error code, when the system named none

    bool ok() const { return failure == ArchiveFailure::None; }
};

// Packs save into the ZIP archive at archive under its file name alone, as the program shows it
// and flagged as UTF-8, with its bytes and modification time, in place of an entry of that name;
// the archive's other entries stay. An archive path that is a link updates the archive it points
// to. The archive is written as a new file beside it that replaces it only once complete, so a
// failure leaves it as it was, and archivers that write into one folder take turns.
ArchiveResult addToArchive(const std::filesystem::path &archive, const std::filesystem::path &save);
