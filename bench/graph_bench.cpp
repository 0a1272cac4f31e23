// Update and paint of the history graph while a finger runs to and fro over a year of points.

#include "bench.h"
#include "drive/driver.h"
#include "drive/sample_series.h"
#include "engine/base/loop.h"
#include "screens/graphs/overlay_graph.h"

namespace vl {
namespace {

constexpr int kDays = 365;

void frameGraphScrub(benchmark::State& state) {
    Driver app({.start = Driver::Start::EmptyStage});
    std::vector<double> followers{4'100'000};
    while (followers.size() < kDays)
        followers.push_back(followers.back() + rng().between(-4000, 6000));
    present<overlay_graph>(
        stage().top(), {.graphname = metric::kFollowers,
                        .graph = {.data5 = sampleSeries({{metric::kFollowers, followers}}, kDaySeconds)}});
    app.wait(400);
    app.tap("1Y");

    FrameBuffer frame;
    const Plot& plot = app.find<Plot>();
    // Turns the step into a place across the plot that runs to and fro without a jump: step 0 is
    // at 1, step 50 at 0.5, step 100 at 0, and step 200 back at 1. The height stays at the middle.
    const auto fingerAt = [&](int step) {
        return plot.localToContent(pointOf(plot.area(), {std::abs(step % 200 - 100) / 100.0, 0.5}));
    };
    int step = 0;
    // The touch begins once, before the measured loop, and is not ended in it, so each frame
    // handles one move of the same finger.
    stage().input().touch(Phase::Began, fingerAt(step));
    for (auto _ : state) {
        stage().input().touch(Phase::Moved, fingerAt(++step));
        loop().advance();
        frame.paintStage();
    }
}

BENCHMARK(frameGraphScrub)->Name("Frame/GraphScrub");

const Limit limit("Frame/GraphScrub", 3, "Floor/Cards");

}  // namespace
}  // namespace vl
