/*
 * Turns touches on a horizontal track into a value from 0 to 1 and draws that value as a fill and
 * a knob. A touch goes through follow(), which converts its x into a share of the track, and on to
 * setValue(), which moves the fill and the knob and then reports through onChange_. The tier marks
 * and the price are set from outside and leave the value alone.
 */
#include "screens/campaigns/tier_slider.h"

#include "core/setup.h"
#include "engine/display/stage.h"
#include "screens/campaigns/campaign_parts.h"

namespace vl {
namespace {

constexpr double kPriceWidth = 160;
constexpr double kTrackHeight = 14;
constexpr double kKnobRadius = 22;

}  // namespace

TierSlider::TierSlider(Options options) : View("TierSlider"), onChange_(std::move(options.onChange)) {
    auto& area = add<Rect>(options.width, kHeight, kClear);
    const double trackWidth = options.width - kPriceWidth;
    track_ =
        &add<RoundedRect>(trackWidth, kTrackHeight, kTrackHeight, hairlineColor()).inside(area, anchor::left);
    fill_ = &add<RoundedRect>(0, kTrackHeight, kTrackHeight, setup().COLOR_ACCENT)
                 .anchored(anchor::left)
                 .atX(track_->left());
    marks_ = &add<Group>();
    auto& knob = add<Circle>(kKnobRadius, kWhite).atX(track_->left());
    knob.setStroke(setup().COLOR_ACCENT, 5);
    knob_ = &knob;

    // Puts the price midway between the edge of a knob at full value and the end of the price
    // column, then 4 further: (22 + 160) / 2 + 4 = 95 past the track.
    const double priceX = track_->right() + (kKnobRadius + kPriceWidth) / 2 + 4;
    addText("COST", bold(18).in(setup().COLOR_SUBTEXT)).at(priceX, -18);
    price_ = &addText({}, bold(26), oneLine(kPriceWidth - kKnobRadius - 8)).at(priceX, 12);

    onTap([] {});
    onTouch([this](const Touch& touch) { return follow(touch); });
}

bool TierSlider::follow(const Touch& touch) {
    const double x = contentToLocal(touch.position).x();
    // A finger on the price does not mean the largest order.
    if (touch.phase == Phase::Began && x <= track_->right() + kKnobRadius)
        stage().input().setFocus(*this);
    // Once focused, the finger may run past the track, as setValue() clamps 1.2 to 1. A cancelled
    // touch keeps the last value.
    if (stage().input().focus() == this && touch.phase != Phase::Cancelled)
        setValue((x - track_->left()) / track_->width());
    return true;
}

void TierSlider::setValue(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    // The knob is placed by the fill's new width, so the fill must change first.
    fill_->setWidth(value_ * track_->width());
    knob_->setX(track_->left() + fill_->width());
    call(onChange_);
}

// A count of 4 puts marks at 1/4, 1/2 and 3/4 of the track; a count of 1 or less leaves it bare.
void TierSlider::setTierCount(int count) {
    marks_->clear();
    for (int tier = 1; tier < count; ++tier)
        marks_->add<Rect>(3, kTrackHeight, setup().COLOR_PRIMARY)
            .atX(track_->left() + track_->width() * tier / count);
}

}  // namespace vl
