// Start time and peak memory of whole processes, against a Qt window that draws one line of text.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "bench.h"
#include "sandbox/sandbox.h"

namespace vl {
namespace {

constexpr int kStarts = 10;

enum class Measure { Seconds, Megabytes };

/// Without a screen to go to, it runs the empty window.
void runProcess(benchmark::State& state, const QString& screen, Measure measure) {
    const QTemporaryDir folder;
    const Sandbox sandbox({.home = folder.filePath("sandbox")});
    const QString program = screen.isEmpty() ? "/vistaloom-bench-window" : "/vistaloom-bench-probe";
    // Starts at infinity so that the first measurement replaces it. The least of the runs is kept,
    // as other load on the machine mostly adds time.
    double least = qInf();
    for (auto _ : state) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationDirPath() + program,
                      {sandbox.settingsPath(), folder.filePath("app"), screen});
        // Waiting on the event loop lets QProcess notice the end of the child without keeping a
        // core busy, which would disturb the child's own time.
        while (process.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        // The child prints kilobytes, so 204800 becomes 200. Output that is empty or not a number
        // becomes 0, which the next line takes as a failed run.
        const double megabytes = process.readAllStandardOutput().trimmed().toDouble() / 1024;
        if (megabytes == 0)
            return state.SkipWithError(process.readAllStandardError().constData());
        // The time is handed over by hand, from before the start to the exit, since the processor
        // time of this process would leave out the child's.
        state.SetIterationTime(seconds);
        least = std::min(least, measure == Measure::Seconds ? seconds : megabytes);
    }
    // The reporter uses this counter in place of processor time, so limits compare seconds with
    // seconds and megabytes with megabytes.
    state.counters["cost"] = least;
}

bool registerCases() {
    const std::tuple<const char*, QString, Measure> cases[] = {
        {"Start/EmptyWindow", "", Measure::Seconds},    {"Start/Home", "home", Measure::Seconds},
        {"Memory/EmptyWindow", "", Measure::Megabytes}, {"Memory/Account", "account", Measure::Megabytes},
        {"Memory/Fight", "fight", Measure::Megabytes},
    };
    for (const auto& [name, screen, measure] : cases) {
        benchmark::RegisterBenchmark(name, runProcess, screen, measure)
            ->UseManualTime()
            ->Iterations(measure == Measure::Seconds ? kStarts : 1);
    }
    return true;
}

// Initialising this constant registers the cases before main() runs the benchmarks.
const bool registered = registerCases();
const Limit start("Start/Home", 6, "Start/EmptyWindow");
const Limit account("Memory/Account", 4, "Memory/EmptyWindow");
const Limit fight("Memory/Fight", 6, "Memory/EmptyWindow");

}  // namespace
}  // namespace vl
