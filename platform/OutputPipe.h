#pragma once

// A program whose standard output goes to another program that may end first (the window that
// started the archiver) carries on when that one is gone: what it writes then is lost, and the
// write fails instead of ending the program.
void keepRunningWhenOutputCloses();
