#pragma once

#include <QStringList>

#include <initializer_list>

#include "core/record.h"

namespace vl {

/// The names under which figures stand in `Metrics` and `StatSeries`. The backend may send others.
namespace metric {

// Counts of an account.
inline constexpr char kFollowers[] = "followers";
inline constexpr char kFollowing[] = "following";
inline constexpr char kPosts[] = "posts";
inline constexpr char kChannelViews[] = "channelviews";
inline constexpr char kDigg[] = "digg";
inline constexpr char kPlaylists[] = "playlists";
inline constexpr char kListed[] = "listed";

// Counts of a post, and their sums over an account's posts.
inline constexpr char kViews[] = "views";
inline constexpr char kLikes[] = "likes";
inline constexpr char kOrganicLikes[] = "organic_likes";
inline constexpr char kDislikes[] = "dislikes";
inline constexpr char kComments[] = "comments";
inline constexpr char kShares[] = "shares";
inline constexpr char kReposts[] = "reposts";
inline constexpr char kRetweets[] = "retweets";
inline constexpr char kPlays[] = "plays";
inline constexpr char kDownloads[] = "downloads";
inline constexpr char kRatings[] = "ratings";
inline constexpr char kRatingAverage[] = "rating_average";
inline constexpr char kEngagement[] = "engagement";
inline constexpr char kScore[] = "score";

// Figures derived for a tracked account.
inline constexpr char kStrength[] = "strength";
inline constexpr char kInterest[] = "interest";
inline constexpr char kPerYear[] = "per_year";
inline constexpr char kValueMin[] = "val_min";
inline constexpr char kValueMax[] = "val_max";

// Ages of an account's posts in seconds, and 1 for a dormant account.
inline constexpr char kNewest[] = "newest";
inline constexpr char kOldest[] = "oldest";
inline constexpr char kAgeMedian[] = "age_median";
inline constexpr char kDeadLevel[] = "dead_lvl";

}  // namespace metric

/// Figures by name: the `metrics` or the `insight` of an account, a post or a tracked account.
class Metrics : public Record<Metrics> {
public:
    using Record::Record;

    /// A count sent as numeric text ("4100000") is that number.
    std::optional<double> get(const QString& key) const { return json_[key].asNumber(); }

    /// The figure, or 0 when it is absent.
    double count(const QString& key) const { return get(key).value_or(0); }

    /// Nothing removes the figure.
    void set(const QString& key, std::optional<double> value) const { json_.set(key, value); }
    void add(const QString& key, double amount) const { set(key, count(key) + amount); }

    /// Writes 0 for each of these figures that is absent, so that whoever reads the record next finds a
    /// number. A figure given as a number or as text is left as it came, even text that reads as none.
    void zeroMissing(std::initializer_list<const char*> keys) const {
        for (const char* key : keys) {
            if (!json_[key].number() && !json_[key].text())
                set(key, 0);
        }
    }

    /// The names of the figures that are present, in alphabetical order.
    QStringList keys() const;

    std::optional<double> followers() const { return get(metric::kFollowers); }
    std::optional<double> following() const { return get(metric::kFollowing); }
    std::optional<double> posts() const { return get(metric::kPosts); }
    std::optional<double> views() const { return get(metric::kViews); }
    std::optional<double> likes() const { return get(metric::kLikes); }
    std::optional<double> comments() const { return get(metric::kComments); }
    std::optional<double> ratings() const { return get(metric::kRatings); }
    std::optional<double> rating_average() const { return get(metric::kRatingAverage); }
    std::optional<double> engagement() const { return get(metric::kEngagement); }
    std::optional<double> dead_lvl() const { return get(metric::kDeadLevel); }
};

}  // namespace vl
