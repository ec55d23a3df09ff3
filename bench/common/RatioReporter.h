#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Shows the runs as the console does and keeps each benchmark's real time per iteration, so
// that a benchmark can be set against another: the median when the runs are repeated, else the
// one run. Times are in the unit each benchmark reports in.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Plain tables: the reporter cannot see --benchmark_color, and logs read better uncoloured.
    RatioReporter();

    void ReportRuns(const std::vector<Run> &runs) override;

    // The kept time of the benchmark registered as name; empty when it did not run.
    std::optional<double> time(const std::string &name) const;
    // time(name) / time(base); empty unless both ran and base took any time.
    std::optional<double> ratio(const std::string &name, const std::string &base) const;
    // Prints "name / base: 1.23x", followed by " (note)" when a note is given; nothing when
    // there is no ratio.
    void printRatio(const std::string &name, const std::string &base,
                    const std::string &note = {}) const;

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
};
