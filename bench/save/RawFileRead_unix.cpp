#include "bench/save/RawFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

long long rawFileRead(const std::filesystem::path &path, char *buffer, std::size_t capacity)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before fstat could refuse it.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return -1;
    struct stat info;
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        return -1;
    }
    long long total = 0;
    while (total < static_cast<long long>(capacity)) {
        const std::size_t want = capacity - static_cast<std::size_t>(total);
        const ssize_t n = ::read(file, buffer + total, want);
        if (n <= 0)
            break;
        total += n;
        // A 3000-byte file read into 16384 bytes ends here after one read, sparing a second that
        // would return 0.
        if (static_cast<std::size_t>(n) < want)
            break;
    }
    ::close(file);
    return total;
}

} // namespace grevmir
