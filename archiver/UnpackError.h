#pragma once

#include "save/ForeignName.h"

#include <system_error>

namespace grevmir {

// Why an archive, or one of its saves, is not unpacked, beyond what the system reports.
enum class UnpackError {
    // The entry's name is no plain file name: it holds a folder, "..", a root or a drive, or it
    // would be hidden or name a device.
    UnsafeName = 1,
    // The archive holds more entries than are unpacked from one archive.
    TooManyEntries,
    // The file is no ZIP archive, or one that libzip cannot read.
    NotAnArchive,
    // The entry's data cannot be read: damaged, encrypted or compressed in a way libzip lacks.
    EntryUnreadable,
    // The program that unpacks archives could not be started, or ended without its report.
    UnpackerFailed,
    // The entry's name is a device name of Windows ("CON.sav", "COM1 .sav").
    ReservedName,
    // The entry's name holds a character that Windows does not allow in a file name.
    ForbiddenCharacter,
    // The entry's name ends in a dot or a blank, which Windows drops.
    TrailingDotOrBlank,
    // The entry's data overlaps another entry's: a crafted archive that unpacks one stored
    // stream many times over.
    SharedData,
    // Writing the entry would take the archive past the bytes one archive may write in all.
    ArchiveTooLarge,
    // The player cancelled the unpacking before this entry was written.
    Cancelled,
};

const std::error_category &unpackCategory();
// The error for a name that foreignNameProblem refuses; none for NameProblem::None.
std::error_code unpackErrorOf(NameProblem problem);
std::error_code make_error_code(UnpackError error);

} // namespace grevmir

template <> struct std::is_error_code_enum<grevmir::UnpackError> : std::true_type
{
};
