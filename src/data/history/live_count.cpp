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

/// A drift of that size, spread as the counter's is, moves the count at all. Draws only when it cannot tell.
bool moves(double drift, Random& random) {
    const auto [low, high] =
        std::minmax({std::trunc(drift * (1 - kSpread)), std::trunc(drift * (1 + kSpread))});
    if (low > 0 || high < 0)
        return true;
    return low != high && wholeBetween(low, high, random) != 0;
}

/// The change over one reading period, at the pace of a change over so many seconds.
double paceOf(double change, double seconds) {
    const double perMinute = std::floor(change * kMinuteSeconds / seconds);
    return perMinute * LiveCount::kReadingSeconds / kMinuteSeconds;
}

}  // namespace

// Until the page is read, the seed stands for the last reading: the first one's distance from it is the
// seed's pace.
LiveCount::LiveCount(double count, double time)
    : series_{{time, count}}, pending_{time, count}, lastReading_{time, count} {}

void LiveCount::takeReading(double count, double time) {
    const bool isFirst = !std::exchange(hasReading_, true);
    const double seconds = time > lastReading_.x ? time - lastReading_.x : kShortestSpanSeconds;
    if (count != lastReading_.y)
        seedPace_ = paceOf(count - lastReading_.y, seconds);
    if (!isFirst && count == lastReading_.y) {
        // The page stands still, so the count does too: a pace that no longer shows is not added for ever.
        estimate_ = 0;
        pending_ = {time, std::max(count, 0.0)};
        return;
    }
    // The seed comes from the account's record, which may be hours old: its distance from the page is no
    // pace, so the first reading counts as the single step that a confirming one would be.
    estimate_ = paceOf(isFirst ? 1 : count - lastReading_.y, seconds);
    lastReading_ = {time, count};
    pending_ = {time, std::max(count, 0.0)};
}

void LiveCount::advance(double share, double time, Random& random) {
    if (pending_.y != series_.front().y)
        series_.insert(series_.begin(), pending_);
    const bool seedGoes = series_.size() == kSamplesThatDropSeed || seedDue_;
    if ((seedGoes && std::exchange(hasSeed_, false)) || series_.size() > kMostSamples)
        series_.pop_back();

    const double drift = estimate_ * share;
    const double step = wholeBetween(drift * (1 - kSpread), drift * (1 + kSpread), random);
    pending_ = {time, std::max(pending_.y + step, 0.0)};
    // The counter keeps to a page that stands still, but a seed that the page has left behind would have
    // been overtaken by now had the counter drifted at the pace of that gap: it goes at the same moment, so
    // that the change since it is not shown for as long as the page stands still.
    if (hasSeed_ && series_.size() == 2 && !seedDue_)
        seedDue_ = moves(seedPace_ * share, random);
}

}  // namespace vl
