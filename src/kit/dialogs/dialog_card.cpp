/*
 * Provides the frame that the white dialogs share. The constructor places the card and its close
 * button, and a derived class then adds a heading, a message below it and answer buttons in the
 * card's lower corners. A pressed answer button ends in the derived class's `answerWith`, while
 * the close button calls `hide` without an answer.
 */
#include "kit/dialogs/dialog_card.h"

#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kRadius = 20;
constexpr double kTextShare = 0.85;
constexpr QPointF kCloseFromCorner{-50, 35};
constexpr double kButtonHeight = 60;
constexpr double kButtonRadius = 25;
constexpr Color kDisabledColor = Color::grey(0.7);

}  // namespace

AnswerButton::AnswerButton(const QString& text, double width, Color color, Callback action)
    : color_(color), action_(std::move(action)) {
    add<RoundedRect>(width, kButtonHeight, kButtonRadius, kClear);
    label_ = &add<QV_Label>(
        {.text = text, .fontSize = 30, .align = Align::Center, .text_width = width - kButtonRadius});
    // Gives the label its colour and starts listening; `press_` is not active yet, so the call
    // isn't skipped as a repetition.
    setEnabled(true);
}

void AnswerButton::setEnabled(bool enabled) {
    // Whether `press_` is active is the only record of the state. A repeated call returns here and
    // leaves a press under way alone.
    if (enabled == press_.isActive())
        return;
    label_->setTextColor(enabled ? color_ : kDisabledColor);
    press_.cancel();
    // Undoes whatever scale the cancelled press had left on the button.
    setScale(1);
    if (enabled)
        press_ = onPress(*this, action_);
}

DialogCard::DialogCard(const QString& className, QSizeF size, std::optional<double> top, Identity identity)
    : Overlay(className, {.entrance = Entrance::CardZoom, .identity = identity}) {
    hideOnBackdropTouch();
    card_ = &add<RoundedRect>(size, kRadius, kWhite).topAt(top.value_or(-size.height() / 2));
    // Without this, a touch on the card would go through to the backdrop and hide the dialog.
    card_->swallowTouches();
    closeIcon_ = &add<QV_BackButton>(QV_BackButton::iconOptions(appImage("round_close_button.png"), kBlack,
                                                                [this] { hide(); }))
                      .at(card_->bounds().topRight() + kCloseFromCorner)
                      .icon();
}

double DialogCard::textWidth() const {
    return kTextShare * card_->width();
}

const Node& DialogCard::addHeading(const QString& title, std::optional<double> height) {
    const double left = -textWidth() / 2;
    // The heading ends 5 units before the close icon if that comes sooner than the text width. On
    // a card 300 wide the text starts at -127.5; an icon whose left edge is at 80 leaves 80 - 5 +
    // 127.5 = 202.5 of the 255 units.
    const double width = std::min(textWidth(), boundsBeside(*closeIcon_, *card_).left() - 5 - left);
    auto& heading = add<QV_Label>({.text = title,
                                   .font = metrics().FONT_TITLE,
                                   .fontSize = 30,
                                   .align = leading(),
                                   .color = kBlack,
                                   .width = width,
                                   .height = height,
                                   .text_width = width,
                                   .text_height = height});
    return heading.leftAt(left).atY(card_->top() + heading.height());
}

Placed<QV_Label>& DialogCard::addMessage(const QString& body, const Node& heading,
                                         std::optional<double> oneLineWidth) {
    return add<QV_Label>({.text = body,
                          .fontSize = 26,
                          .align = leading(),
                          .color = kBlack,
                          .width = textWidth(),
                          .text_width = oneLineWidth})
        .topAt(heading.bottom());
}

Placed<AnswerButton>& DialogCard::addAnswerButton(const QString& text, DialogAnswer answer) {
    // Any answer but `left` gets the accepting colour and the right corner, so a middle button has
    // to be moved by its creator.
    const bool isLeft = answer == DialogAnswer::left;
    return add<AnswerButton>(text, card_->width() / 2, isLeft ? kDecliningColor : kAcceptingColor,
                             [this, answer] { answerWith(answer); })
        .inside(*card_, isLeft ? anchor::bottomLeft : anchor::bottomRight);
}

}  // namespace vl
