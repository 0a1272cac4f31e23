#pragma once

#include "data/records/post_record.h"
#include "data/records/promotion_record.h"
#include "data/records/schedule_table.h"
#include "data/records/sentiments.h"

namespace vl {

/// The records of a list, or nothing when `list` is none.
template <class Item>
std::optional<std::vector<Item>> listIn(const Json& list) {
    return list.isArray() ? std::optional(Item::listFrom(list)) : std::nullopt;
}

/// What the backend knows about the well-known person behind an account. Numbers are written as text.
class FamousPerson : public Record<FamousPerson> {
public:
    using Record::Record;

    std::optional<QString> name() const { return json_["name"].asText(); }
    std::optional<QString> age() const { return json_["age"].asText(); }
    std::optional<QString> birthday() const { return json_["birthday"].asText(); }
    std::optional<QString> birthplace() const { return json_["birthplace"].asText(); }
    std::optional<QString> sign() const { return json_["sign"].asText(); }
    std::optional<QString> profession() const { return json_["profession"].asText(); }
    std::optional<QString> gender() const { return json_["gender"].asText(); }

    /// The address of a picture.
    std::optional<QString> icon() const { return json_["icon"].text(); }
};

/// An account's figures as they were on an earlier day.
class AccountSnapshot : public Record<AccountSnapshot> {
public:
    using Record::Record;

    std::optional<Metrics> metrics() const { return Metrics::from(json_["metrics"]); }

    bool hasPosts() const { return json_["posts"].isObject(); }
    std::optional<Metrics> postMetrics(const QString& postId) const {
        return Metrics::from(json_["posts"][postId]["metrics"]);
    }

    /// Keeps a copy of the figures.
    void setMetrics(const Metrics& metrics) const { json_.set("metrics", metrics.json().clone()); }

    /// Keeps a copy of each post's figures under its id, in place of those kept so far.
    void setPosts(const std::vector<PostRecord>& posts) const;
};

/// One social account, as the page reader builds it and the backend completes it.
class AccountRecord : public Record<AccountRecord> {
public:
    using Record::Record;

    /// Whether the record has all that a screen needs: a user name, metrics and a list of posts.
    bool isFitToShow() const;

    /// Whether the service or the backend says that there is no such account.
    bool isMissing() const;

    /// The account's key; on YouTube the channel id. Empty when the record has none.
    QString username() const { return json_["username"].asText().value_or(QString()); }
    void setUsername(const QString& name) const { json_.set("username", name); }

    /// The user name that the backend resolved, which then takes the place of `username`.
    std::optional<QString> parsed_username() const { return json_["parsed_username"].text(); }
    std::optional<QString> id() const { return json_["id"].asText(); }
    std::optional<QString> title() const { return json_["title"].text(); }
    std::optional<QString> canonical_name() const { return json_["canonical_name"].text(); }
    std::optional<QString> nice_name() const { return json_["nice_name"].text(); }
    void setNiceName(const std::optional<QString>& name) const { json_.set("nice_name", name); }
    QString displayName() const { return nice_name().value_or(username()); }
    std::optional<QString> bio() const { return json_["bio"].text(); }

    std::optional<QString> profile_picture() const { return json_["profile_picture"].text(); }
    void setProfilePicture(const std::optional<QString>& url) const { json_.set("profile_picture", url); }

    /// The address of a cut-out head, and the fighter whose body carries it.
    std::optional<QString> head_icon() const { return json_["head_icon"].text(); }
    std::optional<QString> h2h_body() const { return json_["h2h_body"].asText(); }

    std::optional<bool> exists() const { return json_["exists"].boolean(); }
    bool parsed() const { return flag("parsed"); }
    bool is_verified() const { return flag("is_verified"); }
    bool is_artist() const { return flag("is_artist"); }
    bool is_private() const { return flag("is_private"); }
    bool is_terminated() const { return flag("is_terminated"); }
    bool is_restricted() const { return flag("is_restricted"); }
    bool is_yt_special() const { return flag("is_yt_special"); }
    bool followers_hidden() const { return flag("followers_hidden"); }

    bool tracking() const { return flag("tracking"); }
    void setTracking(bool tracking) const { json_.set("tracking", tracking); }

    std::optional<double> timestamp() const { return json_["timestamp"].number(); }
    void setTimestamp(double time) const { json_.set("timestamp", time); }
    std::optional<double> scrape_count() const { return json_["scrape_count"].number(); }

    bool hasMetrics() const { return json_["metrics"].isObject(); }
    Metrics metrics() const { return Metrics(json_["metrics"]); }
    /// Sets the posts, followers and following to 0 where they are absent.
    void fillMissingCounts() const {
        metrics().zeroMissing({metric::kPosts, metric::kFollowers, metric::kFollowing});
    }

    /// Sums over the posts that were read, and their ages.
    bool hasInsight() const { return json_["insight"].isObject(); }
    Metrics insight() const { return Metrics(json_["insight"]); }

    std::optional<Sentiments> sentiments() const { return Sentiments::from(json_["sentiments"]); }

    /// Newest first: the backend's list when the record has one, else the page reader's.
    std::vector<PostRecord> posts() const;
    bool hasUserPosts() const { return json_["user_posts"].isArray(); }

    /// Lets the page reader's list stand as `user_posts` in a record that has none.
    void ensureUserPosts() const { json_.set("user_posts", json_[hasUserPosts() ? "user_posts" : "posts"]); }

    std::optional<std::vector<PostRecord>> top_posts() const { return postsIn("top_posts"); }
    std::optional<std::vector<PostRecord>> deleted_posts() const { return postsIn("deleted_posts"); }

    /// Without "#", most used first.
    std::optional<QStringList> tags() const;

    /// When this account posts, and when all accounts do.
    bool hasBucket() const { return json_["bucket"].isObject(); }
    std::optional<ScheduleTable> schedule() const;
    std::optional<ScheduleTable> global_schedule() const;

    /// The `current` and `history` lists of the account's alerts and goals, and of its campaigns.
    Json events() const { return json_["events"]; }
    void setEvents(const Json& lists) const { json_.set("events", lists); }
    Json campaigns() const { return json_["campaigns"]; }
    void setCampaigns(const Json& lists) const { json_.set("campaigns", lists); }

    /// The user's whole tracked list, which some answers bring along.
    std::optional<std::vector<PromotionRecord>> promotions() const;

    std::optional<AccountSnapshot> old() const { return AccountSnapshot::from(json_["old"]); }
    void setOld(const AccountSnapshot& snapshot) const { json_.set("old", snapshot.json()); }

    std::optional<FamousPerson> famous() const { return FamousPerson::from(json_["famous"]); }

    /// How many users have suggested the account as well known.
    std::optional<double> fame_count() const { return json_["fame_count"].number(); }
    void setFameCount(double count) const { json_.set("fame_count", count); }

private:
    bool flag(const QString& key) const { return json_[key].boolean() == true; }
    std::optional<std::vector<PostRecord>> postsIn(const QString& key) const;
};

}  // namespace vl
