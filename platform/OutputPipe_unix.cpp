#include "OutputPipe.h"

#include <csignal>

// Else a write into a pipe without a reader ends the process with SIGPIPE.
void keepRunningWhenOutputCloses()
{
    std::signal(SIGPIPE, SIG_IGN);
}
