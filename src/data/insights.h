#pragma once

#include "core/times.h"
#include "core/trend.h"
#include "data/records/account_record.h"

// The arithmetic behind the account screen's cards.

namespace vl {

/// How an account has moved since the day-old snapshot: the record's own, or else the viewing history's.
class DayChanges {
public:
    explicit DayChanges(AccountRecord account);

    /// Of one of the account's counts; 0 when the snapshot lacks it.
    double ofCount(const QString& key) const;

    /// Of one metric, summed over the posts that have it both now and in the snapshot.
    double ofPosts(const QString& key) const;

private:
    AccountRecord account_;
    Metrics oldCounts_;
    std::function<std::optional<Metrics>(const QString& postId)> oldPost_;
};

/// From the oldest point of a metric's history to the newest.
double changeOver(const StatSeries& series, const QString& key);

/// The time since tracking began; 0 seconds when the record does not tell.
SimpleTime trackingAge(const PromotionRecord& promotion);

/// Where a metric is heading, by the history that suits the tracking age. Too short a one gives nothing.
std::optional<Prediction> predict(const PromotionRecord& promotion, const QString& key);

/// The round figures between which a post's value is drawn.
PostValue valueScale(PostValue value);

/// The lengths of the bars for the low and the high end of a post's value, as shares of their track.
PostValue valueBars(PostValue value);

/// The whole percentage of an account's likes that no advertisement brought; 100 when that is not known.
int organicPercent(const Metrics& insight);

/// The genre of most posts; of equally frequent ones, the first in the alphabet.
std::optional<QString> commonestGenre(const std::vector<PostRecord>& posts);

}  // namespace vl
