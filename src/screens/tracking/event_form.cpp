/*
 * Shows an EventDraft as lines of text and buttons, built from top to bottom with nextTop_ as the
 * running y. A press on a cycling word goes through change(), which edits the draft and rebuilds
 * the lines from it. Typing goes into the draft without a rebuild. The draft's mode and span
 * decide which lines exist, so the field and the span button are held weakly and may be absent.
 */
#include "screens/tracking/event_form.h"

#include "core/colors.h"
#include "core/setup.h"
#include "core/translator.h"
#include "engine/widgets/editor.h"

namespace vl {
namespace {

constexpr double kFontSize = 32;
constexpr double kLineHeight = 68;
constexpr double kLineGap = 18;
constexpr double kWordGap = 16;
constexpr double kChoicePadding = 22;
constexpr double kNarrowestChoice = 120;
constexpr double kNumberWidth = 270;
constexpr double kPercentageWidth = 170;
constexpr QSizeF kDeleteSize{240, 60};
constexpr double kShakeWidth = 24;
constexpr double kShakeMs = 400;

Color controlColor() {
    return highlightColor(setup().COLOR_PRIMARY);
}

}  // namespace

EventForm::EventForm(EventDraft draft, Options options)
    : Card("EventForm", Origin::Top), draft_(std::move(draft)), options_(std::move(options)) {
    rebuild();
}

// The keyboard goes first, while the field it belongs to is still there; the rebuild makes a new
// one.
void EventForm::change(const std::function<void(EventDraft&)>& edit) {
    hide_keyboard();
    edit(draft_);
    rebuild();
}

void EventForm::createContent() {
    // Each rebuild starts at the top again. Without the reset the new lines would begin where the
    // old ones ended.
    nextTop_ = 0;
    addOpening();
    if (draft_.mode() != EventDraft::Mode::Activity)
        addNumberLine();
    addMetricLine();
    if (!draft_.isNew())
        addDeleteButton();
}

void EventForm::addOpening() {
    if (!draft_.offersRepeat()) {
        const bool isGoal = draft_.mode() == EventDraft::Mode::Goal;
        return addSentence(translate(isGoal ? "goal_for_account" : "custom_alert_me_when"));
    }
    Group& line = add<Group>();
    addWord(line, "Alert me");
    addChoice(line, draft_.repeatName(), cycling(&EventDraft::nextRepeat));
    placeLine(line);
    addSentence(draft_.mode() == EventDraft::Mode::Activity ? draft_.activitySentence() : "this account");
}

void EventForm::addNumberLine() {
    const bool isPercentage = draft_.mode() == EventDraft::Mode::Percentage;
    Group& line = add<Group>();
    addChoice(line, draft_.actionName(), cycling(&EventDraft::nextAction));

    auto& box = line.add<Group>();
    auto& frame = box.add<RoundedRect>(isPercentage ? kPercentageWidth : kNumberWidth, kLineHeight,
                                       kCardRadius, setup().COLOR_SECONDARY);
    frame.setStroke(setup().COLOR_ACCENT, 2);
    field_ = box.add<TextField>({.size = frame.size() - QSizeF(kCardRadius, kCardRadius),
                                 .style = bold(kFontSize),
                                 .background = kClear,
                                 .text = draft_.numberField(),
                                 .placeholder = "number",
                                 .keyboard = Keyboard::Number});
    // Only stores the text. Going through change() here would blur and replace the field at each
    // edit.
    field_->listen(field_->edited, [this](EditPhase phase) {
        draft_.editNumber(field_->text());
        if (phase == EditPhase::Submitted)
            hide_keyboard();
    });
    if (isPercentage)
        addWord(line, "%");
    numberLine_ = line;
    placeLine(line);
}

void EventForm::addMetricLine() {
    const bool showsMetric = draft_.mode() != EventDraft::Mode::Activity;
    // An activity draft shows no metric, so without a span the line would be empty and is left
    // out. With one it reads just "in" and the span.
    if (!showsMetric && !draft_.span())
        return;
    Group& line = add<Group>();
    if (showsMetric)
        addChoice(line, draft_.metricName(), cycling(&EventDraft::nextMetric));
    if (draft_.span()) {
        addWord(line, "in");
        spanButton_ = addChoice(line, draft_.span()->text(), options_.pickSpan);
    }
    placeLine(line);
}

// Does not advance nextTop_, so it has to stay the last thing that createContent adds.
void EventForm::addDeleteButton() {
    auto& button = add<Group>();
    button.add<RoundedRect>(kDeleteSize, kDeleteSize.height() / 2, kClear).setStroke(setup().COLOR_RED, 2);
    button.add<QV_Text>(translate("delete"), bold(26).in(setup().COLOR_RED),
                        oneLine(kDeleteSize.width() - 2 * kChoicePadding));
    onPress(button.topAt(nextTop_ + kLineGap), options_.deleteEvent);
}

// Needs at least one word. Starting at minus one gap makes up for the gap counted after the last
// word: words of 120 and 200 give -16 + 136 + 216 = 336, so the first starts at -168 and the
// second at -32. With options_.width at 300 the line shrinks to about 0.89; a short line is not
// enlarged.
void EventForm::placeLine(Group& line) {
    double width = -kWordGap;
    for (const Node* word : line.children())
        width += word->width() + kWordGap;
    double left = -width / 2;
    for (Node* word : line.children()) {
        align(*word, anchor::left, {left, 0});
        left = word->right() + kWordGap;
    }
    line.setScale(std::min(options_.width / width, 1.0));
    line.setY(nextTop_ + kLineHeight / 2);
    nextTop_ += kLineHeight + kLineGap;
}

// The text may wrap, so the next line is placed 27 below its measured bottom and not by a fixed
// line height.
void EventForm::addSentence(const QString& text) {
    const auto& sentence =
        addText(text, regular(kFontSize), wrapped(options_.width)).topAt(nextTop_ + kLineGap / 2);
    nextTop_ = sentence.bottom() + kLineGap * 1.5;
}

void EventForm::addWord(Group& line, const QString& text) {
    line.add<Text>(text, regular(kFontSize));
}

// The label is made first because the plate takes its width from it; the plate then goes behind. A
// label of 60 gives 60 + 44 = 104, raised to 120, and one of 100 gives 144.
Node& EventForm::addChoice(Group& line, const QString& text, Callback action) {
    auto& choice = line.add<Group>();
    const auto& label = choice.add<Text>(text, bold(kFontSize).in(setup().COLOR_ACCENT));
    choice
        .add<RoundedRect>(std::max(label.width() + 2 * kChoicePadding, kNarrowestChoice), kLineHeight,
                          kCardRadius, controlColor())
        .toBack();
    onPress(choice, std::move(action));
    return choice;
}

Callback EventForm::cycling(void (EventDraft::*next)()) {
    return [this, next] { change(next); };
}

void EventForm::show_keyboard() {
    if (field_)
        field_->focus();
}

void EventForm::hide_keyboard() {
    if (field_)
        field_->blur();
}

void EventForm::hide_input() {
    hide_keyboard();
    setInputVisible(false);
}

void EventForm::setInputVisible(bool visible) {
    if (field_)
        field_->setVisible(visible);
    if (spanButton_)
        spanButton_->setVisible(visible);
}

// Meant for a draft whose fields() came back empty. If the number is not missing it takes the span
// to be, and dereferences the span button.
void EventForm::pointOutGap() {
    Node& line = draft_.lacksNumber() ? *numberLine_ : *spanButton_->parent();
    // A shake that is still running starts over from the middle, where the motion also ends.
    line.setX(0);
    animate(line, {.x = 0, .time = kShakeMs, .easing = shakeEasing(kShakeWidth)});
}

}  // namespace vl
