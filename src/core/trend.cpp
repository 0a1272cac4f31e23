#include "core/trend.h"

#include "core/times.h"

namespace vl {

std::optional<Prediction> trendlinePrediction(std::span<const QPointF> points) {
    constexpr size_t kFewestPoints = 4;
    if (points.size() < kFewestPoints)
        return std::nullopt;

    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (const QPointF& point : points) {
        // The squares of raw unix times are too large for a double to keep their differences.
        const double x = point.x() - points.front().x();
        sumX += x;
        sumY += point.y();
        sumXY += x * point.y();
        sumXX += x * x;
    }
    const double count = double(points.size());
    const double spread = count * sumXX - sumX * sumX;
    const double slope = spread == 0 ? 0 : (count * sumXY - sumX * sumY) / spread;
    const double intercept = (sumY - slope * sumX) / count;
    const auto after = [&](double seconds) { return slope * seconds + intercept; };
    return Prediction{after(3 * kMonthSeconds), after(6 * kMonthSeconds), after(kYearSeconds)};
}

}  // namespace vl
