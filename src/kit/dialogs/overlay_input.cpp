/*
 * Puts a text field between a message and up to three answer buttons. The field must be added
 * before the buttons, which may be placed below it. Buttons and the return key go through
 * `answerWith`, which adds the field's text to the answer; `hide` stores that in `answer_`, and
 * `onClean` passes it on, so a dialog cleaned without `hide` reports nothing.
 */
#include "kit/dialogs/overlay_input.h"

#include "engine/widgets/editor.h"

namespace vl {
namespace {

constexpr double kTopMargin = 30;
constexpr double kFieldPadding = 14;
constexpr double kRoomAroundTextBox = 100;

}  // namespace

overlay_input::overlay_input(Options options)
    : DialogCard("overlay_input", {options.width, options.height}, safeBox().top() + kTopMargin,
                 identityFor(options.unique_object)),
      options_(std::move(options)) {
    addField(addMessage(options_.body, addHeading(options_.title), textWidth()));
    addButtons();
}

void overlay_input::addField(const Node& message) {
    const TextStyle style = regular(26).in(kBlack).aligned(Align::Left);
    const bool isBox = options_.input_type == InputType::textBox;
    // A box takes the card's height less 100, so 100 units on a card of 200. A single line is as
    // high as its font plus 14 units above and below.
    const double height =
        isBox ? options_.height - kRoomAroundTextBox : measureText({}, style).height() + 2 * kFieldPadding;
    const Editor::Options editor{.size = {textWidth(), height},
                                 .style = style,
                                 .background = kFieldColor,
                                 .text = options_.input_text,
                                 .placeholder = options_.input_suggestion};
    if (isBox)
        field_ = &add<TextBox>(editor).below(message);
    else
        field_ = &add<TextField>(editor).below(message);
    listen(field_->edited, [this](EditPhase phase) { edited(phase); });
}

void overlay_input::addButtons() {
    auto& right = addAnswerButton(options_.buttonRight, DialogAnswer::right);
    rightButton_ = &right;
    auto* left = options_.buttonLeft ? &addAnswerButton(*options_.buttonLeft, DialogAnswer::left) : nullptr;
    if (!options_.buttonMiddle)
        return;
    // A middle button turns the row into a stack: right, middle, then left if there is one.
    right.below(*field_, kCardPadding);
    auto& middle = addAnswerButton(*options_.buttonMiddle, DialogAnswer::middle).below(right);
    if (left)
        left->below(middle);
}

void overlay_input::edited(EditPhase phase) {
    if (phase == EditPhase::Submitted)
        answerWith(DialogAnswer::return_key);
    else if (phase != EditPhase::Ended)
        rightButton_->setEnabled(!field_->text().isEmpty());
}

void overlay_input::answerWith(DialogAnswer answer) {
    hide(Answer{answer, field_->text()});
}

void overlay_input::hide(std::optional<Answer> answer) {
    // Clearing the focus affects the whole stage, so a late call must not take the keyboard from a
    // field elsewhere. It also keeps the first answer.
    if (hasEnded())
        return;
    hide_keyboard();
    close([this, answer = std::move(answer)] { answer_ = answer; });
}

void overlay_input::onShown() {
    if (options_.inputFocus)
        show_keyboard();
}

void overlay_input::show_keyboard() {
    field_->focus();
}

void overlay_input::hide_keyboard() {
    stage().input().setKeyboardFocus(nullptr);
}

}  // namespace vl
