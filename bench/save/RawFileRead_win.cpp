#include "RawFileRead.h"

#include <fcntl.h>
#include <io.h>

long long rawFileRead(const std::filesystem::path &path, char *buffer, std::size_t capacity)
{
    const int file = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
    if (file < 0)
        return -1;
    long long total = 0;
    for (int n; total < static_cast<long long>(capacity) &&
                (n = _read(file, buffer + total, static_cast<unsigned>(capacity - total))) > 0;)
        total += n;
    _close(file);
    return total;
}
