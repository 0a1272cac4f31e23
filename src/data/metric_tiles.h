#pragma once

#include "core/edition.h"
#include "data/records/metrics.h"

namespace vl {

/// One figure of a post, ready to be shown.
struct MetricTile {
    /// The metric's key with a capital, such as "Views" or "Organic_likes".
    QString title;
    QString subtitle;
    /// A file name in the icon pack.
    QString icon;

    bool operator==(const MetricTile&) const = default;
};

/// The tiles for a post's metrics, by the rules of the present edition or of another: views, plays, likes,
/// dislikes and comments first, then any others in alphabetical order.
std::vector<MetricTile> configureMetricsForPlatform(const Metrics& metrics);
std::vector<MetricTile> configureMetricsForPlatform(const Metrics& metrics, Network network);

}  // namespace vl
