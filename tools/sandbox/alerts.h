#pragma once

#include "sandbox/call.h"

namespace vl::sandbox {

/// One user's custom alerts and goals.
class Alerts {
public:
    Alerts(const Accounts& accounts, Person person) : accounts_(accounts), person_(std::move(person)) {}

    /// The alerts that a newly tracked account starts with.
    void addDefaults(const Channel& channel) const;

    /// Fires what has come true since the last look and ends the goals that are over.
    void evaluate() const;

    /// `current` and `history` of one account.
    Json listsOf(const Channel& channel) const;

    /// Creates an alert or a goal from a request's fields, or changes the stored `event`.
    void save(const Channel& channel, const Json& fields, Json event = {}) const;

private:
    double valueAt(const Channel& channel, const Json& event, qint64 time) const;
    bool holdsAt(const Channel& channel, const Json& event, qint64 time) const;
    bool hasHappened(const Channel& channel, const Json& event) const;
    void evaluateGoal(const Channel& channel, const Json& goal) const;
    QString condition(const Json& event) const;
    QString describe(const Channel& channel, const Json& event) const;
    qint64 now() const { return accounts_.world().now(); }

    const Accounts& accounts_;
    Person person_;
};

/// Adds a line to the history of fired alerts.
void addFiredAlert(const Person& person, const Channel& channel, const QString& description, qint64 time);

Json editEvent(Call& call);
Json deleteEvent(Call& call);
Json getEvents(Call& call);

}  // namespace vl::sandbox
