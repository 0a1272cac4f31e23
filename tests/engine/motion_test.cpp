/*
 * Checks timers, transitions and sprite playback against the frame clock of the test stage. The
 * tests start a motion through an owner, advance time with wait, and then read the node's values
 * and the number of callbacks. Exact comparisons are used where a motion must land on its target,
 * tolerances where it is caught halfway.
 */
#include "engine/display/sprite.h"
#include "support/bare_stage.h"

namespace vl {
namespace {

using Motions = BareStage;

TEST_F(Motions, TimersFireOnTheFirstFrameAtTheirTimeAndOnceAFrame) {
    std::vector<int> slow;
    int fast = 0;
    owner.every(
        100, [&] { slow.push_back(qRound(loop().elapsedMs())); }, 3);
    // An interval shorter than a frame fires once a frame, and the missed turns are not made up:
    // one second gives kFramesPerSecond calls, not 1000.
    owner.every(1, [&] { ++fast; });
    wait(1000);
    EXPECT_EQ(slow, std::vector({100, 200, 300}));
    EXPECT_EQ(fast, kFramesPerSecond);
}

TEST_F(Motions, StartValuesAreReadWhenTheDelayEnds) {
    auto& node = stage().add<Rect>(10, 10);
    owner.animate(node, {.x = 300, .time = 200, .delay = 100});
    wait(50);
    // This lands within the 100 ms delay, so the transition runs from 100 to 300 and is at 200
    // halfway. A start value read at the call would be 0 and give 150.
    node.setX(100);
    wait(133);
    EXPECT_NEAR(node.x(), 200, 0.01);
}

TEST_F(Motions, ATransitionLandsExactlyWhateverItsEasingOrLength) {
    // This easing never comes near the end value, so the exact results below show that the last
    // step sets the target itself instead of the eased value.
    const Easing jitter([](double, double, double start, double) { return start + 17; });
    for (const auto& [easing, time] :
         {std::pair<Easing, double>{Ease::OutElastic, 250}, {jitter, 250}, {{}, 1}, {{}, 0}}) {
        auto& node = stage().add<Rect>(10, 10);
        int completions = 0;
        owner.animate(
            node, {.x = 0.1, .scale = 0.7, .width = 33, .time = time, .easing = easing, .onComplete = [&] {
                       ++completions;
                   }});
        wait(400);
        EXPECT_EQ(node.x(), 0.1);
        EXPECT_EQ(node.yScale(), 0.7);
        EXPECT_EQ(node.width(), 33);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Motions, ATagBelongsToItsOwnerAndTheLaterTransitionWins) {
    auto& node = stage().add<Rect>(10, 10);
    Owner other;
    owner.animate(node, {.y = 100, .tag = "slide", .onComplete = [] { FAIL(); }});
    other.animate(node, {.x = 100, .tag = "slide"});
    other.animate(node, {.x = -100, .tag = "slide"});
    wait(100);
    // This stops just the y transition, which stays at 20 and never completes. The node is an
    // owner too, but it started nothing under this tag, so its cancel leaves the x transition
    // running.
    owner.cancel("slide");
    node.cancel("slide");
    wait(500);
    EXPECT_NEAR(node.y(), 20, 0.01);
    EXPECT_EQ(node.x(), -100);
}

TEST_F(Motions, ATransitionEndsQuietlyWithItsTarget) {
    auto& node = stage().add<Rect>(10, 10);
    const Task task = owner.animate(node, {.x = 100, .onComplete = [] { FAIL(); }});
    node.clean();
    // The task ends at once with its target, without waiting for a frame, even though another
    // owner started it.
    EXPECT_FALSE(task.isActive());
    wait(600);
}

TEST_F(Motions, ASpritePlaysItsPassesAndHoldsTheLastFrame) {
    const ImageSheet sheet("app_icon.png", {{{0, 0, 10, 10}}, {{10, 0, 10, 10}, QSizeF(40, 40), {5, 5}}});
    auto& sprite = stage().add<Sprite>(sheet, std::vector<Sprite::Sequence>{{"blink", {1, 2}, 200, 2}});
    int endings = 0;
    owner.listen(sprite.ended, [&] { ++endings; });
    sprite.play();
    wait(200);
    // After 200 ms the first pass over frames 1 and 2 is done and the second has begun, so frame 1
    // shows again and ended has not been sent.
    EXPECT_EQ(std::pair(sprite.frame(), endings), std::pair(1, 0));
    wait(1000);
    EXPECT_EQ(std::pair(sprite.frame(), endings), std::pair(2, 1));
    EXPECT_EQ(sprite.size(), QSizeF(40, 40)) << "a trimmed frame has its size from before the trimming";
}

}  // namespace
}  // namespace vl
