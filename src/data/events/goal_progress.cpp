/*
 * Works out how far a goal has come and where it is heading, and puts that into words.
 * GoalProgress::of does the arithmetic for the moment passed as `now`; the bar and text methods
 * read the stored fields alone, so a new GoalProgress is needed once time passes or the record
 * changes.
 */
#include "data/events/goal_progress.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/times.h"

namespace vl {
namespace {

constexpr double kLeastBarFill = 0.1;

QString wholeText(double number) {
    return QString::number(toWhole(number));
}

}  // namespace

std::optional<GoalProgress> GoalProgress::of(const EventRecord& goal, double now) {
    if (!goal.start_time() || !goal.deadline() || !goal.time_span() || !goal.threshold())
        return std::nullopt;
    // Serves the time fraction alone, which is 1 when this is not positive or the deadline has
    // passed.
    const double total = *goal.deadline() - *goal.start_time();
    // Past the deadline this is 0, so the projection becomes the last value itself.
    const double left = std::max(*goal.deadline() - now, 0.0);
    // A rate taken from the first few minutes would project wildly.
    const double elapsed = std::max<double>(*goal.time_span() - left, kHourSeconds);
    // A target of 0 counts as 1 in every figure below.
    const double target = goal.threshold() == 0 ? 1 : *goal.threshold();
    const double gained = goal.last_val() - goal.initial_val();
    // A goal that went from 100 to 150 in the first 5 days of 10 projects to 150 + 50 * 5 / 5 =
    // 200. A projection that equals the target is on track for a rising goal, but not for a
    // falling one.
    const double projection = goal.last_val() + gained * left / elapsed;
    // A goal to drop below its target is on track, and green, when the projection falls short of it.
    return GoalProgress{.gained = gained,
                        .gainWanted = target - goal.initial_val(),
                        .done = normalize(goal.last_val(), target, goal.initial_val()),
                        .timeFraction = total > 0 && left > 0 ? std::min(elapsed / total, 1.0) : 1,
                        .projection = projection,
                        .isOnTrack = (projection < target) == (goal.action() == event_action::kFalls)};
}

double GoalProgress::barFill() const {
    return lerp(kLeastBarFill, 1, done);
}

QString GoalProgress::countText(const QString& metricWord) const {
    return wholeText(gained) + " of " + wholeText(gainWanted) + ' ' + metricWord;
}

QString GoalProgress::percentText() const {
    return wholeText(round_decimal(done * 100)) + '%';
}

QString GoalProgress::projectionText() const {
    return "trending to " + pretty_number(round_decimal(projection, 1));
}

QString goalMetricWord(const EventRecord& goal) {
    // Followers alone take the edition's word; another metric is shown by its key.
    return goal.metric() == metric::kFollowers ? setup().FOLLOWERS.toLower() : goal.metric();
}

QString goalTitle(const EventRecord& goal) {
    const QString title = goal.monetizable() ? "MONETIZABLE" : goalMetricWord(goal).toUpper();
    return goal.enabled() == false ? title + ": GOAL ENDED" : title;
}

}  // namespace vl
