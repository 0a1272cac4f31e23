// Update and paint of a match, as the mean over all its frames from the start of play to the result.

#include "bench.h"
#include "drive/driver.h"
#include "drive/sample_match.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

void frameFight(benchmark::State& state) {
    const Driver app({.start = Driver::Start::EmptyStage});
    FrameBuffer frame;
    // Counted over all iterations, because the counter below divides the whole measured time by
    // it.
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Seeded anew in each iteration, so that each one plays from the same script.
        Random random(7);
        bool isPlaying = false;
        fight::FightShowOptions options = sampleMatch(sampleScript(1, 20, random));
        options.gender1 = "RYX";
        options.gender2 = "SENATRIX";
        options.stageName = "Museum";
        options.seed = 7;
        options.fightstart = [&] { isPlaying = true; };
        options.gameover = [&] { isPlaying = false; };
        fight::FightShow& show = showMatch(std::move(options));
        // The lead-in before play starts is run with the timer stopped and is not painted.
        while (!isPlaying)
            loop().advance();
        state.ResumeTiming();

        for (; isPlaying; ++frames) {
            loop().advance();
            frame.paintStage();
        }
        show.clean();
    }
    using benchmark::Counter;
    // Inverting the rate gives seconds per frame: 600 frames in 1.2 seconds make 0.002. That is
    // the unit in which the reporter holds the cost of "Floor/Fight".
    state.counters["cost"] = Counter(double(frames), Counter::kIsRate | Counter::kInvert);
}

BENCHMARK(frameFight)->Name("Frame/Fight");

const Limit limit("Frame/Fight", 2, "Floor/Fight");

}  // namespace
}  // namespace vl
