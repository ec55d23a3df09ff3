/*
 * Reads the calling process's own peak working set in whole KiB, rounded down, with 0 standing for
 * a failed query.
 */
#include "bench/app/PeakMemory.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <psapi.h>
#include <windows.h>

namespace grevmir {

std::int64_t PeakMemory::kib()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<std::int64_t>(counters.PeakWorkingSetSize / 1024);
}

} // namespace grevmir
