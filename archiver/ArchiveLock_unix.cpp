#include "archiver/ArchiveLock.h"

#include "platform/LastError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace grevmir {

// The turn is an flock on the folder's own descriptor, which the kernel drops with the last
// descriptor of a process that ends. flock has no time limit, so a waiter asks again and again,
// at first often, since most turns are short.

namespace {

constexpr auto FirstPause = std::chrono::milliseconds(1);
constexpr auto LongestPause = std::chrono::milliseconds(50);

// What flock answers where the file system cannot lock: NFS takes an exclusive flock only on a
// descriptor open for writing, which a folder never is.
bool noLocksHere(int error)
{
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP ||
           error == EINVAL;
}

} // namespace

std::error_code ArchiveLock::take(const std::filesystem::path &folder,
                                  std::chrono::milliseconds limit,
                                  const std::function<void()> &waiting)
{
    release();
    const std::filesystem::path path = folder.empty() ? "." : folder;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? std::error_code() : lastError();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto pause = std::chrono::duration_cast<std::chrono::steady_clock::duration>(FirstPause);
    bool told = false;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_handle = fd;
            return {};
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK) {
            ::close(fd);
            return noLocksHere(error) ? std::error_code()
                                      : std::error_code(error, std::generic_category());
        }
        if (!told && waiting)
            waiting();
        told = true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ::close(fd);
            return std::make_error_code(std::errc::timed_out);
        }
        std::this_thread::sleep_for(std::min(pause, deadline - now));
        pause =
            std::min(pause * 2,
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(LongestPause));
    }
}

void ArchiveLock::release()
{
    if (m_handle < 0)
        return;
    ::close(static_cast<int>(m_handle));
    m_handle = -1;
}

} // namespace grevmir
