#include "platform/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace grevmir {

void watchInputEnd(std::atomic<bool> &ended)
{
    // The descriptor, not stdin's FILE: a thread blocked in it holds no lock that the end of
    // the process would wait for.
    std::thread([&ended] {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof(buffer));
            if (got > 0 || (got < 0 && errno == EINTR))
                continue;
            break;
        }
        ended = true;
    }).detach();
}

void failWritesToClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace grevmir
