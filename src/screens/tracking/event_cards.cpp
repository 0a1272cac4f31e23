/*
 * Draws the two cards as a button for adding an event with one row per listed event beneath it.
 * Each createContent works out the panel's height from the number of rows, hands it to addFrame,
 * and stacks the rows from the y that addFrame returns. A press on the button or on a row runs the
 * callback from opener, which passes a record to options_.addCustomAlert.
 */
#include "screens/tracking/event_cards.h"

#include "core/setup.h"
#include "core/translator.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/tracking/alert_switch_row.h"
#include "screens/tracking/goal_block.h"

namespace vl {
namespace {

constexpr double kHeaderHeight = 60;
constexpr double kHeaderInset = 5;
constexpr double kIconSide = 39;
constexpr double kAddIconSide = 48;
constexpr double kHeadingGap = 20;
constexpr double kSpinnerRoom = 55;
/// What a card has to spare beyond its rows.
constexpr double kTightSpare = 10;
constexpr double kRoomySpare = 25;
constexpr double kGoalMargin = 25;

}  // namespace

EventCard::EventCard(const QString& className, Options options)
    : Card(className), options_(std::move(options)) {}

// Clearing the flag before the rebuild also gives the spinner's room back to the heading.
void EventCard::update_content() {
    options_.fromLocal = false;
    rebuild();
}

double EventCard::addFrame(double height, const Heading& heading) {
    const auto& background = addBackground({options_.width, height});
    const auto& button = add<QV_BackButton>({.image = appImage("add_icon.png"),
                                             .color = setup().COLOR_GREEN,
                                             .width = options_.width - 2 * kCardPadding,
                                             .height = kHeaderHeight,
                                             .iconSizeSquare = kAddIconSide,
                                             .pointLeft = false,
                                             .iconLeftOriented = false,
                                             .touchDown = false,
                                             .callBack = opener({})})
                             .inside(background, anchor::top, kHeaderInset);
    const auto& icon =
        add<Image>(heading.icon, kIconSide).tinted(heading.iconColor).inside(button, anchor::left);
    // The two icons and the gaps take 39 + 48 + 2 * 20 = 127 of the button's width. The heading
    // gets the rest, less 55 while the spinner shows.
    const double room = button.width() - kIconSide - kAddIconSide - 2 * kHeadingGap;
    addText(heading.text, bold(28), oneLine(room - (options_.fromLocal ? kSpinnerRoom : 0)))
        .rightOf(icon, kHeadingGap);
    if (options_.fromLocal)
        addWaitingSpinner(background);
    return button.bottom() + kHeaderInset;
}

// Captures the record by value, since the lists in createContent are gone by the time a row is
// pressed.
Callback EventCard::opener(const EventRecord& event) const {
    return [this, event] { call(options_.addCustomAlert, event); };
}

// rebuild() is called here and not in EventCard's constructor, where the virtual createContent
// would not yet reach this class.
card_custom_alert::card_custom_alert(Options options) : EventCard("card_custom_alert", std::move(options)) {
    rebuild();
}

void card_custom_alert::createContent() {
    const std::vector<EventRecord> alerts = options().events.alerts();
    // The rows start 5 + 60 + 5 = 70 below the panel's top. Without alerts the height is 60 + 10 =
    // 70, just the button with its insets; otherwise the spare 25 leaves 15 beneath the last row.
    const double height = kHeaderHeight + double(alerts.size()) * AlertSwitchRow::kHeight +
                          (alerts.empty() ? kTightSpare : kRoomySpare);
    double top =
        addFrame(height, {appImage("alert_icon.png"), setup().COLOR_RED, translate("add_custom_alert")});
    for (const EventRecord& alert : alerts) {
        top = add<AlertSwitchRow>({.listName = "card_custom_alert",
                                   .width = options().width - 2 * kCardPadding,
                                   .profile = options().profile,
                                   .event = alert,
                                   .callBack = opener(alert)})
                  .topAt(top)
                  .bottom();
    }
}

card_goal::card_goal(Options options) : EventCard("card_goal", std::move(options)) {
    rebuild();
}

void card_goal::createContent() {
    const std::vector<EventRecord> goals = options().events.goals();
    // One goal gives 60 + 135 + 10 = 205, which is where its block ends. Two give 60 + 270 + 25 =
    // 355, which leaves 15 beneath the second.
    const double height = kHeaderHeight + double(goals.size()) * GoalBlock::kHeight +
                          (goals.size() == 1 ? kTightSpare : kRoomySpare);
    double top = addFrame(height, {iconImage("Nav/Goals.png"), setup().COLOR_GREEN, translate("add_goal")});
    for (const EventRecord& goal : goals)
        top = add<GoalBlock>(goal, options().width - 2 * kGoalMargin, opener(goal)).topAt(top).bottom();
}

}  // namespace vl
