/*
 * Runs the registered benchmarks, then prints the ratios declared beside them. Each Ratio adds its
 * text and two benchmark names to a shared list during static initialisation, before main starts.
 * The reporter collects items per second by benchmark name during the run and looks up both names
 * of a ratio at the end.
 */
#include "bench/Ratios.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace
{

// A local static, because a Ratio in another source file may be constructed before a global of
// this one.
auto& Ratios()
{
    static std::vector<std::tuple<std::string, std::string, std::string>> ratios;
    return ratios;
}

class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    CRatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            const benchmark::BenchmarkName& name = run.run_name;
            // With repetitions, the median comes after the single runs and replaces their rate
            // under the same key.
            const bool isTypical = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            if (isTypical && !run.error_occurred)
                m_rates[name.function_name + (name.args.empty() ? "" : "/" + name.args)] =
                    run.counters.at("items_per_second");
        }
    }

    void Finalize() override
    {
        std::puts("\nRatios");
        for (const auto& [text, numerator, denominator] : Ratios())
        {
            // Rates are inverse times, hence the swapped division: at 50 items a second against
            // 100, the first takes 100 / 50 = 2 times as long. A ratio is left out if either
            // benchmark was filtered out or failed.
            if (m_rates.count(numerator) != 0 && m_rates.count(denominator) != 0)
                std::printf("%8.3f  %s\n", m_rates[denominator] / m_rates[numerator], text.c_str());
        }
    }

private:
    std::map<std::string, double> m_rates;
};

} // namespace

Ratio::Ratio(const std::string& text, const std::string& numerator, const std::string& denominator)
{
    Ratios().emplace_back(text, numerator, denominator);
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
