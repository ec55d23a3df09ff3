#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

// Archivers that write into one folder take turns, so that none of them replaces an archive
// with a copy that lacks another one's new entry. A turn ends when its holder releases it or
// its process ends in any way, a crash included, so a dead archiver never blocks the next.
class ArchiveLock
{
public:
    ArchiveLock() = default;
    ~ArchiveLock() { release(); }
    ArchiveLock(const ArchiveLock &) = delete;
    ArchiveLock &operator=(const ArchiveLock &) = delete;

    // Waits for the turn to write into folder (empty for the current folder) and holds it.
    std::error_code take(const std::filesystem::path &folder);

    // Hands the turn on; nothing when none is held.
    void release();

private:
    std::filesystem::path m_file; // the lock file, where the system needs one
    std::intptr_t m_handle = -1;  // what holds the turn; -1 when none is held
};
