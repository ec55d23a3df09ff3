#pragma once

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
};

const std::error_category &unpackCategory();
std::error_code make_error_code(UnpackError error);

} // namespace grevmir

template <> struct std::is_error_code_enum<grevmir::UnpackError> : std::true_type
{
};
