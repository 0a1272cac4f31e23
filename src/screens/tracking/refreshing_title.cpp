/*
 * Draws a title in a clear bar and, while activity is on, runs a loop of animations that restarts
 * itself: the arrow goes right, turns, comes back, and the next round begins with another number
 * of dots.
 */
#include "screens/tracking/refreshing_title.h"

#include "core/setup.h"

namespace vl {
namespace {

constexpr QSizeF kArrowSize{35, 26};
constexpr double kSweepMs = 750;
constexpr int kMostDots = 3;

}  // namespace

RefreshingTitle::RefreshingTitle(const QString& text, const TextStyle& style, QSizeF size)
    : bar_(add<Rect>(size, kClear)),
      text_(add<QV_Text>(QString(), style, oneLine(size.width()))),
      arrow_(add<Image>(appImage("activity_arrow.png"), kArrowSize).tinted(setup().COLOR_ACCENT).hidden()) {
    // The text is created empty and set here, so that it is also placed.
    setText(text);
}

void RefreshingTitle::setText(const QString& text) {
    text_.setText(text);
    // Placed anew after a change, since the text's width may differ.
    text_.inside(bar_, text_.style().align == Align::Left ? anchor::left : anchor::centre);
}

void RefreshingTitle::activityIndicator(bool on) {
    // Comes before sweep, so that switching on twice does not leave two loops running.
    cancelWork();
    arrow_.setVisible(on);
    if (on)
        sweep();
}

void RefreshingTitle::sweep() {
    // Runs 1, 2, 3 and then 1 again, since 3 % 3 + 1 is 1.
    dots_ = dots_ % kMostDots + 1;
    setText("REFRESHING" + QString(dots_, '.'));
    arrow_.setX(0);
    arrow_.setScale(1);
    const auto turnBack = [this] {
        arrow_.setScale(-1, 1);
        animate(arrow_,
                {.x = 0, .time = kSweepMs, .easing = Ease::InOutCubic, .onComplete = [this] { sweep(); }});
    };
    animate(arrow_, {.x = bar_.right() - kArrowSize.width(),
                     .time = kSweepMs,
                     .easing = Ease::InOutCubic,
                     .onComplete = turnBack});
}

}  // namespace vl
