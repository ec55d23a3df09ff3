#pragma once

#include <cstdint>
#include <filesystem>

namespace grevmir {

// What tells one version of a file from the next: its size and when it was last written, as
// finely as the system keeps that time. (std::filesystem with mingw-w64 gives whole seconds, so
// a save rewritten within the second it was read would look unchanged.)
struct FileStamp
{
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t written = 0; // in the system's own unit
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at path, links followed; the empty stamp when it cannot be looked at.
FileStamp fileStamp(const std::filesystem::path &path);

} // namespace grevmir
