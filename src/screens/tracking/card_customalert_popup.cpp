/*
 * Offers a single tappable picture, which show() drops by 300 units and then slides back up to
 * where it stood.
 */
#include "screens/tracking/card_customalert_popup.h"

namespace vl {
namespace {

constexpr QSizeF kPictureSize{191, 122};
constexpr double kRise = 300;

}  // namespace

card_customalert_popup::card_customalert_popup(Options options)
    : Card("card_customalert_popup"), options_(std::move(options)) {
    rebuild();
}

void card_customalert_popup::createContent() {
    onPress(add<Image>(appImage("customalert_popup.png"), kPictureSize), options_.callBack);
}

void card_customalert_popup::show() {
    // Read before the drop, since the animation must end at this height.
    const double restingY = y();
    moveBy(0, kRise);
    animate(*this, {.y = restingY, .easing = Ease::InOutBack, .onComplete = [this] { ready_ = true; }});
}

}  // namespace vl
