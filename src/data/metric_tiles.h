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

/// A tile with how far its figure has moved.
struct ChangingTile : MetricTile {
    double change = 0;
};

/// The same tiles for a post that is compared with its earlier self. A count that has a tile at 0 keeps it,
/// so that its fall can be shown.
std::vector<ChangingTile> changingTiles(const Metrics& metrics, const std::optional<Metrics>& earlier,
                                        Network network);

}  // namespace vl
