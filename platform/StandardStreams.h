#pragma once

#include <atomic>

namespace grevmir {

// Sets ended once the standard input reaches its end or fails, as when the program at its
// other end closes it or ends: read by a thread of its own, whatever comes is dropped.
void watchInputEnd(std::atomic<bool> &ended);

// A write to a pipe whose reader went away fails (EPIPE) instead of ending the process, so that
// the program can stop cleanly and remove what it left half done.
void failWritesToClosedPipes();

} // namespace grevmir
