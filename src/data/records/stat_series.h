#pragma once

#include "data/records/metrics.h"

namespace vl {

/// The time ranges over which the backend keeps a tracked account's history.
enum class StatRange { Day, Week, Month, ThreeMonths, Year };

/// The value `y` that a metric had at the unix time `x`.
struct StatPoint {
    double x = 0;
    double y = 0;

    bool operator==(const StatPoint&) const = default;
};

/// The history of a tracked account's metrics over one range.
class StatSeries : public Record<StatSeries> {
public:
    using Record::Record;

    bool has(const QString& key) const { return json_[key].isArray(); }

    /// The metrics that have a list of points, in alphabetical order.
    QStringList keys() const;

    /// Newest first. Entries that are no points are left out.
    std::vector<StatPoint> points(const QString& key) const;

    /// How many points the backend says that each list holds. The lists may be shorter.
    std::optional<int> amt() const;
};

}  // namespace vl
