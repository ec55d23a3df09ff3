#include "bench/save/RawFileRead.h"

#include <fcntl.h>
#include <io.h>

namespace grevmir {

// The C library's open asks the system for the file's type already, as the program's reading
// does; what it finds is not looked at here.
long long rawFileRead(const std::filesystem::path &path, char *buffer, std::size_t capacity)
{
    const int file = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
    if (file < 0)
        return -1;
    long long total = 0;
    while (total < static_cast<long long>(capacity)) {
        const unsigned want = static_cast<unsigned>(capacity - static_cast<std::size_t>(total));
        const int n = _read(file, buffer + total, want);
        if (n <= 0)
            break;
        total += n;
        if (static_cast<unsigned>(n) < want)
            break;
    }
    _close(file);
    return total;
}

} // namespace grevmir
