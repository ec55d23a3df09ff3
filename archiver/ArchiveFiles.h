#pragma once

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace grevmir {

// How the archiver reaches its files. Each system has its own way to hand over names beyond
// ASCII, to tell a regular file from a pipe or a device and to put a new file in an old one's
// place.
class ArchiveFiles
{
public:
    struct OpenedFile
    {
        std::FILE *file = nullptr; // at its start; the caller closes it or hands it to libzip
        std::time_t modified = 0;
        // Why it was not opened: "is a directory" for a folder, notRegularFileError() for a
        // pipe, device or socket, which is refused.
        std::error_code error;
    };

    // Opens path for reading when it is a regular file, also behind a link. A pipe is refused
    // without waiting for a writer.
    static OpenedFile openForReading(const std::filesystem::path &path);

    struct TemporaryFile
    {
        std::filesystem::path path;
        std::FILE *file = nullptr; // open for writing; the caller closes it
        std::error_code error;
    };

    // A new, empty file in folder under a short name of its own, so that it fits wherever the
    // archive's name fits, with the permissions of the file at like or, where there is none,
    // those of any new file.
    static TemporaryFile createTemporary(const std::filesystem::path &folder,
                                         const std::filesystem::path &like);

    // Puts the complete file at from in the place of the file at to in one step, once its bytes
    // are on the disk, so that to is always either the old file or the new one.
    static std::error_code replace(const std::filesystem::path &from,
                                   const std::filesystem::path &to);

    // A libzip source for the archive at path, which need not exist yet.
    static zip_source_t *archiveSource(const std::filesystem::path &path, zip_error_t *error);

    // The system's error behind a libzip error; empty when libzip gave none.
    static std::error_code systemCause(const zip_error_t *error);
};

} // namespace grevmir
