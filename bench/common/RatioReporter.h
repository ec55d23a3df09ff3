#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace grevmir {

// Shows the runs as the console does and keeps each benchmark's real time per iteration, so
// that a benchmark can be set against another: the median when the runs are repeated, else the
// one run. Of repeated runs it keeps their statistics too, so that their spread can be shown.
// Times are in the unit each benchmark reports in.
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

    // A statistic over the repetitions of the benchmark registered as name ("median", or one
    // added with ComputeStatistics such as "min"); empty when it was not computed.
    std::optional<double> aggregate(const std::string &name, const std::string &statistic) const;
    // Prints "label: min 1.23, median 1.50, max 2.10 ms over 15 runs", for a benchmark that
    // computes "min" and "max"; nothing when it did not run repeated.
    void printSpread(const std::string &name, const std::string &label) const;

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;

    struct Spread
    {
        std::map<std::string, double> statistics;
        std::string unit;
        std::int64_t repetitions = 0;
    };
    std::map<std::string, Spread> m_spreads;
};

} // namespace grevmir
