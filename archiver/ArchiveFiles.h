#pragma once

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

// How the archiver reaches its files. Each system has its own way to hand over names beyond
// ASCII and to tell a regular file from a pipe or a device.
class ArchiveFiles
{
public:
    struct OpenedSave
    {
        std::FILE *file = nullptr; // at its start; the caller closes it or hands it to libzip
        std::time_t modified = 0;
        std::error_code error;   // why it was not opened; "is a directory" for a folder
        bool notRegular = false; // a pipe, device or socket, which is refused
    };

    // Opens save for reading when it is a regular file, also behind a link. A pipe is refused
    // without waiting for a writer.
    static OpenedSave openSave(const std::filesystem::path &save);

    // A libzip source for the archive at path, which need not exist yet.
    static zip_source_t *archiveSource(const std::filesystem::path &path, zip_error_t *error);

    // The system's error behind a libzip error; empty when libzip gave none.
    static std::error_code systemCause(const zip_error_t *error);
};
