// Runs the benchmarks, then prints each limit beside the ratio that this run measured.

#include <cstdio>

#include "bench.h"
#include "platform/window.h"

namespace vl {
namespace {

class LimitReporter : public benchmark::ConsoleReporter {
public:
    LimitReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // A case that measures something other than its own time reports it as the counter "cost".
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const auto counter = run.counters.find("cost");
            const double cost = counter != run.counters.end()
                                    ? counter->second.value
                                    : run.cpu_accumulated_time / double(run.iterations);
            double& best = costs_.try_emplace(run.run_name.function_name, cost).first->second;
            best = std::min(best, cost);
        }
    }

    /// Returns whether every limit whose two cases ran holds.
    bool printLimits() const {
        bool allHold = true;
        std::printf("\n%-26s %-22s %8s %8s\n", "Case", "against", "ratio", "limit");
        for (const Limit* limit : Limit::all()) {
            if (!costs_.contains(limit->name) || !costs_.contains(limit->floor))
                continue;
            const double ratio = costs_.at(limit->name) / costs_.at(limit->floor);
            allHold &= ratio <= limit->times;
            std::printf("%-26s %-22s %8.2f %8.2f  %s\n", limit->name.c_str(), limit->floor.c_str(), ratio,
                        limit->times, ratio <= limit->times ? "ok" : "OVER");
        }
        return allHold;
    }

private:
    std::map<std::string, double> costs_;
};

}  // namespace
}  // namespace vl

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    qputenv("QT_LOGGING_RULES", "default.info=false;default.warning=false");
    const vl::Desktop desktop(argc, argv, vl::Desktop::Display::None);
    vl::LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.printLimits() ? 0 : 1;
}
