#pragma once

#include <QPointF>
#include <QSizeF>

#include <array>

#include "data/records/promotion_record.h"

namespace vl {

inline constexpr int kMiniGraphBars = 24;
inline constexpr double kLowestBar = 0.2;

/// Oldest first, each from `kLowestBar` to 1.
using BarSizes = std::array<double, kMiniGraphBars>;

/// Each bar stands for the mean of an equal run of points; the oldest points are left over. With fewer points
/// than bars, all bars are at their lowest.
BarSizes miniGraphBars(const std::vector<StatPoint>& newestFirst);

/// The points of a line, oldest first, that spans a box around the origin. Fewer than two give none.
std::vector<QPointF> trendLine(const std::vector<StatPoint>& newestFirst, QSizeF box);

/// A metric that the mini graphs can show.
struct GraphMetric {
    QString key;
    QString label;
    /// In the icon pack.
    QString icon;
};

/// Those of which the history has a series.
std::vector<GraphMetric> graphMetricsIn(const StatSeries& history);
QString graphTitle(const QString& key);

/// The key of the metric that all mini graphs show. If the user has none, the followers become it.
QString selectedGraphMetric();

/// The account's counts, after its derived figures have joined them for good. No counts stay none.
Metrics mergedMetrics(const PromotionRecord& promotion);

/// Such as "3 weeks"; empty when the record does not say when tracking began.
QString trackingAgeText(const PromotionRecord& promotion);

/// What today's change counts in this edition, as a sentence.
QString changeExplanation(double change);

}  // namespace vl
