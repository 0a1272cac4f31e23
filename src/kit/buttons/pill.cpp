/*
 * Assembles the pill from tinted pictures and keeps its colour and pressed state together. Both
 * setters end in setPressed(), which works out the tints from those two values, so a colour set
 * during a press shows in its pressed form.
 */
#include "kit/buttons/pill.h"

#include "core/colors.h"
#include "kit/base/styles.h"

namespace vl {
namespace {

constexpr double kCapOutset =
    0.48;  // Of the cap's width: it reaches a little under the body, so that no seam shows.

}  // namespace

Pill::Pill(const Options& options) {
    const bool isRounded = options.style == PillStyle::Rounded;
    const QSizeF capSize(options.size.height() / 2, options.size.height());
    // For a body of 200 by 60 a cap is 30 wide and centred at 100 + 14.4, so it starts at 99.4,
    // just under the body. The right cap is the picture mirrored, and it is stored first, which
    // leftCap() and rightCap() rely on.
    for (const int side : {1, -1}) {
        auto& cap = add<Image>(kitImage(isRounded ? "button_left.png" : "button_semi_round.png"), capSize)
                        .scaled(-side, 1)
                        .atX(side * (options.size.width() / 2 + kCapOutset * capSize.width()));
        // Without caps they are hidden rather than left out, so the accessors still have something
        // to return.
        cap.setVisible(options.hasCaps);
        caps_.push_back(&cap);
    }
    body_ = &add<Image>(kitImage(isRounded ? "button_slice.png" : "button_no_shadow.png"), options.size);
    if (options.circleSize) {
        circle_ = &add<Image>(kitImage("button_circle.png"), *options.circleSize).atX(body_->right());
        icon_ = &add<Image>(options.icon.isEmpty() ? kitImage("button_greater.png") : options.icon,
                            *options.circleSize / 2)
                     .inside(*circle_);
    }
    setColor(options.color);
}

void Pill::setColor(Color color) {
    color_ = color;
    setPressed(isPressed_);
}

void Pill::setPressed(bool isPressed) {
    isPressed_ = isPressed;
    body_->setTint(isPressed ? darkenColor(color_) : color_);
    for (Image* cap : caps_)
        cap->setTint(body_->tint());
    // The circle runs opposite to the body: dark at rest, plain when pressed.
    if (circle_)
        circle_->setTint(isPressed ? color_ : darkenColor(color_));
}

}  // namespace vl
