/*
 * Reads the start of a file into the caller's buffer with unbuffered calls, in one branch for
 * Windows and one for POSIX.
 */
#include "RawFileRead.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

long long rawFileRead(const std::filesystem::path &path, char *buffer, std::size_t capacity)
{
#ifdef _WIN32
    // Without _O_BINARY, line ends would be translated and the count would differ from the bytes
    // on disk.
    const int file = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
    if (file < 0)
        return -1;
    long long total = 0;
    for (int n; total < static_cast<long long>(capacity) &&
                (n = _read(file, buffer + total, static_cast<unsigned>(capacity - total))) > 0;)
        total += n;
    _close(file);
    return total;
#else
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    long long total = 0;
    // Stops at a full buffer, at the end of the file (0) or at an error (-1).
    for (ssize_t n; total < static_cast<long long>(capacity) &&
                    (n = ::read(file, buffer + total, capacity - total)) > 0;)
        total += n;
    ::close(file);
    return total;
#endif
}
