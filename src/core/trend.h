#pragma once

#include <QPointF>

#include <optional>
#include <span>

namespace vl {

struct Prediction {
    double month3 = 0;
    double month6 = 0;
    double year = 0;
};

/// Fits a straight line through a history (x in unix seconds, newest first) and reads it 90, 180 and 365 days
/// after the newest point. Fewer than four points give nothing.
std::optional<Prediction> trendlinePrediction(std::span<const QPointF> points);

}  // namespace vl
