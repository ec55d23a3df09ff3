#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace grevmir {

// Whole processes' start-up as a player feels it: from starting a probe until it reports its
// window first painted (the line FirstPaint writes), in alternating rounds (each probe once, then
// again in turned order), so that a machine busy with other work slows all of them alike. The
// first probe added is the program, every later one a floor it is set against.
class StartupRounds
{
public:
    // A probe built beside the running benchmark, started with arguments.
    void add(const std::string &label, const QString &fileName, const QStringList &arguments = {});

    // Starts every probe once, untimed: the first start reads the libraries from disk, a player's
    // usual start finds them cached. The probe added as floor number resizedFloor (1 is the first
    // floor) is then added again right after it, painted at the size the program's window had,
    // which tells how much of the gap is the window's size alone.
    void warmUp(std::size_t resizedFloor);

    // Times rounds of every probe; false, after printing which probe gave no time and why.
    bool run(int rounds);

    // Each probe's min, median and max, then the program's ratio to each floor, the first floor's
    // line followed by firstFloorNote.
    void print(const std::string &firstFloorNote) const;

    // One line a floor for the table that run-benchmarks.sh prints at its end:
    // "summary<TAB>floor<TAB>program's median ms<TAB>floor's median ms".
    void printSummary() const;

private:
    struct Probe
    {
        std::string label;
        QString path;
        QStringList arguments;
        std::vector<double> milliseconds;
    };

    std::vector<Probe> m_probes;
};

} // namespace grevmir
