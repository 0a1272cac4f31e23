#pragma once

#include "data/records/event_record.h"
#include "kit/base/card.h"

namespace vl {

/// The base of the two cards that list a tracked account's events beneath a row for adding one.
class EventCard : public Card {
public:
    struct Options {
        double width = cardWidth();
        EventLists events;
        AccountRecord profile;
        bool fromLocal = false;
        /// Asks for the editor: of a listed event, or with an empty record of a new one.
        std::function<void(const EventRecord&)> addCustomAlert;
    };

    /// Draws the events again, without the spinner.
    void update_content();

protected:
    struct Heading {
        QString icon;
        Color iconColor;
        QString text;
    };

    EventCard(const QString& className, Options options);

    /// The panel and its first row. Gives the y at which the events begin.
    double addFrame(double height, const Heading& heading);
    Callback opener(const EventRecord& event) const;
    const Options& options() const { return options_; }

private:
    Options options_;
};

/// The custom alerts, each with its switch.
class card_custom_alert : public EventCard {
public:
    explicit card_custom_alert(Options options);

private:
    void createContent() override;
};

/// The growth goals, each with its progress.
class card_goal : public EventCard {
public:
    explicit card_goal(Options options);

private:
    void createContent() override;
};

}  // namespace vl
