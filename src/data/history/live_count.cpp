#include "data/history/live_count.h"

#include "core/times.h"
#include "engine/base/random.h"

namespace vl {
namespace {

constexpr double kSpread = 0.2;
/// Stands in for the time between two readings of the same second.
constexpr double kShortestSpanSeconds = 6;
/// The seed may be as old as the account's record, so it goes once there are this many samples.
constexpr size_t kSamplesThatDropSeed = 3;

double wholeBetween(double one, double other, Random& random) {
    const auto [low, high] = std::minmax({std::trunc(one), std::trunc(other)});
    return low + std::floor(random.unit() * (high - low + 1));
}

}  // namespace

// The last reading starts one lower, so that a first one that confirms the count is still taken.
LiveCount::LiveCount(double count, double time)
    : series_{{time, count}}, pending_{time, count}, lastReading_{time, count - 1} {}

void LiveCount::takeReading(double count, double time) {
    const bool isFirst = !std::exchange(hasReading_, true);
    if (!isFirst && count == lastReading_.y) {
        // The page stands still, so the count does too: a pace that no longer shows is not added for ever.
        estimate_ = 0;
        pending_ = {time, std::max(count, 0.0)};
        return;
    }
    // The seed comes from the account's record, which may be hours old: its distance from the page is no
    // pace, so the first reading counts as the single step that a confirming one would be.
    const double change = isFirst ? 1 : count - lastReading_.y;
    const double seconds = time > lastReading_.x ? time - lastReading_.x : kShortestSpanSeconds;
    const double perMinute = std::floor(change * kMinuteSeconds / seconds);
    estimate_ = perMinute * kReadingSeconds / kMinuteSeconds;
    lastReading_ = {time, count};
    pending_ = {time, std::max(count, 0.0)};
}

void LiveCount::advance(double share, double time, Random& random) {
    if (pending_.y != series_.front().y)
        series_.insert(series_.begin(), pending_);
    const bool dropsSeed = series_.size() == kSamplesThatDropSeed && std::exchange(hasSeed_, false);
    if (dropsSeed || series_.size() > kMostSamples)
        series_.pop_back();

    const double drift = estimate_ * share;
    const double step = wholeBetween(drift * (1 - kSpread), drift * (1 + kSpread), random);
    pending_ = {time, std::max(pending_.y + step, 0.0)};
}

}  // namespace vl
