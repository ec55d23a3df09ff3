#pragma once

#include <cstdlib>

namespace grevmir {

namespace fuzz {

// A promise that does not hold ends the run as a crash, which libFuzzer keeps with its input;
// unlike assert() it holds in every build type.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzz

} // namespace grevmir
