/*
 * Puts a caption over a pill and lets the pill's body serve as both hit area and press bounds. A
 * press darkens the pill and swells its circle, if it has one.
 */
#include "kit/buttons/QV_FancyButton.h"

namespace vl {

QV_FancyButton::QV_FancyButton(Options options)
    : Button("QV_FancyButton", {options.callBack, options.identifier, options.exclusiveTouch}),
      largestFontSize_(options.fontSize) {
    Pill::Options pill{.size = {options.width, options.height},
                       .color = options.buttonColor,
                       .style = options.style,
                       .hasCaps = options.roundedEdge,
                       .icon = options.customIcon};
    if (options.circleEdge || !options.customIcon.isEmpty())
        pill.circleSize = options.circl_size.value_or(options.height / 2);
    pill_ = &add<Pill>(pill);

    const TextStyle style{options.font, options.fontSize, options.textColor, options.align};
    caption_ = &add<Text>(QString(), style, TextFrame{options.width}).atX(options.offset / 2);
    setText(options.text);
    listenOn(pill_->body(), pill_->body());
}

void QV_FancyButton::setText(const QString& text) {
    // A caption that has to shrink stops short of the circle.
    QSizeF room = pill_->body().size();
    // The circle's width comes off only while the rest stays wider than high, since fittedToFace()
    // treats other boxes as upright and lets the text wrap. A body of 300 by 50 with a circle of
    // 25 leaves 275; one of 60 by 50 would leave 35 and so keeps its 60.
    if (pill_->circle() && room.width() - pill_->circle()->width() > room.height())
        room.rwidth() -= pill_->circle()->width();
    caption_->setText(text);
    // Fitting starts from the original size, not the current one, so a short text after a long one
    // can grow back.
    caption_->setStyle(fittedToFace(text, caption_->style().sized(largestFontSize_), room));
}

void QV_FancyButton::set_fill(Color textColor, Color buttonColor) {
    setTextColor(textColor);
    pill_->setColor(buttonColor);
}

void QV_FancyButton::showPressed(bool isPressed) {
    pill_->setPressed(isPressed);
    if (pill_->circle())
        swell(*pill_->circle(), isPressed);
}

}  // namespace vl
