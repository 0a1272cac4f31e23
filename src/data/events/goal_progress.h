#pragma once

#include "data/records/event_record.h"

namespace vl {

/// How a goal stands, and where it is heading.
struct GoalProgress {
    double gained = 0;
    double gainWanted = 0;
    /// At most 1, and below 0 after a move away from the target.
    double done = 0;
    /// The share of the goal's time that is spent.
    double timeFraction = 0;
    /// The metric at the deadline, if it goes on as it has so far.
    double projection = 0;
    bool isOnTrack = false;

    /// Nothing for a record that lacks its target or one of its times.
    static std::optional<GoalProgress> of(const EventRecord& goal, double now);

    /// The share of a progress bar to fill, of which the first tenth is always filled.
    double barFill() const;

    /// Such as "50 of 100 subscribers", "50%" and "trending to 1.1K".
    QString countText(const QString& metricWord) const;
    QString percentText() const;
    QString projectionText() const;
};

/// What the goal counts, in lower case.
QString goalMetricWord(const EventRecord& goal);

/// Such as "SUBSCRIBERS" or "MONETIZABLE: GOAL ENDED".
QString goalTitle(const EventRecord& goal);

}  // namespace vl
