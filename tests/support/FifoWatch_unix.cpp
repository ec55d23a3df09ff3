#include "tests/support/FifoWatch.h"

#include "tests/support/PipeOrDevice.h"
#include "tests/support/QtPath.h"

#include <QFile>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace grevmir {

struct FifoWatch::State
{
    QByteArray path;
    bool made = false;
    std::atomic<bool> stop{false};
    std::atomic<bool> opened{false};
    std::thread writer;
};

FifoWatch::FifoWatch(const QString &path) : m_state(std::make_unique<State>())
{
    State &state = *m_state;
    state.path = QFile::encodeName(path);
    state.made = PipeOrDevice::makeFifo(QtPath::toStd(path)).empty();
    if (!state.made)
        return;
    state.writer = std::thread([&state] {
        // Opening to write waits for a reader; closing at once gives it an end of file.
        for (;;) {
            const int fd = ::open(state.path.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            if (state.stop)
                break;
            if (fd >= 0)
                state.opened = true;
        }
    });
}

FifoWatch::~FifoWatch()
{
    State &state = *m_state;
    if (!state.made)
        return;
    state.stop = true;
    // A reader of the test's own lets the writer's last open return; it stays open until the
    // writer has ended, so that no later open waits.
    const int reader = ::open(state.path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    state.writer.join();
    if (reader >= 0)
        ::close(reader);
    ::unlink(state.path.constData());
}

bool FifoWatch::made() const
{
    return m_state->made;
}

bool FifoWatch::opened() const
{
    return m_state->opened;
}

} // namespace grevmir
