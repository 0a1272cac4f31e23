#pragma once

#include "data/records/stat_series.h"

namespace vl {

class Random;

/// A count that is read now and then, and that drifts on between the readings at about the last known pace.
class LiveCount {
public:
    static constexpr int kReadingSeconds = 5;
    /// The oldest samples go when there are more.
    static constexpr size_t kMostSamples = 1800;

    LiveCount(double count, double time);

    /// A reading that differs sets the pace from the change since the last such one. A reading that repeats
    /// the last one stops the drift and brings the count back to it.
    void takeReading(double count, double time);

    /// Adds the value that is due to the series, and lets the next one drift by that share of the estimate.
    void advance(double share, double time, Random& random);

    /// Newest first, and never empty.
    const std::vector<StatPoint>& series() const { return series_; }

    /// The change that is expected from one reading to the next.
    double estimate() const { return estimate_; }

private:
    std::vector<StatPoint> series_;
    StatPoint pending_;
    StatPoint lastReading_;
    // Still until the page has been read: a made-up pace would move a small account by much before then.
    double estimate_ = 0;
    /// The pace of the changes between readings that differ, the step from the seed to the first one
    /// included: the pace that the count would keep if a page that stands still did not stop it.
    double seedPace_ = 0;
    bool hasSeed_ = true;
    /// The seed goes at the next advance.
    bool seedDue_ = false;
    bool hasReading_ = false;
};

}  // namespace vl
