/*
 * Holds an alert or goal while it is being edited and turns it into the fields that saveEvent
 * sends. A draft starts from a stored record or from the account's present value, and can then be
 * filled from a preset or changed step by step. Whether `span_` and `fixedDifference_` are set
 * decides the mode, which in turn decides how the number is read. So these two have to be settled
 * before the mode is asked for.
 */
#include "data/events/event_draft.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/times.h"
#include "core/translator.h"
#include "engine/base/log.h"

namespace vl {
namespace {

// New goals start with this span; new alerts start with none and so in value mode.
constexpr qint64 kNewGoalSeconds = 4 * kWeekSeconds;

/// Besides the followers, an edition offers one more metric.
struct MetricChoice {
    const char* key;
    const char* name;
};

// nextMetric switches between this and the followers, and metricName takes its label from here.
MetricChoice secondMetric() {
    return setup().isYoutube() ? MetricChoice{metric::kViews, "Channel Views"}
                               : MetricChoice{metric::kFollowing, "following"};
}

// A count of 0 gives an empty text, so that unit vanishes from the span. Otherwise the text ends
// in a space, which lets text() simply join the parts.
QString counted(int count, const QString& unit) {
    return count > 0 ? QString::number(count) + unit + (count == 1 ? " " : "s ") : QString();
}

/// Rounds up, but not for the trace by which 30 x 0.1 exceeds 3.
double wholeGain(double value, double share) {
    // A gain of 10 percent on 25 is 2.5 and becomes 3.
    return std::ceil(round_decimal(value * share, 6));
}

}  // namespace

// Splits from the largest unit down: a month and eight days give month 1, week 1 and day 1.
// Negative input counts as 0. Only the month count is capped, to the range of a short;
// `totalSeconds` keeps the full length, including hours that no unit shows.
EventSpan EventSpan::of(double seconds) {
    const qint64 total = std::max<qint64>(toWhole(seconds), 0);
    const qint64 rest = total % kMonthSeconds;
    return {.month = int(std::min<qint64>(total / kMonthSeconds, std::numeric_limits<short>::max())),
            .week = int(rest / kWeekSeconds),
            .day = int(rest % kWeekSeconds / kDaySeconds),
            .totalSeconds = total};
}

QString EventSpan::text() const {
    return counted(month, "month") + counted(week, "week") + counted(day, "day");
}

EventDraft::EventDraft(EventKind kind, AccountRecord account, const EventRecord& record)
    : kind_(kind), account_(std::move(account)), id_(record.id()), number_(numberText(presentValue())) {
    if (!isNew())
        open(record);
    else if (kind_ == EventKind::Goal)
        span_ = EventSpan::of(kNewGoalSeconds);
}

// Takes over the record's values, first reading the threshold as a plain number. The span must be
// set before mode() is asked below, as an alert with a span and no fixed difference is what makes
// a percentage.
void EventDraft::open(const EventRecord& record) {
    action_ = record.action();
    metric_ = record.metric();
    repeats_ = record.repeat();
    number_ = numberText(record.threshold().value_or(0));
    if (const auto seconds = record.time_span())
        span_ = EventSpan::of(*seconds);

    if (kind_ == EventKind::Alert && record.style() == EventStyle::Activity)
        fixedDifference_ = record.threshold().value_or(0);
    else if (mode() == Mode::Percentage)
        openPercentage(record);
}

// Shows a stored share of 0.25 as 25. A record with only an amount of 50 on a present value of 200
// gets the share 0.25 as well. If no share can be worked out, because the amount is not positive
// or the present value is 0, the number becomes the target instead: present value plus amount.
void EventDraft::openPercentage(const EventRecord& record) {
    const double amount = record.threshold().value_or(0);
    auto share = record.threshold_x();
    // Older records hold the gain as an amount.
    if (!share && amount > 0 && presentValue() != 0) {
        logWarning("Old style conversion");
        share = round_decimal(amount / presentValue(), 2);
    }
    numberIsPercentage_ = share.has_value();
    number_ = numberText(share ? *share * 100 : presentValue() + amount);
}

// The order matters: a goal stays a goal even with a span, and a fixed difference outranks the
// span of an alert.
EventDraft::Mode EventDraft::mode() const {
    if (kind_ == EventKind::Goal)
        return Mode::Goal;
    if (fixedDifference_)
        return Mode::Activity;
    return span_ ? Mode::Percentage : Mode::Value;
}

// Percentage mode has no style of its own and is sent as Value; `threshold_x` is what sets it
// apart.
EventStyle EventDraft::style() const {
    if (kind_ == EventKind::Goal)
        return EventStyle::Goal;
    return fixedDifference_ ? EventStyle::Activity : EventStyle::Value;
}

QString EventDraft::actionName() const {
    const bool rises = action_ == event_action::kRises;
    // An action that is neither a rise nor a fall is shown by its raw name.
    if (!rises && action_ != event_action::kFalls)
        return action_;
    if (kind_ == EventKind::Goal)
        return translate(rises ? "reach" : "drop_below");
    if (numberIsPercentage_)
        return translate(rises ? "gains" : "loses");
    return translate(rises ? "reaches" : "drops_below");
}

QString EventDraft::metricName() const {
    if (metric_ == metric::kFollowers)
        return setup().FOLLOWERS;
    return metric_ == secondMetric().key ? secondMetric().name : metric_;
}

// Only posts and following have wordings of their own; another metric's key is put into the last
// sentence as it is.
QString EventDraft::activitySentence() const {
    if (metric_ == metric::kPosts)
        return action_ == event_action::kStandsOut ? "this account posts an unusually popular post"
                                                   : "this account posts";
    if (metric_ == metric::kFollowing)
        return action_ == event_action::kFalls ? "this account unfollows someone"
                                               : "this account starts following someone";
    return "this gains a " + metric_;
}

void EventDraft::nextAction() {
    // An action that is neither of the two becomes a rise.
    action_ = action_ == event_action::kRises ? event_action::kFalls : event_action::kRises;
}

void EventDraft::nextMetric() {
    metric_ = metric_ == metric::kFollowers ? secondMetric().key : metric::kFollowers;
    // Follows the new metric's present value only while the user has typed nothing and no span is
    // set, as a typed number must not be lost.
    if (!numberWasTouched_ && !span_)
        number_ = numberText(presentValue());
}

void EventDraft::editNumber(const QString& text) {
    number_ = text;
    numberWasTouched_ = true;
}

// Replaces the draft's metric, action, span and number. Span and fixed difference are cleared
// first, so nothing from an earlier preset lingers to influence the mode.
void EventDraft::apply(const EventPreset& preset) {
    metric_ = preset.key;
    action_ = preset.action;
    repeats_ = true;
    span_.reset();
    // An empty optional compares less than 0, so this test also guards the dereference below.
    if (preset.time > 0)
        span_ = EventSpan::of(*preset.time * kHourSeconds);

    fixedDifference_.reset();
    if (kind_ == EventKind::Goal)
        monetizable_ = preset.monetizable;
    else if (preset.style == EventStyle::Activity)
        fixedDifference_ = std::abs(preset.diffAmount.value_or(0));

    // A goal never takes the percentage as its number: with a present value of 200, a preset of
    // 0.1 shows 10 for an alert with a span but 220 for a goal.
    numberIsPercentage_ = mode() == Mode::Percentage && preset.percent;
    number_ = numberText(numberIsPercentage_ ? *preset.percent * 100 : targetOf(preset));
}

// The first figure present wins: percent, then amount, then difference. Percent and difference are
// added to the present value, while an amount is the target itself. With none of them the target
// is the present value.
double EventDraft::targetOf(const EventPreset& preset) const {
    if (preset.percent)
        return presentValue() + wholeGain(presentValue(), *preset.percent);
    if (preset.amount)
        return *preset.amount;
    if (!preset.diffAmount)
        logWarning("None set");
    return presentValue() + preset.diffAmount.value_or(0);
}

bool EventDraft::lacksNumber() const {
    return !fixedDifference_ && !parseNumber(number_);
}

// Gives nothing while the number or the span is missing, so a caller must check before it sends.
std::optional<Json> EventDraft::fields() const {
    if (lacksNumber() || lacksSpan())
        return std::nullopt;
    // lacksNumber() was false, so one of the two dereferences has a value.
    const double number = fixedDifference_ ? *fixedDifference_ : *parseNumber(number_);
    const Json fields = Json::object({{"event_id", id_},
                                      {"edit", !isNew()},
                                      {"username", account_.username()},
                                      {"sub_key", "metrics"},
                                      {"this", metric_},
                                      {"action", action_},
                                      {"threshold", numberIsPercentage_ ? 0 : number},
                                      {"monetizable", monetizable_},
                                      {"style", int(style())}});
    // An entry of 25 goes out as a threshold of 0 and a share of 0.25. The share keeps two
    // decimals, so 12.3 percent is sent as 0.12.
    if (numberIsPercentage_)
        fields.set("threshold_x", round_decimal(number / 100, 2));
    if (span_)
        fields.set("time_span", span_->totalSeconds);
    // Goals carry no `repeat` at all. For alerts it is sent even when false, and a stored wish to
    // repeat counts only where repeating is offered.
    if (kind_ == EventKind::Goal)
        fields.set("is_goal", true);
    else
        fields.set("repeat", offersRepeat() && repeats_);
    return fields;
}

}  // namespace vl
