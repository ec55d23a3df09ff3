/*
 * Stores times as the benchmark library hands over its runs, then passes the same runs on for the
 * usual console output. ReportRuns fills the maps while benchmarks run, so the query and print
 * methods have answers only afterwards. Lookups that find nothing give an empty optional, which
 * the print methods turn into silence.
 */
#include "bench/common/RatioReporter.h"

#include <cstdio>

namespace grevmir {

RatioReporter::RatioReporter() : ConsoleReporter(OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // A run that ended in an error leaves no time behind, so ratios with it stay empty.
        if (run.error_occurred)
            continue;
        // The function name carries no arguments, so runs of one function with different arguments
        // share an entry and the later replaces the earlier.
        const std::string &name = run.run_name.function_name;
        // Only statistics in time units are kept; the coefficient of variation, a percentage, is
        // left out.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_unit == benchmark::kTime) {
            Spread &spread = m_spreads[name];
            spread.statistics[run.aggregate_name] = run.GetAdjustedRealTime();
            spread.unit = benchmark::GetTimeUnitString(run.time_unit);
            spread.repetitions = run.repetitions;
        }
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            m_times[name] = run.GetAdjustedRealTime();
            // From here on, single iterations no longer replace this benchmark's median.
            m_fromMedian[name] = true;
        } else if (run.run_type == Run::RT_Iteration && !m_fromMedian[name]) {
            m_times[name] = run.GetAdjustedRealTime();
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RatioReporter::time(const std::string &name) const
{
    const auto found = m_times.find(name);
    if (found == m_times.end())
        return std::nullopt;
    return found->second;
}

std::optional<double> RatioReporter::ratio(const std::string &name, const std::string &base) const
{
    const std::optional<double> top = time(name);
    const std::optional<double> bottom = time(base);
    // A base of 0 would make the division meaningless.
    if (!top || !bottom || *bottom <= 0)
        return std::nullopt;
    return *top / *bottom;
}

void RatioReporter::printRatio(const std::string &name, const std::string &base,
                               const std::string &note) const
{
    const std::optional<double> value = ratio(name, base);
    if (!value)
        return;
    std::printf("%s / %s: %.2fx", name.c_str(), base.c_str(), *value);
    if (!note.empty())
        std::printf(" (%s)", note.c_str());
    std::printf("\n");
}

std::optional<double> RatioReporter::aggregate(const std::string &name,
                                               const std::string &statistic) const
{
    const auto spread = m_spreads.find(name);
    if (spread == m_spreads.end())
        return std::nullopt;
    const auto found = spread->second.statistics.find(statistic);
    if (found == spread->second.statistics.end())
        return std::nullopt;
    return found->second;
}

void RatioReporter::printSpread(const std::string &name, const std::string &label) const
{
    const std::optional<double> low = aggregate(name, "min");
    const std::optional<double> middle = aggregate(name, "median");
    const std::optional<double> high = aggregate(name, "max");
    if (!low || !middle || !high)
        return;
    // The entry exists, since aggregate has just found statistics in it.
    const Spread &spread = m_spreads.at(name);
    std::printf("%s: min %.2f, median %.2f, max %.2f %s over %lld runs\n", label.c_str(), *low,
                *middle, *high, spread.unit.c_str(), static_cast<long long>(spread.repetitions));
}

} // namespace grevmir
