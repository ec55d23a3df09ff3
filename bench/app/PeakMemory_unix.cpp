#include "bench/app/PeakMemory.h"

#include <fstream>
#include <string>
#include <sys/resource.h>

namespace grevmir {

std::int64_t PeakMemory::kib()
{
    // Linux carries ru_maxrss over an exec, so a child started by a big parent would report the
    // parent's peak; VmHWM belongs to this process image alone.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            std::int64_t value = 0;
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
#ifdef __APPLE__
    return static_cast<std::int64_t>(usage.ru_maxrss / 1024);
#else
    return static_cast<std::int64_t>(usage.ru_maxrss);
#endif
}

} // namespace grevmir
