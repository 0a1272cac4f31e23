/*
 * Joins a caption, a box to its left and a tick drawn from two strokes. A touch on the caption or
 * the box ends in toggleByTouch(), which flips the tick and then tells the owner. Setting the
 * state through checkBox() changes the tick without that call.
 */
#include "kit/controls/QV_CheckBox.h"

#include "core/colors.h"

namespace vl {
namespace {

constexpr double kDefaultWidth = 100;
constexpr double kBoxSide = 30;
constexpr double kBoxGap = 10;
constexpr double kStrokeWidth = 10;
constexpr double kUngrownScale = 0.01;

}  // namespace

QV_CheckBox::QV_CheckBox(Options options) : View("QV_CheckBox") {
    // The owner's callback is kept here and the label gets the toggle in its place, since the same
    // options go on to build the label.
    callBack_ = std::exchange(options.callBack, [this] { toggleByTouch(); });
    options.underline = false;
    QV_Label& caption = add<QV_Label>(options);

    // At the default width of 100 the box's right edge is at -50 - 10 = -60.
    auto& box = add<RoundedRect>(kBoxSide, kBoxSide, 2, kClear)
                    .atY(-4)
                    .rightAt(-options.width.value_or(kDefaultWidth) / 2 - kBoxGap);
    // In the caption's colour: the primary colour is the screen's own, and the box would vanish against it.
    box.setStroke(darkenColor(options.color), 3);
    const auto paintIn = [&caption](Color color) {
        return [&caption, color](const Touch&) { caption.setTextColor(color); };
    };
    // The box lies outside the caption, so it has its own handler, which highlights the caption as
    // though that were pressed.
    touch_handler(box, {.touchStart = paintIn(options.highLightColor),
                        .touchEnd =
                            [this, restore = paintIn(options.color)](const Touch& touch) {
                                restore(touch);
                                toggleByTouch();
                            },
                        .touchCancel = paintIn(options.color)});

    const Color ink = darkenColor(metrics().COLOR_ACCENT);
    mark_ = &add<Group>().at(box.x() - 9, box.y()).hidden();
    // Both strokes are anchored at the corner where they meet, so stretching them in x draws them
    // outwards from there.
    shortStroke_ = &mark_->add<Rect>(18, kStrokeWidth, ink).anchored(anchor::bottomRight).rotated(45);
    longStroke_ = &mark_->add<Rect>(48, kStrokeWidth, ink).anchored(anchor::topLeft).rotated(-45);
}

void QV_CheckBox::checkBox(bool turnOn) {
    if (hasEnded() || turnOn == isChecked())
        return;
    // Stops strokes that are still growing before the tick is hidden or drawn anew.
    cancelWork();
    mark_->setVisible(turnOn);
    if (!turnOn)
        return;
    for (const auto& [stroke, ms] : {std::pair{shortStroke_, 50.0}, {longStroke_, 125.0}}) {
        stroke->setScale(kUngrownScale, 1);
        animate(*stroke, {.xScale = 1, .time = ms, .easing = Ease::OutBack});
    }
}

void QV_CheckBox::toggleByTouch() {
    checkBox(!isChecked());
    // Called after the change, so the owner finds the new state.
    call(callBack_);
}

}  // namespace vl
