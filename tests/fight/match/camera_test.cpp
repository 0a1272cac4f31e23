#include "fight/match/camera.h"

#include <gtest/gtest.h>

namespace vl::fight {
namespace {

constexpr double kWidest = 640.0 / 1200;
/// The largest step, and what rounding may add to it.
constexpr double kLargestStep = camera::kLargestStep + 1e-9;

/// Gives the largest change of the zoom from one frame to the next.
double hold(camera& view, QPointF second, int frames, double heldAt = 1) {
    double largest = 0;
    for (; frames > 0; --frames) {
        const double before = view.zoom();
        view.update({-160, second.y()}, second, 0, 0, heldAt);
        largest = std::max(largest, std::abs(view.zoom() - before));
    }
    return largest;
}

TEST(Camera, OpensWideAndClosesInAfterAWait) {
    camera view({640, 960}, kWidest);
    hold(view, {160, 336}, 21);
    EXPECT_EQ(view.zoom(), kWidest);
    hold(view, {160, 336}, 1);
    EXPECT_DOUBLE_EQ(view.zoom(), kWidest + 0.006);
    hold(view, {160, 336}, 100);
    EXPECT_NEAR(view.zoom(), 0.754, 0.001);
    EXPECT_NEAR(hold(view, {160, -200}, 1), camera::kSetOff, 1e-12)
        << "while it is still opening, it glides out too";
    EXPECT_LE(hold(view, {160, -200}, 60), kLargestStep);
    EXPECT_EQ(view.zoom(), kWidest);
}

TEST(Camera, GlidesOutAndClosesInByItsOwnStepsAfterAWait) {
    camera view({640, 1385}, kWidest);
    hold(view, {160, 527}, 150);
    EXPECT_EQ(view.zoom(), 1);

    // It sets off at once, within two frames at its largest step, and slows down gently to come to rest
    // where the body is held.
    std::vector<double> steps;
    for (double last = view.zoom(); steps.size() < 40; last = view.zoom()) {
        hold(view, {343.2, 527}, 1);
        steps.push_back(last - view.zoom());
    }
    EXPECT_NEAR(steps[0], camera::kSetOff, 1e-12);
    EXPECT_NEAR(steps[1], camera::kLargestStep, 1e-9);
    for (size_t frame = 1; frame < steps.size(); ++frame) {
        EXPECT_LE(steps[frame] - steps[frame - 1], camera::kSetOff + 1e-9) << frame;
        EXPECT_GE(steps[frame] - steps[frame - 1], -camera::kEase - 1e-9) << frame;
    }
    EXPECT_NEAR(view.zoom(), 640.0 / 840, 0.001);

    const double rest = view.zoom();
    hold(view, {160, 527}, 20);
    EXPECT_EQ(view.zoom(), rest) << "it waits before closing in";
    hold(view, {160, 527}, 1);
    EXPECT_DOUBLE_EQ(view.zoom(), rest + 0.01) << "and closes in as it did";

    EXPECT_LE(hold(view, {588, 527}, 50), kLargestStep);
    EXPECT_EQ(view.zoom(), kWidest);
}

TEST(Camera, AimsAtWhereTheBodiesAreHeadingAndWidensByNoMoreThanAStep) {
    camera view({640, 1385}, 0.5, 0, 0.4);
    hold(view, {160, 527}, 150);
    ASSERT_EQ(view.zoom(), 1);
    EXPECT_LE(hold(view, {160, 527}, 30, 0.45), kLargestStep);
    EXPECT_NEAR(view.zoom(), 0.45, 0.001) << "beyond the opening's zoom, to the zoom that holds them";

    // Where the aim fell short, the widening at the end of a frame is held to the step.
    hold(view, {160, 527}, 40);
    const double before = view.zoom();
    hold(view, {160, 527}, 1);
    view.widenTo(0.1);
    EXPECT_NEAR(view.zoom(), before - camera::kLargestStep, 1e-9);
    view.widenTo(0.1);
    EXPECT_NEAR(view.zoom(), before - camera::kLargestStep, 1e-9) << "once in a frame";
    EXPECT_LE(hold(view, {160, 527}, 60, 0.1), kLargestStep) << "and it glides on from there";
    EXPECT_EQ(view.zoom(), 0.4) << "down to the widest view";

    camera share({640, 1385}, 0.5, 0, 0.4);
    hold(share, {160, 527}, 150);
    share.widenTo(0.6, camera::Pace::AtOnce);
    EXPECT_EQ(share.zoom(), 0.6) << "the share picture may widen at once";
    share.widenTo(0.1, camera::Pace::AtOnce);
    EXPECT_EQ(share.zoom(), 0.4);
}

TEST(Camera, ClosesInNoFurtherThanItKeepsRoomForButDoesNotWidenForIt) {
    camera view({640, 1385}, 0.5, 0, 0.4);
    const auto frames = [&view](int count, double heldAt, double keptAt) {
        for (; count > 0; --count)
            view.update({-160, 527}, {160, 527}, 0, 0, heldAt, keptAt);
    };
    frames(150, 0.6, 1);
    ASSERT_NEAR(view.zoom(), 0.6, 1e-9);
    frames(150, 1, 0.7);
    EXPECT_NEAR(view.zoom(), 0.7, 1e-9) << "it closes in only as far as the room that it keeps";
    frames(30, 1, 0.65);
    EXPECT_NEAR(view.zoom(), 0.7, 1e-9) << "and does not widen for it";
    frames(150, 1, 1);
    EXPECT_EQ(view.zoom(), 1);
}

TEST(Camera, KeepsAWholeBodyInViewWhereTheMarginAloneWouldCutIt) {
    for (const double x : {200.0, 300.0, 400.0, 480.0}) {
        camera view({640, 1385}, kWidest, 120);
        hold(view, {x, 527}, 150);
        EXPECT_LE((x + 120) * view.zoom(), 320 + 1e-9) << x;
        EXPECT_GT((x + 120) * view.zoom(), 319) << x << ", and no wider than that";
    }
    camera view({640, 1385}, kWidest, 120);
    hold(view, {190, 527}, 150);
    EXPECT_EQ(view.zoom(), 1) << "near the middle it is still as close as it gets";
}

TEST(Camera, KeepsTheOuterSideOfABodyThatReachesFartherInView) {
    // The nearer fighter lies reaching far out; the farther one stands.
    for (const double outerSide : {400.0, 500.0, 600.0}) {
        camera view({640, 1385}, kWidest, 135);
        for (int frame = 0; frame < 150; ++frame)
            view.update({-250, 527}, {300, 527}, outerSide, 0);
        EXPECT_NEAR(std::max(outerSide, 435.0) * view.zoom(), 320, 1e-9) << outerSide;
    }
}

TEST(Camera, FindsTheZoomThatHoldsWhatIsShown) {
    // The view is anchored at the bottom of the middle of a 640 by 960 screen, and seen at 0.8.
    const QRectF screen(0, 0, 640, 960);
    const QRectF square(0, 50, 640, 400);
    const QPointF anchor(320, 500);
    const struct {
        QRectF shown, frame;
        double zoom;
    } cases[] = {
        // 220 from the anchor, with room for 320 on either side, or 500 above it.
        {{100, 200, 400, 280}, screen, 0.8 * 320 / 220},
        {{-80, 200, 400, 280}, screen, 0.8 * 320 / 400},
        {{100, 200, 620, 280}, screen, 0.8 * 320 / 400},
        {{100, 0, 400, 280}, square, 0.8 * 450 / 500},
        {{100, 0, 400, 280}, screen, 0.8},
        {{100, -125, 400, 280}, screen, 0.8 * 500 / 625},
        // Below it, zooming out brings a body nearer, unless the frame ends above the anchor.
        {{100, 200, 400, 900}, screen, 0.8 * 460 / 600},
        {{100, 200, 200, 480}, square, 0.8 * 320 / 220},
        {{320, 500, 0, 300}, square, qInf()},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(zoomToHold(c.shown, 0.8, anchor, c.frame), c.zoom)
            << c.shown.left() << " " << c.shown.top();
}

}  // namespace
}  // namespace vl::fight
