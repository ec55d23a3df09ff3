#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>

namespace grevmir {

// Archivers that write into one folder take turns, so that none of them replaces an archive
// with a copy that lacks another one's new entry. The turn belongs to the folder itself, so no
// file is made for it and none that lies there can spoil it. A turn ends when its holder
// releases it or its process ends in any way, a crash included, so a dead archiver never blocks
// the next.
class ArchiveLock
{
public:
    ArchiveLock() = default;
    ~ArchiveLock() { release(); }
    ArchiveLock(const ArchiveLock &) = delete;
    ArchiveLock &operator=(const ArchiveLock &) = delete;

    // Takes the turn to write into folder (empty for the current folder) and holds it. When
    // another one holds it, calls waiting once and waits for it at most limit: then
    // std::errc::timed_out. Where the folder's file system keeps no such turns (some network
    // shares) or the folder may be written but not read, it goes on without one.
    std::error_code take(const std::filesystem::path &folder, std::chrono::milliseconds limit,
                         const std::function<void()> &waiting = {});

    // Hands the turn on; nothing when none is held.
    void release();

private:
    std::intptr_t m_handle = -1; // what holds the turn; -1 when none is held
};

} // namespace grevmir
