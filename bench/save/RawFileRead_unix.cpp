#include "RawFileRead.h"

#include <fcntl.h>
#include <unistd.h>

long long rawFileRead(const std::filesystem::path &path, char *buffer, std::size_t capacity)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    long long total = 0;
    for (ssize_t n; total < static_cast<long long>(capacity) &&
                    (n = ::read(file, buffer + total, capacity - total)) > 0;)
        total += n;
    ::close(file);
    return total;
}
