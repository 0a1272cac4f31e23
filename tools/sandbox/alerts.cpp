/*
 * Keeps a person's alerts on channels: creates and edits them from form fields, checks them
 * against the world, and answers requests with the resulting lists. An alert is a Json entry in
 * the person's "events", changed in place, and what it reports goes to the separate "fired" list.
 * Value and activity alerts compare the present with the time in "last_check", so every path that
 * saves, switches or fires one must move that time. Goals instead run from "start_time" to
 * "deadline" and are closed once.
 */
#include "sandbox/alerts.h"

#include "core/numbers.h"
#include "sandbox/markup.h"

namespace vl::sandbox {
namespace {

// The styles are doubles because they are compared with numbers read from Json. checkForm tests
// them as a range, so the value style must stay the lowest and the goal style the highest.
constexpr double kValueStyle = 1;
constexpr double kActivityStyle = 2;
constexpr double kGoalStyle = 3;
constexpr double kLongestSpan = 100 * 365 * kDay;

// A missing or non-numeric member reads as 0, so code that must tell the two apart has to ask the
// Json itself.
double number(const Json& event, const char* key) {
    return event[key].asNumber().value_or(0);
}

qint64 seconds(const Json& event, const char* key) {
    return toWhole(number(event, key));
}

// Any other action, "!!" or a missing one included, counts as looking for a rise.
bool looksForFall(const Json& event) {
    return event["action"].text() == "<";
}

QString spanText(qint64 span) {
    const auto counted = [](qint64 count, const QString& unit) {
        return count == 1 ? "one " + unit : QString::number(count) + ' ' + unit + 's';
    };
    // Divisions drop the remainder: 36 hours read "one day", and less than an hour reads "0
    // hours". Weeks are used only when they come out even, so 14 days are "2 weeks" but 10 days
    // stay "10 days".
    if (span < kDay)
        return counted(span / kHour, "hour");
    return span % (7 * kDay) == 0 ? counted(span / (7 * kDay), "week") : counted(span / kDay, "day");
}

/// The next round figure: 900 for 870, 5,000,000 for 4,100,000.
double nextMilestone(double count) {
    // The step is the count's own power of ten, at least 10, which also keeps zero out of the
    // logarithm. The result is strictly above the count: 900 leads to 1,000, and 3 leads to 10.
    const double step = std::pow(10, std::floor(std::log10(std::max(10.0, count))));
    return (std::floor(count / step) + 1) * step;
}

// Works on its own copy of the entries, as the stored list must keep its order for later appends.
Json newestFirst(Json::Items entries) {
    std::ranges::reverse(entries);
    return Json::array(std::move(entries));
}

std::pair<Json, const Channel*> storedEvent(const Call& call) {
    for (const Json& event : call.person.state()["events"].items()) {
        // Asks the world directly, because Accounts::find hides terminated accounts outside
        // YouTube and their alerts could then be neither edited nor deleted.
        const Channel* channel = call.world.find(event["account"].text().value_or(""));
        if (channel && event["id"].asText() == call.request.text("event_id"))
            return {event, channel};
    }
    throw Refusal{404, "Event not found."};
}

void checkForm(const Json& fields) {
    const double style = number(fields, "style");
    const double span = number(fields, "time_span");
    // Tests only that a threshold is given, so 0 passes.
    const bool isWhole = fields["this"].text() && fields["action"].text() && fields["threshold"].asNumber();
    // A goal also needs a span above 0, or its deadline would coincide with its start.
    if (!isWhole || style < kValueStyle || style > kGoalStyle || span < 0 || span > kLongestSpan ||
        (style == kGoalStyle && span == 0))
        throw Refusal{400, "The event is incomplete."};
}

}  // namespace

void Alerts::addDefaults(const Channel& channel) const {
    const auto add = [&](double style, const char* metric, const char* action, const Json& more) {
        const auto fields = Json::object(
            {{"style", style}, {"this", metric}, {"action", action}, {"threshold", 1}, {"repeat", true}});
        // Merged last, so that the extra fields override the common threshold and repetition.
        fields.merge(more);
        save(channel, fields);
    };
    add(kActivityStyle, "posts", ">=", {});
    add(kActivityStyle, "posts", "!!", {});
    if (channel.spec().hidesFollowers)
        return;
    // Fires once only, since a milestone is passed for good: 870 followers get an alert at 900.
    add(kValueStyle, "followers",
        ">=", Json::object({{"threshold", nextMilestone(channel.followers(now()))}, {"repeat", false}}));
    // The threshold of 0 plays no part here, because holdsAt derives the target from
    // "threshold_x": a growth of 10% within a week.
    add(kValueStyle, "followers",
        ">=", Json::object({{"threshold", 0}, {"threshold_x", 0.1}, {"time_span", 7 * kDay}}));
}

void Alerts::save(const Channel& channel, const Json& fields, Json event) const {
    if (event.isAbsent()) {
        event = Json::object({{"id", person_.takeId()},
                              {"account", channel.spec().handle},
                              {"scrape_id", accounts_.username(channel)},
                              {"sub_key", "metrics"},
                              {"enabled", true},
                              {"start_time", now()}});
        // Appended before it is filled in; the stored entry and this handle share their content,
        // so the changes below reach the list.
        person_.list("events").append(event);
    }
    // Must be decided before the loop overwrites "this". A new event has no metric yet and so
    // always counts anew.
    const bool countsAnew = event["this"] != fields["this"];
    for (const char* key : {"style", "this", "action", "threshold", "threshold_x", "time_span", "repeat"})
        event.set(key, fields[key]);
    if (fields.contains("monetizable"))
        event.set("monetizable", fields["monetizable"]);
    if (number(event, "style") == kGoalStyle) {
        // The starting value belongs to the metric at the start time, so changing only the
        // threshold or the span leaves it alone.
        if (countsAnew)
            event.set("initial_val", valueAt(channel, event, seconds(event, "start_time")));
        event.set("deadline", seconds(event, "start_time") + seconds(event, "time_span"));
    }
    // Only what happens from now on may set off the alert.
    event.set("last_check", now());
    // Comes last because the text is made from the fields set above.
    event.set("description", describe(channel, event));
}

/// What the alert waits for, to follow the account's name.
QString Alerts::condition(const Json& event) const {
    const QString metric = event["this"].text().value_or("");
    const QString word = accounts_.wordFor(metric);
    const bool falls = looksForFall(event);
    if (number(event, "style") == kActivityStyle) {
        if (metric == "following")
            return falls ? "unfollows someone" : "follows someone new";
        if (metric != "posts")
            return (falls ? "loses " : "gains ") + word;
        // Cuts the plural "s": "videos" becomes "video".
        return (event["action"].text() == "!!" ? "has an unusually popular " : "shares a new ") +
               word.chopped(1);
    }
    // A share of 0.1 over 7 days reads "gains 10% subscribers within one week" on YouTube.
    if (event.contains("threshold_x")) {
        return (falls ? "loses " : "gains ") + numberText(100 * number(event, "threshold_x")) + "% " + word +
               " within " + spanText(seconds(event, "time_span"));
    }
    return (falls ? "drops below " : "reaches ") + pretty_comma(number(event, "threshold")) + ' ' + word;
}

QString Alerts::describe(const Channel& channel, const Json& event) const {
    // A goal's text leaves out the account, because evaluateGoal puts the title in front of it.
    if (number(event, "style") == kGoalStyle) {
        return (looksForFall(event) ? "Drop below " : "Reach ") + pretty_comma(number(event, "threshold")) +
               ' ' + accounts_.wordFor(event["this"].text().value_or("")) + " in " +
               spanText(seconds(event, "time_span"));
    }
    return (event["repeat"].isTruthy() ? "Every time " : "The next time ") + channel.shortTitle() + ' ' +
           condition(event);
}

double Alerts::valueAt(const Channel& channel, const Json& event, qint64 time) const {
    return accounts_.metric(channel, event["this"].text().value_or(""), time);
}

bool Alerts::holdsAt(const Channel& channel, const Json& event, qint64 time) const {
    double target = number(event, "threshold");
    // The target is relative to the value one span earlier. With 1,000 followers a week ago and a
    // share of 0.1, a rise needs 1,100 and a fall needs less than 900.
    if (event.contains("threshold_x") && number(event, "style") == kValueStyle) {
        const double share =
            looksForFall(event) ? -number(event, "threshold_x") : number(event, "threshold_x");
        target = valueAt(channel, event, time - seconds(event, "time_span")) * (1 + share);
    }
    // Reaching the target exactly satisfies a rise but not a fall, which has to go below it.
    return (valueAt(channel, event, time) < target) == looksForFall(event);
}

bool Alerts::hasHappened(const Channel& channel, const Json& event) const {
    const qint64 checked = seconds(event, "last_check");
    // Only the crossing counts: the condition must hold now and not at the last check. A repeating
    // alert therefore stays silent while the value remains beyond its target.
    if (number(event, "style") != kActivityStyle)
        return holdsAt(channel, event, now()) && !holdsAt(channel, event, checked);

    const double change = valueAt(channel, event, now()) - valueAt(channel, event, checked);
    // A fall is measured as a positive change. At least 1 is required, so a threshold of 0 does
    // not fire when nothing has moved.
    if ((looksForFall(event) ? -change : change) < std::max(1.0, number(event, "threshold")))
        return false;
    if (event["action"].text() != "!!")
        return true;
    // New posts alone are not enough for "!!": the top video itself must have appeared since the
    // last check.
    const std::vector<Video> best = channel.topVideos(now(), 1, 8);
    return !best.empty() && best.front().published > checked;
}

void Alerts::evaluateGoal(const Channel& channel, const Json& goal) const {
    // A check that comes days after the deadline still judges the value at the deadline, not
    // today's.
    const qint64 time = std::min(now(), seconds(goal, "deadline"));
    const bool isReached = holdsAt(channel, goal, time);
    // An unreached goal stays open until its deadline; at the deadline it counts as missed.
    if (!isReached && time < seconds(goal, "deadline"))
        return;
    // Disabling keeps the goal from being reported again, and "last_val" then stays frozen, since
    // listsOf refreshes it for enabled goals only.
    goal.set("enabled", false);
    goal.set("last_val", valueAt(channel, goal, time));
    const QString outcome = isReached ? " met a goal: " : " missed a goal: ";
    addFiredAlert(person_, channel, channel.shortTitle() + outcome + describe(channel, goal), now());
}

void Alerts::evaluate() const {
    for (const Json& event : person_.state()["events"].items()) {
        const Channel* channel = accounts_.find(event["account"].text().value_or(""));
        if (!channel || !event["enabled"].isTruthy())
            continue;
        if (number(event, "style") == kGoalStyle) {
            evaluateGoal(*channel, event);
        } else if (hasHappened(*channel, event)) {
            addFiredAlert(person_, *channel, channel->shortTitle() + ' ' + condition(event), now());
            // A one-time alert is switched off here but stays in the list, where editEvent can
            // enable it again.
            event.set("enabled", event["repeat"].isTruthy());
            event.set("last_check", now());
        } else if (now() - seconds(event, "last_check") > kDay) {
            // Without a firing the comparison point still moves on after a day, so changes add up
            // over about one day only: with a threshold of 5, gains of 3 on two successive days
            // may never fire.
            event.set("last_check", now());
        }
    }
}

void addFiredAlert(const Person& person, const Channel& channel, const QString& description, qint64 time) {
    // Holds a finished text and no event id, so the history survives when its alert is edited or
    // deleted.
    person.list("fired").append(
        Json::object({{"account", channel.spec().handle}, {"description", description}, {"end_time", time}}));
}

Json Alerts::listsOf(const Channel& channel) const {
    const auto current = Json::array();
    for (const Json& stored : person_.entriesOf("events", channel.spec().handle)) {
        // Cloned so that the current value of a running goal appears in the answer without being
        // stored.
        const Json event = stored.clone();
        if (number(event, "style") == kGoalStyle && event["enabled"].isTruthy())
            event.set("last_val", valueAt(channel, event, now()));
        current.append(event);
    }
    return Json::object(
        {{"current", current}, {"history", newestFirst(person_.entriesOf("fired", channel.spec().handle))}});
}

Json editEvent(Call& call) {
    const Json& fields = call.request.fields;
    const Alerts alerts(call.accounts, call.person);
    // Without an id the event stays absent, which makes save create a new one for the account of
    // the request.
    const auto [event, channel] =
        fields.contains("event_id") ? storedEvent(call) : std::pair(Json(), &call.account());
    if (!event.isAbsent() && fields["enabled"].boolean()) {
        event.set("enabled", fields["enabled"]);
        // Restarting the comparison here keeps changes from the time the alert was off from firing
        // it.
        event.set("last_check", call.now());
    } else {
        checkForm(fields);
        alerts.save(*channel, fields, event);
    }
    return alerts.listsOf(*channel);
}

Json deleteEvent(Call& call) {
    // Looked up first, both to refuse an unknown id and because the answer needs the channel after
    // the event is gone.
    const auto [event, channel] = storedEvent(call);
    call.person.removeWhere("events", "id", event["id"]);
    return Alerts(call.accounts, call.person).listsOf(*channel);
}

Json getEvents(Call& call) {
    // Covers all accounts of the person, where listsOf keeps to one.
    return nest("history", newestFirst(call.person.state()["fired"].items()));
}

}  // namespace vl::sandbox
