#pragma once

#include <cstdint>

namespace grevmir {

// The most memory the process has held in RAM so far.
class PeakMemory
{
public:
    // In KiB; 0 where the system does not tell.
    static std::int64_t kib();
};

} // namespace grevmir
