#include "fight/match/camera.h"

#include <gtest/gtest.h>

namespace vl::fight {
namespace {

constexpr double kWidest = 640.0 / 1200;

void hold(camera& view, QPointF second, int frames) {
    for (; frames > 0; --frames)
        view.update({-160, second.y()}, second);
}

TEST(Camera, OpensWideAndClosesInAfterAWait) {
    camera view({640, 960}, kWidest);
    hold(view, {160, 336}, 21);
    EXPECT_EQ(view.zoom(), kWidest);
    hold(view, {160, 336}, 1);
    EXPECT_DOUBLE_EQ(view.zoom(), kWidest + 0.006);
    hold(view, {160, 336}, 100);
    EXPECT_NEAR(view.zoom(), 0.754, 0.001);
    hold(view, {160, -200}, 1);
    EXPECT_EQ(view.zoom(), kWidest) << "while it is still opening, it zooms out at once";
}

TEST(Camera, InPlayItFollowsByStepsDownToTheWidestView) {
    camera view({640, 1385}, kWidest);
    hold(view, {160, 527}, 150);
    EXPECT_EQ(view.zoom(), 1);

    hold(view, {343.2, 527}, 1);
    EXPECT_DOUBLE_EQ(view.zoom(), 0.99);
    hold(view, {343.2, 527}, 50);
    EXPECT_DOUBLE_EQ(view.zoom(), 640.0 / 840);

    hold(view, {588, 527}, 50);
    EXPECT_EQ(view.zoom(), kWidest);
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

TEST(Camera, WidensAtOnceWhereABodyWouldBeCutAndWaitsBeforeClosingIn) {
    camera view({640, 1385}, kWidest);
    hold(view, {160, 527}, 150);
    ASSERT_EQ(view.zoom(), 1);
    view.widenTo(0.8);
    EXPECT_EQ(view.zoom(), 0.8);
    view.widenTo(0.9);
    EXPECT_EQ(view.zoom(), 0.8) << "it never closes in by itself";
    hold(view, {160, 527}, 20);
    EXPECT_EQ(view.zoom(), 0.8) << "it waits as after any zoom-out";
    hold(view, {160, 527}, 1);
    EXPECT_DOUBLE_EQ(view.zoom(), 0.81) << "and closes in at its own pace";
    view.widenTo(0.1);
    EXPECT_EQ(view.zoom(), kWidest);

    camera broad({640, 960}, kWidest, 0, 0.45);
    broad.widenTo(0.1);
    EXPECT_EQ(broad.zoom(), 0.45) << "where the view may widen farther for a body";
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
        {{100, 200, 400, 280}, screen, 0.8},
        // 400 from the anchor, with room for 320 on either side, or 500 above it.
        {{-80, 200, 400, 280}, screen, 0.8 * 320 / 400},
        {{100, 200, 620, 280}, screen, 0.8 * 320 / 400},
        {{100, 0, 400, 280}, square, 0.8 * 450 / 500},
        {{100, 0, 400, 280}, screen, 0.8},
        {{100, -125, 400, 280}, screen, 0.8 * 500 / 625},
        // Below it, zooming out brings a body nearer, unless the frame ends above the anchor.
        {{100, 200, 400, 900}, screen, 0.8 * 460 / 600},
        {{100, 200, 200, 480}, square, 0.8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(zoomToHold(c.shown, 0.8, anchor, c.frame), c.zoom)
            << c.shown.left() << " " << c.shown.top();
}

}  // namespace
}  // namespace vl::fight
