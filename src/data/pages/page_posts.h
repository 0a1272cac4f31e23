#pragma once

#include <QJsonArray>

#include <span>

#include "data/records/account_record.h"

/// The Instagram and TikTok profile pages list their posts as items of their own shape. A reader says where
/// an item keeps each count in a table, and what else it keeps in a function; the rest is done here once.

namespace vl {

/// Where a page's post item keeps one of the post's counts.
struct CountAt {
    const char* metric;
    /// Member names from the item down to the count, joined by dots: "stats.playCount".
    const char* path;
    /// What the post holds when the page gives no such count.
    std::optional<double> absent = std::nullopt;
};

/// A post of the item's own members, as `fields` gives them, with its counts from the table.
PostRecord pagePost(const QJsonValue& item, const Json& fields, std::span<const CountAt> counts);

/// Reads each item, keeps the posts that carry a time, and gives them to the account with the sums of the
/// table's counts. Returns what it kept.
std::vector<PostRecord> storePagePosts(const AccountRecord& account, const QJsonArray& items,
                                       const std::function<PostRecord(const QJsonValue& item)>& postOf,
                                       std::span<const CountAt> counts);

}  // namespace vl
