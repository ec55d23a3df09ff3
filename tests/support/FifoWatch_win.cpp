#include "tests/support/FifoWatch.h"

namespace grevmir {

// Windows has no FIFOs in folders.
struct FifoWatch::State
{
};

FifoWatch::FifoWatch(const QString &) : m_state(std::make_unique<State>()) {}

FifoWatch::~FifoWatch() = default;

bool FifoWatch::made() const
{
    return false;
}

bool FifoWatch::opened() const
{
    return false;
}

} // namespace grevmir
