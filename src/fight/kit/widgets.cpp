/*
 * Builds a text label that can act as a link, and a spinner over a screen cover. A label gets its
 * underline and its touch handler only when it has a callback, so `follow` can rely on the
 * underline being there. `isHeld_` carries the press from one touch event to the next.
 */
#include "fight/kit/widgets.h"

#include "core/metrics.h"
#include "engine/display/stage.h"
#include "engine/widgets/indicators.h"
#include "fight/kit/utils.h"
#include "kit/base/screen_cover.h"

namespace vl::fight {

NRV_Label::NRV_Label(Options options)
    : options_(std::move(options)),
      text_(add<Text>(options_.text,
                      TextStyle{options_.font, options_.fontSize, options_.color, options_.align},
                      options_.frame)
                .anchored(options_.anchor)) {
    if (!options_.callBack)
        return;
    // The length is measured once, 4 more than the text: a text 100 wide gets a line of 104.
    underline_ = &add<Polyline>(std::vector<QPointF>{{0, 0}, {text_.width() + 4, 0}}, options_.color, 1)
                      .at(-text_.width() / 2, text_.height() / 2 + 2);
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

void NRV_Label::follow(const Touch& touch) {
    // A touch that did not begin on this label is ignored, and so are moves during a press.
    if (touch.phase != Phase::Began && !(isHeld_ && touch.isOver()))
        return;
    isHeld_ = touch.phase == Phase::Began;
    const Color color = isHeld_ ? HIGHLIGHTED_CLR : options_.color;
    text_.setColor(color);
    underline_->setColor(color);
    if (isHeld_)
        return stage().input().setFocus(*this);
    // Focus is given back however the touch finishes, but only `Ended` makes the call; any other
    // finish just restores the colour.
    stage().input().releaseFocus(*this);
    if (touch.phase == Phase::Ended)
        call(options_.callBack);
}

NRV_Spinner::NRV_Spinner(double dark) {
    add<QV_ScreenCover>({.dark = dark});
    add<Spinner>().at(metrics().centre());
}

void NRV_Spinner::onClean() {
    class_print("NRV_Spinner", true, {"clean spinner"});
}

}  // namespace vl::fight
