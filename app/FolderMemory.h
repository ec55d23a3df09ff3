#pragma once

#include "platform/ProgramFiles.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <system_error>

namespace grevmir {

// Path.txt, where ProgramFiles puts it for the program in programFolder (decided once, at the
// start): the folder the user worked in last, one line ended by CR LF,
// in the bytes the platform uses for file names: the file system's own on Linux (a name that is
// not UTF-8 among them), the ANSI code page on Windows. Folders are paths as qtPath keeps them.
class FolderMemory
{
public:
    explicit FolderMemory(const QString &programFolder);

    // The folder on the file's first line (CR LF or LF ended); empty when there is no file, it
    // cannot be read or its first line is empty or holds a NUL byte.
    QString read() const;

    // Replaces the file by folder and CR LF, making the player's configuration folder first
    // where the file lies there. On failure the old file stays as it was. In a write-protected
    // program folder, a file that may be written is overwritten in place.
    std::error_code write(const QString &folder) const;

    // When the file was last written, which is when the player last left with "beenden"; none
    // where it is no regular file (the first start).
    std::optional<std::filesystem::file_time_type> lastWritten() const;

private:
    ProgramFiles m_files;
    std::filesystem::path m_filePath;
};

} // namespace grevmir
