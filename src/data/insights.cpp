/*
 * Derives the figures that describe an account: gains since an older snapshot, the change and
 * forecast of a tracked history, the scale and bars of a post's value, the organic share of likes
 * and the commonest genre. DayChanges settles on its old values once, when it is built, and
 * compares the account's counts and posts with them. Among the free functions, predict chooses its
 * history by trackingAge, and valueBars measures against valueScale.
 */
#include "data/insights.h"

#include "core/numbers.h"
#include "data/records/history_entry.h"

namespace vl {
namespace {

/// A bar is never shorter than this share of its track, so that its label has room.
constexpr double kShortestBar = 0.25;
/// A scale that would begin at no more than this begins at 0.
constexpr double kNegligibleLow = 100;

double scaleStep(double max) {
    // The first list wants a step above the maximum, the second accepts an equal one: 120 gives
    // 500, 9000 gives 10,000, and so does 10,000 itself.
    for (const double step : {5, 10, 50, 100, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}) {
        if (step > max)
            return step;
    }
    for (const double step : {1e4, 1e5, 1e6, 1e7, 1e8}) {
        if (step >= max)
            return step;
    }
    return 1e9;
}

StatRange rangeFor(const SimpleTime& age) {
    // Matching the start of the unit covers singular and plural alike.
    if (age.unit.startsWith("month"))
        return age.value >= 3 ? StatRange::ThreeMonths : StatRange::Month;
    return age.unit.startsWith("week") ? StatRange::Week : StatRange::Day;
}

}  // namespace

DayChanges::DayChanges(AccountRecord account) : account_(std::move(account)) {
    const AccountSnapshot own = account_.old().value_or(AccountSnapshot());
    const HistoryEntry visit = findInHistory(account_.username()).value_or(HistoryEntry());
    // The account's own snapshot comes first and the history entry stands in. Counts and posts
    // choose separately, so a snapshot with metrics but no posts still takes its old posts from
    // the entry.
    oldCounts_ = own.metrics().value_or(visit.old_metrics());
    // Captures copies, since the function outlives these local variables.
    oldPost_ = [own, visit](const QString& id) {
        return own.hasPosts() ? own.postMetrics(id) : visit.oldPostMetrics(id);
    };
}

double DayChanges::ofCount(const QString& key) const {
    const auto old = oldCounts_.get(key);
    // Without an old count the gain is 0, not the whole present count.
    return old ? account_.metrics().count(key) - *old : 0;
}

double DayChanges::ofPosts(const QString& key) const {
    double gain = 0;
    for (const PostRecord& post : account_.posts()) {
        const auto now = post.metrics().get(key);
        const auto old = oldPost_(post.id()).value_or(Metrics()).get(key);
        // A post that is missing from the old values adds nothing, so its whole count does not
        // pass for a gain.
        if (now && old)
            gain += *now - *old;
    }
    return gain;
}

double changeOver(const StatSeries& series, const QString& key) {
    const std::vector<StatPoint> points = series.points(key);
    // Newest minus oldest, as the points run newest first.
    return points.empty() ? 0 : points.front().y - points.back().y;
}

SimpleTime trackingAge(const PromotionRecord& promotion) {
    const auto start = promotion.created_time();
    return start ? simpleTime(*start) : simpleSpan(0);
}

std::optional<Prediction> predict(const PromotionRecord& promotion, const QString& key) {
    std::vector<QPointF> history;
    // Unlike a graph, the line takes a point without a value for 0.
    for (const Json& point : promotion.stats(rangeFor(trackingAge(promotion))).json()[key].items()) {
        // A point without a time has no place on the line and is left out.
        if (const auto time = point["x"].number())
            history.emplace_back(*time, point["y"].number().value_or(0));
    }
    return trendlinePrediction(history);
}

PostValue valueScale(PostValue value) {
    // A fixed scale for tiny values, which also keeps valueBars from dividing a range of zero.
    if (value.max < 1)
        return {0, 1};
    // A maximum of 1,230 takes the step 2,000. The remainder is then the whole 1,230, and the
    // scale runs from 0 to 2,000.
    const double step = scaleStep(value.max);
    const double remainder = std::fmod(value.max, step);
    const double low = value.min - remainder - step;
    return {low <= kNegligibleLow ? 0 : low, value.max - remainder + step};
}

PostValue valueBars(PostValue value) {
    const PostValue scale = valueScale(value);
    const auto length = [&](double amount) {
        return kShortestBar + (1 - kShortestBar) * normalize(amount, scale.max, scale.min);
    };
    const double high = length(value.max);
    // The lower bar gets at most half the length of the higher one, so close values still look
    // apart. On a scale of 0 to 2,000, values of 1,000 and 1,230 give 0.625 and about 0.711, and
    // the lower is cut to about 0.356.
    return {std::min(length(value.min), high / 2), high};
}

int organicPercent(const Metrics& insight) {
    const auto organic = insight.get(metric::kOrganicLikes);
    const double likes = insight.count(metric::kLikes);
    // An unknown organic count or no likes at all reads as fully organic. The fraction is cut off,
    // so 2 of 3 likes give 66.
    return organic && likes > 0 ? int(clamp(100 * *organic / likes, 0, 100)) : 100;
}

std::optional<QString> commonestGenre(const std::vector<PostRecord>& posts) {
    std::map<QString, int> counts;
    for (const PostRecord& post : posts) {
        if (const QString genre = post.genre().value_or(QString()); !genre.isEmpty())
            ++counts[genre];
    }
    // The map is sorted and the first of equal maxima wins, so a tie goes to the genre that sorts
    // first.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return most == counts.end() ? std::nullopt : std::optional(most->first);
}

}  // namespace vl
