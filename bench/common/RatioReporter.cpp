#include "RatioReporter.h"

#include <cstdio>

RatioReporter::RatioReporter() : ConsoleReporter(OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.error_occurred)
            continue;
        const std::string &name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            m_times[name] = run.GetAdjustedRealTime();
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
