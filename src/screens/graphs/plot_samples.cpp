/*
 * Turns a history into positions on a plot and finds the sample nearest to a finger. Time runs
 * evenly from left to right, and the values are stretched so that the highest touches the top and
 * the lowest the bottom.
 */
#include "screens/graphs/plot_samples.h"

#include "core/numbers.h"
#include "core/times.h"

namespace vl {
namespace {

// A history without extent gets 0: equal values lie along the top edge, and a single moment at the
// left one.
double shareOf(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}

}  // namespace

std::vector<PlotSample> plotSamples(std::span<const StatPoint> points, QSizeF plot, double now) {
    if (points.empty())
        return {};
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &StatPoint::y);
    const double newest = points.front().x;
    const double oldest = points.back().x;
    // A newest point 150 seconds old moves all times by 120, which leaves it 30 seconds short of
    // now.
    const double shift = int_div(now - newest, kMinuteSeconds) * kMinuteSeconds;

    std::vector<PlotSample> samples;
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        // A point that is out of order must not lead the line off the plot.
        const double across = clamp(shareOf(point->x - oldest, newest - oldest), 0, 1);
        const double down = shareOf(highest.y - point->y, highest.y - lowest.y);
        samples.push_back({{plot.width() * across, plot.height() * down}, point->x + shift, point->y});
    }
    return samples;
}

size_t nearestSample(std::span<const PlotSample> samples, double x) {
    const auto distance = [x](const PlotSample& sample) { return std::abs(sample.position.x() - x); };
    return std::ranges::min_element(samples, {}, distance) - samples.begin();
}

}  // namespace vl
