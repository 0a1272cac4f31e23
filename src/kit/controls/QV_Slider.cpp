/*
 * Draws an upright track whose fill and knob follow one value, and turns touches into that value.
 * handle converts a touch to a depth below the track's top, valueAt makes a rounded value of it,
 * and setValue stores it and moves the parts before a callback runs.
 */
#include "kit/controls/QV_Slider.h"

#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

constexpr double kFull = 100;

}  // namespace

QV_Slider::QV_Slider(Options options) : options_(std::move(options)) {
    add<Rect>(options_.imageButtonWidth, options_.height, kClear).anchored(anchor::bottom);
    add<Image>(options_.imageBack, options_.width, options_.height).anchored(anchor::bottom);
    fill_ = &add<Image>(options_.imageFill, options_.width, options_.height).anchored(anchor::bottom);
    knob_ = &add<Image>(options_.imageButton, options_.imageButtonWidth, options_.imageButtonHeight);
    setValue(options_.value);
    onTouch([this](const Touch& touch) { return handle(touch); });
}

void QV_Slider::setValue(double value) {
    if (hasEnded())
        return;
    options_.value = std::clamp(value, 0.0, kFull);
    const double level = options_.value / kFull * options_.height;
    // The fill stays at least one unit high, even at value 0.
    fill_->setHeight(std::max(level, 1.0));
    // The origin is the track's foot and y grows downwards, so value 50 on a track of 100 puts the
    // knob at -50.
    knob_->setY(-level);
}

double QV_Slider::valueAt(double depth, double trackHeight, double snap) {
    if (depth <= 0 || depth >= trackHeight)
        return depth <= 0 ? kFull : 0;
    // Depth 33 on a track of 100 gives 67, which a snap of 5 rounds to 65. The upper bound matters
    // when the snap does not divide 100: with 35, a value of 99 would round to 105.
    const double value = std::floor(kFull - depth * kFull / trackHeight);
    return snap > 0 ? std::min(std::round(value / snap) * snap, kFull) : value;
}

bool QV_Slider::handle(const Touch& touch) {
    if (!isActive_)
        return false;
    if (touch.phase == Phase::Began)
        stage().input().setFocus(*this);
    // The first contact takes the focus but leaves the value alone; a tap without movement sets it
    // at its end.
    if (touch.phase == Phase::Began || stage().input().focus() != this)
        return true;
    // Local y is negative above the foot, so adding the height gives the depth: -30 on a track of
    // 100 is depth 70, value 30.
    setValue(valueAt(contentToLocal(touch.position).y() + options_.height, options_.height, options_.snap));
    if (touch.phase != Phase::Cancelled)
        call(touch.phase == Phase::Moved ? options_.onMove : options_.onEnded, value());
    return true;
}

}  // namespace vl
