/*
 * Works out figures from an account's posts and writes them into its record. `storePosts`
 * completes each post with its engagement and builds the account's sums. `storeSentiments` reads
 * the posts, the insight and the follower count back from the record, so these must be stored
 * before it runs. Ages are in seconds, counted back from `now()`.
 */
#include "data/pages/post_statistics.h"

#include "core/setup.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

PostFigures figuresOf(const PostRecord& post) {
    const Metrics metrics = post.metrics();
    return {.likes = metrics.count(metric::kLikes),
            .comments = metrics.count(metric::kComments),
            .views = metrics.count(metric::kViews),
            .ratings = metrics.count(metric::kRatings),
            .rating_average = metrics.count(metric::kRatingAverage),
            .timestamp = post.timestamp().value_or(0)};
}

/// Also stores the likes, which the YouTube edition works out from the ratings.
void storeEngagement(const PostRecord& post) {
    PostFigures figures = figuresOf(post);
    const Metrics metrics = post.metrics();
    // Must come before the likes are written, since the call can change `figures.likes`.
    metrics.set(metric::kEngagement, engagementFunc(figures, setup().edition));
    metrics.set(metric::kLikes, figures.likes);
    // The comments and views that no page gave stay missing: the formula counted them as 0, but a 0 in the
    // record would read as a count, on the post's tiles and at the backend.
}

}  // namespace

// Sorts its own copy, so the caller's order stays. For 4, 1, 3, 2 the middle index is 2, and the
// result is (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The larger of likes and views counts in full and the smaller is weighted, so swapping the two
// changes nothing. The total is rounded up to a whole number.
double post_engagement(double likes, double comments, double views) {
    return std::ceil(std::max(likes, views) + VIEWS_PLUS_LIKES_WORTH * std::min(likes, views) +
                     COMMENTS_WORTH * comments);
}

Metrics account_metrics(const std::vector<PostRecord>& posts, double threshold) {
    const double present = double(now());
    std::vector<double> ages;
    // A post without a time gets the age 0, as if it had just been made.
    for (const PostRecord& post : posts)
        ages.push_back(present - post.timestamp().value_or(present));
    const Metrics figures;
    if (ages.empty())
        return figures;
    // These are ages, so the smallest belongs to the newest post.
    const auto [newest, oldest] = std::ranges::minmax(ages);
    figures.set(metric::kNewest, newest);
    figures.set(metric::kOldest, oldest);
    figures.set(metric::kAgeMedian, median(ages));
    // An age exactly equal to the threshold still counts as active.
    figures.set(metric::kDeadLevel, newest > threshold ? 1 : 0);
    return figures;
}

// The table is taken by value: the caller's own stays unchanged, and the result adds these posts
// to what it already held.
ScheduleTable post_schedule_ig(const std::vector<PostRecord>& posts, ScheduleTable schedule) {
    for (const PostRecord& post : posts) {
        if (const auto timestamp = post.timestamp()) {
            const QDateTime time = utcTime(*timestamp);
            // Qt numbers Monday as 1 and Sunday as 7, so the rows run from 0 to 6.
            schedule.addPost(time.date().dayOfWeek() - Qt::Monday, time.time().hour());
        }
    }
    return schedule;
}

Json post_metrics(const QJsonArray& items) {
    const double present = double(now());
    std::vector<double> ages;
    std::vector<double> engagements;
    for (const QJsonValue item : items) {
        const QJsonValue node = item["node"];
        // An item without a numeric time is left out of every figure, the count included. Missing
        // likes, comments or views merely count as 0.
        if (!node["taken_at_timestamp"].isDouble())
            continue;
        ages.push_back(present - node["taken_at_timestamp"].toDouble());
        engagements.push_back(post_engagement(node["edge_media_preview_like"]["count"].toDouble(),
                                              node["edge_media_to_comment"]["count"].toDouble(),
                                              node["video_view_count"].toDouble()));
    }
    // The minimum and maximum below need at least one value, so an empty list is answered with its
    // count alone.
    if (ages.empty())
        return Json::object({{"count", 0}});
    // "velocity" holds the median age in seconds, not a rate.
    return Json::object({{"engagement", median(engagements)},
                         {"engagement_low", std::ranges::min(engagements)},
                         {"oldest", std::ranges::max(ages)},
                         {"velocity", median(ages)},
                         {"count", ages.size()}});
}

void storePosts(const AccountRecord& account, const std::vector<PostRecord>& posts, const QStringList& sums) {
    const QStringList summed = sums + QStringList{metric::kEngagement, metric::kScore};
    const Metrics insight;
    // Each sum starts at 0, so an account without posts still gets all of them.
    for (const QString& key : summed)
        insight.set(key, 0);
    for (const PostRecord& post : posts) {
        // Has to come before the additions, which read back the engagement that it stores.
        storeEngagement(post);
        for (const QString& key : summed)
            insight.add(key, post.metrics().count(key));
    }

    const Json& record = account.json();
    record.set("insight", insight.json());
    record.set("posts", PostRecord::toList(posts));
    record.set("scrape_count", posts.size());
    // Without posts, a `bucket` that the record already has stays as it is.
    if (!posts.empty())
        record.set("bucket", Json::object({{"schedule", post_schedule_ig(posts).json()}}));
}

void storeSentiments(const AccountRecord& account) {
    AccountFigures figures{.followers = account.metrics().count(metric::kFollowers),
                           .verified = account.is_verified(),
                           .rating_average = account.insight().rating_average()};
    for (const PostRecord& post : account.posts())
        figures.posts.push_back(figuresOf(post));
    account.json().set("sentiments", getStatsAndSentiments(figures, setup().edition, now()).toJson());
}

}  // namespace vl
