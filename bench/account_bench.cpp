// The account screen of a tracked channel: opening it, and scrolling through it.

#include "bench.h"
#include "drive/sample_accounts.h"
#include "engine/base/loop.h"
#include "kit/base/card_stack.h"
#include "screens/profile/profile.h"

namespace vl {
namespace {

constexpr double kScrollStep = 23;

AccountRecord trackedChannel(Driver& driver) {
    // The fixed name and count give every iteration the same account to show.
    trackSample(driver, "circuitsage", 120);
    return sampleAccount(driver, "circuitsage");
}

profile& open(const AccountRecord& account) {
    return stage().add<profile>({.profile = account}).at(metrics().centre());
}

void openAccount(benchmark::State& state) {
    Driver driver({.start = Driver::Start::EmptyStage});
    const AccountRecord account = trackedChannel(driver);
    FrameBuffer frame;
    for (auto _ : state) {
        profile& screen = open(account);
        loop().advance();
        frame.paintStage();

        // The clean and the wait fall outside the measured time, which so covers opening the
        // screen, one loop step and one paint.
        state.PauseTiming();
        screen.clean();
        driver.wait(1);
        state.ResumeTiming();
    }
}

void scrollAccount(benchmark::State& state) {
    Driver driver({.start = Driver::Start::EmptyStage});
    open(trackedChannel(driver));
    driver.wait(1000);
    CardStack& stack = driver.find<CardStack>();
    FrameBuffer frame;
    for (auto _ : state) {
        // The remainder sends the list back near the top instead of stopping at its end: with a
        // largest offset of 100 it goes 69, 92, 15. The list must be taller than its view, as a
        // remainder by zero is not a number.
        stack.scrollTo({0, std::fmod(stack.offset().y() + kScrollStep, stack.largestOffset().y())});
        loop().advance();
        frame.paintStage();
    }
}

BENCHMARK(openAccount)->Name("Open/Account");
BENCHMARK(scrollAccount)->Name("Frame/AccountScroll");

const Limit opening("Open/Account", 30, "Floor/Cards");
const Limit scrolling("Frame/AccountScroll", 3, "Floor/Cards");

}  // namespace
}  // namespace vl
