#pragma once

#include <QJsonArray>

#include "core/times.h"
#include "data/records/account_record.h"

namespace vl {

/// An account whose newest post is older than this many seconds counts as dormant.
inline constexpr double kDormancySeconds = kYearSeconds;

/// 0 for no values.
double median(std::vector<double> values);

double post_engagement(double likes, double comments, double views);

/// The ages of the newest, the oldest and the median post, and whether the account is dormant. Empty for no
/// posts.
Metrics account_metrics(const std::vector<PostRecord>& posts, double threshold = kDormancySeconds);

/// Counts the posts into the schedule by their weekday and hour in UTC.
ScheduleTable post_schedule_ig(const std::vector<PostRecord>& posts, ScheduleTable schedule = {});

/// The summary of Instagram media items: their median and lowest engagement, their greatest and median age.
Json post_metrics(const QJsonArray& items);

/// Gives the account its posts, each with its engagement, their number and their schedule, and a new
/// `insight` with the sums of the engagement and of the metrics named.
void storePosts(const AccountRecord& account, const std::vector<PostRecord>& posts, const QStringList& sums);

/// Judges the account by the posts and counts that it has been given.
void storeSentiments(const AccountRecord& account);

}  // namespace vl
