#pragma once

#include "data/events/event_presets.h"

namespace vl {

/// The window of an alert or the length of a goal. A month counts 30 days.
struct EventSpan {
    int month = 0;
    int week = 0;
    int day = 0;
    /// May hold hours that the parts leave out.
    qint64 totalSeconds = 0;

    static EventSpan of(double seconds);

    /// Such as "5months 2weeks 1day ".
    QString text() const;
};

/// An alert or a goal while it is edited: what the editor shows, what its controls do, and what a save sends.
class EventDraft {
public:
    enum class Mode {
        /// An alert for a value to reach.
        Value,
        /// An alert for a share to gain or lose within a span.
        Percentage,
        /// An alert for something that the account does.
        Activity,
        Goal,
    };

    /// Changes `record`, or begins a new one when it has no id.
    EventDraft(EventKind kind, AccountRecord account, const EventRecord& record = {});

    bool isNew() const { return id_.isAbsent(); }
    Mode mode() const;
    bool offersRepeat() const { return mode() == Mode::Percentage || mode() == Mode::Activity; }

    QString actionName() const;
    QString metricName() const;
    QString repeatName() const { return repeats_ ? "every time" : "the next time"; }
    QString activitySentence() const;
    const QString& numberField() const { return number_; }
    const std::optional<EventSpan>& span() const { return span_; }

    void nextAction();

    /// Until the user touches the number, a value alert takes the new metric's present value.
    void nextMetric();
    void nextRepeat() { repeats_ = !repeats_; }
    void editNumber(const QString& text);
    void setSpan(EventSpan span) { span_ = span; }
    void apply(const EventPreset& preset);

    bool lacksNumber() const;
    bool lacksSpan() const { return span_ && span_->totalSeconds <= 0; }

    /// The fields of `edit_event`; nothing while the number or the span is lacking.
    std::optional<Json> fields() const;

private:
    void open(const EventRecord& record);
    void openPercentage(const EventRecord& record);
    double presentValue() const { return account_.metrics().count(metric_); }
    double targetOf(const EventPreset& preset) const;
    EventStyle style() const;

    EventKind kind_;
    AccountRecord account_;
    Json id_;
    QString action_ = event_action::kRises;
    QString metric_ = metric::kFollowers;
    bool repeats_ = true;
    QString number_;
    bool numberWasTouched_ = false;
    bool numberIsPercentage_ = false;
    std::optional<EventSpan> span_;
    /// The size of the change that fires an activity alert; other kinds have none.
    std::optional<double> fixedDifference_;
    /// Known only once a goal has been filled from a preset.
    std::optional<bool> monetizable_;
};

}  // namespace vl
