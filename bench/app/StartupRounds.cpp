/*
 * Starts child processes one at a time, takes the time until each prints its report line, and sets
 * the first probe's times against the others'. Probes are added first, then warmed up, which may
 * insert one more, then run; the printing methods read the times that run leaves in the probes.
 * They need a run that returned true, because times are paired across probes by round.
 */
#include "bench/app/StartupRounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace grevmir {

namespace {

// Seconds from starting the probe until it reports its window painted; failure tells why there
// is no time, size what the probe reported of its window ("640x480").
double probeSeconds(const QString &probe, const QStringList &arguments, QString &failure,
                    QString *size = nullptr)
{
    constexpr int WaitMs = 60000;
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(probe, arguments);
    // Output may arrive in pieces, so this waits for a whole line. The wait also ends when the
    // child exits, cannot start or stays silent for WaitMs, and the report check below then turns
    // it into a failure.
    while (!child.canReadLine() && child.waitForReadyRead(WaitMs)) {
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const QList<QByteArray> report = child.readLine().trimmed().split(' ');
    const bool painted = report.size() == 2 && report.at(0) == "painted";
    if (painted && size)
        *size = QString::fromLatin1(report.at(1));
    // The clock has been read by now, so the child's shutdown is not part of its time.
    child.waitForFinished(WaitMs);
    if (!painted || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        // The text starts with the probe's file name, so it is not empty; run tells failure by
        // that, not by the 0 returned.
        failure = QStringLiteral("%1: %2 %3")
                      .arg(QFileInfo(probe).fileName(), child.errorString(),
                           QString::fromLocal8Bit(child.readAllStandardError()))
                      .trimmed();
        return 0;
    }
    return seconds;
}

// Sorts its own copy, as print still needs the caller's times in round order. There must be at
// least one time. An even count takes the mean of the middle two: 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

} // namespace

void StartupRounds::add(const std::string &label, const QString &fileName,
                        const QStringList &arguments)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    m_probes.push_back({label, path, arguments, {}});
}

void StartupRounds::warmUp(std::size_t resizedFloor)
{
    QString windowSize;
    for (const Probe &probe : m_probes) {
        QString failure;
        // Failures are ignored here; a probe that keeps failing is reported by run.
        probeSeconds(probe.path, probe.arguments, failure,
                     &probe == &m_probes.front() ? &windowSize : nullptr);
    }
    // Without a size from the program, or with a floor number outside the list, no resized probe
    // is added. Number 0 would be the program itself.
    if (windowSize.isEmpty() || resizedFloor == 0 || resizedFloor >= m_probes.size())
        return;
    // A copy, since the insert below may move the vector's elements. With three probes and
    // resizedFloor 1, it lands at index 2 and the former index 2 moves to 3.
    Probe sameSize = m_probes[resizedFloor];
    sameSize.label += " at the program's size, " + windowSize.toStdString();
    sameSize.arguments.append(windowSize);
    QString failure;
    probeSeconds(sameSize.path, sameSize.arguments, failure);
    m_probes.insert(m_probes.begin() + static_cast<std::ptrdiff_t>(resizedFloor) + 1, sameSize);
}

// Each probe once a round, the order turned each round, so that neither a slow patch of the
// machine nor the order favours one.
bool StartupRounds::run(int rounds)
{
    for (Probe &probe : m_probes)
        probe.milliseconds.clear();
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < m_probes.size(); ++i) {
            // With three probes, even rounds go 0, 1, 2 and odd rounds 2, 1, 0.
            Probe &probe = m_probes[round % 2 ? m_probes.size() - 1 - i : i];
            QString failure;
            const double seconds = probeSeconds(probe.path, probe.arguments, failure);
            if (!failure.isEmpty()) {
                std::printf("%s: no time: %s\n", probe.label.c_str(), qPrintable(failure));
                // Probes timed earlier in this round already hold one time more than the rest, so
                // the times no longer pair up.
                return false;
            }
            probe.milliseconds.push_back(seconds * 1000.0);
        }
    }
    return true;
}

void StartupRounds::print(const std::string &firstFloorNote) const
{
    if (m_probes.empty() || m_probes.front().milliseconds.empty())
        return;
    for (const Probe &probe : m_probes) {
        const auto [low, high] =
            std::minmax_element(probe.milliseconds.begin(), probe.milliseconds.end());
        std::printf("  %s: min %.2f, median %.2f, max %.2f ms\n", probe.label.c_str(), *low,
                    median(probe.milliseconds), *high);
    }
    const Probe &program = m_probes.front();
    for (std::size_t floor = 1; floor < m_probes.size(); ++floor) {
        // Round by round: both ran at the same moment of the machine.
        std::vector<double> ratios;
        for (std::size_t i = 0; i < program.milliseconds.size(); ++i)
            ratios.push_back(program.milliseconds[i] / m_probes[floor].milliseconds[i]);
        const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
        // The leading figure divides the two medians, while min and max come from the ratios of
        // single rounds.
        std::printf("  program / %s: median %.2fx (rounds: min %.2fx, max %.2fx)%s\n",
                    m_probes[floor].label.c_str(),
                    median(program.milliseconds) / median(m_probes[floor].milliseconds), *low,
                    *high, floor == 1 ? firstFloorNote.c_str() : "");
    }
    std::fflush(stdout);
}

void StartupRounds::printSummary() const
{
    if (m_probes.empty() || m_probes.front().milliseconds.empty())
        return;
    const double program = median(m_probes.front().milliseconds);
    for (std::size_t floor = 1; floor < m_probes.size(); ++floor)
        std::printf("summary\t%s\t%.2f\t%.2f\n", m_probes[floor].label.c_str(), program,
                    median(m_probes[floor].milliseconds));
    std::fflush(stdout);
}

} // namespace grevmir
