#pragma once

#include <QString>

#include <memory>

namespace grevmir {

// A FIFO that records whether anything opened it to read, and lets each such reader go at once
// with an end of file, so that a control that takes it for a picture to load shows the fault
// instead of hanging the test. Where the system has no FIFOs none is made, and nothing can open
// the path.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &path);
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool made() const;
    bool opened() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace grevmir
