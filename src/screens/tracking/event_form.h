#pragma once

#include "data/events/event_draft.h"
#include "kit/base/card.h"

namespace vl {

class TextField;

/// A draft as a sentence whose words are its controls. It grows downwards from its origin.
class EventForm : public Card {
public:
    struct Options {
        double width = cardWidth();
        /// The user asks for the span picker.
        Callback pickSpan;
        /// Offered for a draft that is not new.
        Callback deleteEvent;
    };

    EventForm(EventDraft draft, Options options);

    const EventDraft& draft() const { return draft_; }

    /// Puts the keyboard away, lets `edit` work on the draft and shows the result.
    void change(const std::function<void(EventDraft&)>& edit);

    void show_keyboard();
    void hide_keyboard();

    /// For the time that something lies over the form: its number and its span.
    void hide_input();
    void show_input() { setInputVisible(true); }

    /// Shakes the line whose number or span keeps the draft from being saved.
    void pointOutGap();

private:
    void createContent() override;
    void addOpening();
    void addNumberLine();
    void addMetricLine();
    void addDeleteButton();

    /// Sets the line's words side by side, and centres it beneath the last.
    void placeLine(Group& line);
    void addSentence(const QString& text);
    void addWord(Group& line, const QString& text);
    Node& addChoice(Group& line, const QString& text, Callback action);
    Callback cycling(void (EventDraft::*next)());
    void setInputVisible(bool visible);

    EventDraft draft_;
    Options options_;
    double nextTop_ = 0;
    Weak<TextField> field_;
    Weak<Node> numberLine_;
    Weak<Node> spanButton_;
};

}  // namespace vl
