#include "OutputPipe.h"

// A write into a pipe without a reader only fails on Windows.
void keepRunningWhenOutputCloses() {}
