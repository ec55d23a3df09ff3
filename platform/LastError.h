#pragma once

#include <system_error>

namespace grevmir {

// The error that the system call which failed last left for this thread, with the system's own
// text: errno on Linux, GetLastError() on Windows.
std::error_code lastError();

} // namespace grevmir
