/*
 * Lays out a heading, an optional line, an optional subject field and a message box above the
 * answer buttons, and reports what was typed when the card closes. Each node is placed below the
 * one before it, and the message box takes the height that is left. Listeners on the two fields
 * switch the right button on and off as the user types. Every way out through hide drops the
 * keyboard first and then closes the card, after which the owner's callback runs.
 */
#include "screens/common/overlay_messageCompose.h"

#include "engine/widgets/editor.h"

namespace vl {
namespace {

constexpr double kTopMargin = 20;
constexpr double kHeightWithoutSubject = 500;
constexpr double kSubjectHeight = 52;
constexpr double kGap = 10;
constexpr double kGapBelowHeading = 20;

}  // namespace

overlay_messageCompose::overlay_messageCompose(Options options)
    : DialogCard("overlay_messageCompose",
                 {options.width, options.addSubject ? options.height : kHeightWithoutSubject},
                 safeBox().top() + kTopMargin),
      options_(std::move(options)) {
    keepBackdropFromClosing();
    if (options_.buttonLeft)
        addAnswerButton(*options_.buttonLeft, DialogAnswer::left);
    // Must come before the fields: addMessageBox measures its height from this button's top, and
    // both listeners use it.
    rightButton_ = &addAnswerButton(options_.buttonRight, DialogAnswer::right);

    // Follows the lowest node so far, so that a missing line or subject leaves no hole.
    const Node* above = &addHeading(options_.title);
    if (!options_.body.isEmpty())
        above = &addMessage(options_.body, *above);
    addMessageBox(options_.addSubject ? addSubjectField(*above) : *above);
}

/// A stray touch must not cost the user their text: it only takes the keyboard away.
void overlay_messageCompose::keepBackdropFromClosing() {
    // Covers the whole screen, invisible, and claims each touch by returning true.
    backLayer().add<Rect>(screenBox().size(), kClear).onTouch([this](const Touch&) {
        hide_keyboard();
        return true;
    });
}

const Node& overlay_messageCompose::addSubjectField(const Node& above) {
    // A subject that came with the message is shown but cannot be edited.
    subject_ = &add<TextField>({.size = {textWidth(), kSubjectHeight},
                                .style = subtitleFont(26).in(kBlack).aligned(Align::Left),
                                .background = kFieldColor,
                                .text = options_.message.subject.value_or(""),
                                .placeholder = options_.input_suggestion,
                                .readOnly = options_.message.subject.has_value()})
                    .topAt(above.bottom() + kGapBelowHeading);
    // The message box does not exist yet at this point. The listener reads it only during an edit,
    // which cannot come before the constructor has added the box.
    listen(subject_->edited, [this](EditPhase phase) {
        const bool hasBody = !box_->text().isEmpty();
        // Entering the subject field looks at the message text alone, typing in it looks at both
        // texts, and leaving it changes nothing.
        if (phase == EditPhase::Began)
            rightButton_->setEnabled(hasBody);
        else if (phase == EditPhase::Editing)
            rightButton_->setEnabled(hasBody && !subject_->text().isEmpty());
    });
    return *subject_;
}

void overlay_messageCompose::addMessageBox(const Node& above) {
    // The gap is smaller under a subject field, so this relies on addSubjectField having run first
    // if there is to be one.
    const double top = above.bottom() + (subject_ ? kGap : kGapBelowHeading);
    // Fills the space down to kGap above the button: with a top of 200 and the button at 500 the
    // box is 500 - 10 - 200 = 290 high.
    box_ = &add<TextBox>({.size = {textWidth(), rightButton_->top() - kGap - top},
                          .style = regular(22).in(kBlack).aligned(Align::Left),
                          .background = kFieldColor,
                          .placeholder = options_.text_placeholder})
                .topAt(top);
    listen(box_->edited, [this](EditPhase phase) {
        if (phase != EditPhase::Ended)
            rightButton_->setEnabled(!box_->text().isEmpty());
    });
}

void overlay_messageCompose::answerWith(DialogAnswer answer) {
    // Starts from the message that was given, so whatever else it carries goes back to the owner.
    // Without a subject field its subject stays as it was.
    SupportMessage message = options_.message;
    message.body = box_->text();
    if (subject_)
        message.subject = subject_->text();
    hide(Answer{answer, message});
}

void overlay_messageCompose::hide(std::optional<Answer> answer) {
    hide_keyboard();
    // The answer is moved into the closure because it has to last until the card has closed. An
    // empty one means that no answer button was used.
    close([this, answer = std::move(answer)] { call(options_.onClose, answer); });
}

// A new message with a subject field starts in that field. A reply, or a card without the field,
// starts in the message box.
void overlay_messageCompose::show_keyboard() {
    (subject_ && !options_.message.subject ? subject_ : box_)->focus();
}

void overlay_messageCompose::hide_keyboard() {
    stage().input().setKeyboardFocus(nullptr);
}

}  // namespace vl
