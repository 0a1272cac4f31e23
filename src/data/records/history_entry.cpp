/*
 * Keeps the viewing history as a table of visits keyed by their time, with one entry written per
 * account. A visit looks up the account's previous entry, removes it, and builds a new one that
 * inherits either its snapshot or its figures. Trimming then works from the timestamps inside the
 * entries, not from the keys.
 */
#include "data/records/history_entry.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/times.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

using KeyedEntry = std::pair<QString, HistoryEntry>;

// Scans the whole table, because the keys are times and not user names. The key comes along so
// that the caller can remove the entry.
std::optional<KeyedEntry> findKeyed(const QString& username) {
    for (const auto& [key, value] : saveFile().history().members()) {
        if (value.isObject() && AccountRecord(value).username() == username)
            return KeyedEntry(key, value);
    }
    return std::nullopt;
}

/// The figures of each post under its id; absent when there is no list.
Json postSnapshots(const Json& posts) {
    if (!posts.isArray())
        return {};
    const Json byId = Json::object();
    for (const PostRecord& post : PostRecord::listFrom(posts)) {
        if (!post.id().isEmpty())
            byId.set(post.id(), Json::object({{"id", post.json()["id"]},
                                              {"popular", post.json()["popular"]},
                                              {"metrics", post.json()["metrics"].clone()}}));
    }
    return byId;
}

/// Gives a new entry the previous one's snapshot or, once that is a day old, the previous one's figures.
void takeSnapshot(const Json& entry, const std::optional<KeyedEntry>& previous, qint64 time) {
    // A first visit is stamped a day back, so the second always moves the snapshot on. Say visits
    // fall on day 10.0, 10.1 and 10.5: the first stores stamp 9.0 and empty snapshots; the second
    // finds 1.1 days passed, takes the first's figures and stamps 10.1; the third finds 0.4 and
    // carries the "old_" parts over unchanged.
    const HistoryEntry before = previous ? previous->second : HistoryEntry();
    const double taken = before.metrics_timestamp().value_or(time - kDaySeconds);
    const bool movesOn = previous && time - taken >= kDaySeconds;
    entry.set("metrics_timestamp", movesOn ? time : taken);
    for (const QString part : {"metrics", "posts", "top_posts"}) {
        const Json source = before.json()[movesOn ? part : "old_" + part];
        entry.set("old_" + part, source.isObject() ? source.clone() : Json::object());
    }
}

}  // namespace

std::optional<HistoryEntry> findInHistory(const QString& username) {
    const auto found = findKeyed(username);
    return found ? std::optional(found->second) : std::nullopt;
}

void addToHistory(const AccountRecord& record) {
    if (record.username().isEmpty())
        return;
    const Json history = saveFile().history();
    const auto previous = findKeyed(record.username());
    // Removed before the key is chosen, so a repeat visit within the same second can reuse its own
    // key. The pair found above still serves takeSnapshot.
    if (previous)
        history.remove(previous->first);

    // The time is the key, so a second account within the same second takes the next.
    qint64 time = now();
    // If 1000 is taken, the entry gets 1001 as its key and as its timestamp, which keeps the two
    // equal.
    while (history.contains(numberText(time)))
        ++time;

    const Json& source = record.json();
    const Json entry =
        Json::object({{"username", record.username()},
                      {"nice_name", record.nice_name()},
                      {"profile_picture", record.profile_picture()},
                      {"metrics", source["metrics"].clone()},
                      {"posts", postSnapshots(source[record.hasUserPosts() ? "user_posts" : "posts"])},
                      {"top_posts", postSnapshots(source["top_posts"])},
                      {"timestamp", time}});
    takeSnapshot(entry, previous, time);
    history.set(numberText(time), entry);
}

std::vector<HistoryEntry> trimHistory(size_t count) {
    const Json history = saveFile().history();
    std::vector<KeyedEntry> entries;
    for (const auto& [key, value] : history.members()) {
        // Entries without a timestamp are neither returned nor deleted. The sort below relies on
        // this check when it dereferences the timestamp.
        if (HistoryEntry(value).timestamp())
            entries.emplace_back(key, value);
    }
    std::ranges::stable_sort(entries, std::greater(),
                             [](const KeyedEntry& entry) { return *entry.second.timestamp(); });

    std::vector<HistoryEntry> newest;
    for (const auto& [key, entry] : entries) {
        if (newest.size() < count)
            newest.push_back(entry);
        else
            history.remove(key);
    }
    return newest;
}

}  // namespace vl
