#pragma once

#include <QProcess>

// A QProcess that can let its process go: destroying a QProcess ends a process still running,
// and an archiver must finish its archive even when the program ends first.
class WatchedProcess : public QProcess
{
    Q_OBJECT

public:
    using QProcess::QProcess;

    // Forgets the process, which runs on by itself; delete this afterwards.
    void letGo() { setProcessState(QProcess::NotRunning); }
};
