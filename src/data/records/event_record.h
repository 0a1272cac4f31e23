#pragma once

#include "data/records/account_record.h"

namespace vl {

enum class EventStyle { Value = 1, Activity = 2, Goal = 3 };

/// The comparisons that an alert or a goal can wait for.
namespace event_action {
inline constexpr char kRises[] = ">=";
inline constexpr char kFalls[] = "<";
/// For posts only: one that is unusually popular.
inline constexpr char kStandsOut[] = "!!";
}  // namespace event_action

/// A custom alert or a growth goal of a tracked account. The backend keeps and evaluates it.
class EventRecord : public Record<EventRecord> {
public:
    using Record::Record;

    /// Opaque: it goes back to the backend as it came. Absent in a record that was never saved.
    Json id() const { return json_["id"]; }
    QString description() const { return json_["description"].text().value_or(QString()); }
    EventStyle style() const;

    /// The key of the metric that is watched.
    QString metric() const { return json_["this"].text().value_or(metric::kFollowers); }
    QString action() const { return json_["action"].text().value_or(event_action::kRises); }
    std::optional<double> threshold() const { return json_["threshold"].number(); }

    /// The share of the metric to gain or lose within the span: 0.1 is 10 %.
    std::optional<double> threshold_x() const { return json_["threshold_x"].number(); }
    std::optional<double> time_span() const { return json_["time_span"].number(); }
    bool repeat() const { return json_["repeat"].boolean() == true; }

    /// Of an alert: switched on. Of a goal: not yet ended.
    std::optional<bool> enabled() const { return json_["enabled"].boolean(); }

    // Goals only.
    bool monetizable() const { return json_["monetizable"].boolean() == true; }
    std::optional<double> start_time() const { return json_["start_time"].number(); }
    std::optional<double> deadline() const { return json_["deadline"].number(); }
    double initial_val() const { return json_["initial_val"].number().value_or(0); }
    double last_val() const { return json_["last_val"].number().value_or(0); }

    /// When an alert of the history fired.
    std::optional<double> end_time() const { return json_["end_time"].number(); }
};

/// An account's alerts and goals, and the alerts that have fired, each in the backend's order.
class EventLists : public Record<EventLists> {
public:
    using Record::Record;

    bool hasCurrent() const { return json_["current"].isArray(); }
    std::vector<EventRecord> alerts() const;
    std::vector<EventRecord> goals() const;
    std::vector<EventRecord> history() const { return EventRecord::listFrom(json_["history"]); }
};

/// Gives the account the lists of an answer, and the page reader's cached record of it a copy of them.
/// Anything but a table changes nothing.
void storeEventLists(const AccountRecord& account, const Json& lists);

}  // namespace vl
