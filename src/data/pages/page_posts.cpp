/*
 * Turns the post items of a profile page into records and hands them to the account. The table of
 * counts serves twice: `pagePost` looks each count up by its path, and `storePagePosts` passes the
 * same metric names on as the sums to build.
 */
#include "data/pages/page_posts.h"

#include "data/pages/page_data.h"
#include "data/pages/post_statistics.h"

namespace vl {
namespace {

// "stats.playCount" is read as item["stats"]["playCount"]. A member missing on the way gives an
// undefined value, and so does each step after it.
QJsonValue valueAt(QJsonValue value, const char* path) {
    for (const QString& name : QString(path).split('.'))
        value = value[name];
    return value;
}

}  // namespace

PostRecord pagePost(const QJsonValue& item, const Json& fields, std::span<const CountAt> counts) {
    const Json metrics = Json::object();
    for (const CountAt& count : counts) {
        const std::optional<double> number = numberOf(valueAt(item, count.path));
        // Tests for presence, not for value, so a count of 0 from the page is kept.
        metrics.set(count.metric, number ? number : count.absent);
    }
    fields.set("metrics", metrics);
    return PostRecord(fields);
}

std::vector<PostRecord> storePagePosts(const AccountRecord& account, const QJsonArray& items,
                                       const std::function<PostRecord(const QJsonValue& item)>& postOf,
                                       std::span<const CountAt> counts) {
    std::vector<PostRecord> posts;
    for (const QJsonValue item : items) {
        // Posts without a time are dropped before `storePosts`, so they add nothing to the sums.
        if (const PostRecord post = postOf(item); post.timestamp())
            posts.push_back(post);
    }
    QStringList sums;
    for (const CountAt& count : counts)
        sums << count.metric;
    storePosts(account, posts, sums);
    return posts;
}

}  // namespace vl
