#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "core/json.h"
#include "sandbox/noise.h"

namespace vl::sandbox {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// What the service says in place of a channel that it does not show.
inline constexpr char kTerminatedNotice[] =
    "This account has been terminated for breaking the rules on spam.";
inline constexpr char kAgeGateNotice[] = "You must be 18 or older to view this channel.";

enum class Badge { None, Verified, Artist };
enum class ChannelKind { Normal, Terminated, AgeGated, Topic };

/// A video whose figures never change.
struct VideoSpec {
    QString title = "A video";
    QString emoji = "🎬";

    /// Seconds between its publication and the making of the channel.
    qint64 age = kDay;

    double views = 0;
    double ratings = 0;
    double ratingAverage = 0;
    double comments = 0;
    int duration = 300;
    bool isRestricted = false;
};

/// How a sample channel makes up its videos and its history.
struct Habits {
    /// Titles with "%1" for a subject, separated by "|".
    QString titles;

    /// Each an emoji, a blank and the subject, separated by "|".
    QString subjects;

    /// Separated by blanks.
    QString tags;

    double daysBetweenVideos = 7;

    /// The share by which the followers grew in the last year, spikes and dips aside.
    double yearlyGrowth = 0.2;

    /// A typical video's views as a share of the followers.
    double reach = 0.2;

    /// For how long the channel has published nothing; 0 for one that is active.
    int silentDays = 0;
};

/// What a channel is made from. Without `habits` its figures are exactly the ones given here.
struct ChannelSpec {
    /// The account's name on every service but YouTube, where it is the handle. In lower case, without "@".
    QString handle;

    QString title;
    QString bio;
    double followers = 0;
    QString emoji = "📺";

    /// The main colour of its pictures, in degrees.
    int hue = 210;

    Badge badge = Badge::None;
    ChannelKind kind = ChannelKind::Normal;
    bool hidesFollowers = false;

    /// The collection that lists it, if any.
    QString category;

    std::optional<Habits> habits;

    double views = 0;
    double following = 0;

    /// The history is a straight line with these slopes.
    double followersPerDay = 0;
    double viewsPerDay = 0;

    /// Newest first.
    std::vector<VideoSpec> videos;
    std::vector<VideoSpec> deletedVideos;

    /// Members that the backend's records carry as they stand, such as `famous` or `h2h_body`.
    Json extras;
};

/// A video as it stands at one moment.
struct Video {
    /// Counts the channel's videos from its first; deleted ones are negative.
    int number = 0;

    QString id;
    QString title;
    QString subject;
    QString description;
    QString emoji;
    qint64 published = 0;
    double views = 0;
    double ratings = 0;
    double ratingAverage = 0;
    double comments = 0;
    int duration = 0;
    bool isRestricted = false;

    double likes() const { return std::ceil(ratings * ratingAverage / 5); }
    double shares() const { return std::floor(likes() / 9); }

    /// For the services on which a post has one text only: the title with the description's hashtags.
    QString caption() const { return (title + description.section('\n', 1)).trimmed(); }
};

/// An invented account. Every figure is a function of the time, in unix seconds.
class Channel {
public:
    /// The figures of `spec` hold at the time `made`.
    Channel(ChannelSpec spec, quint64 seed, qint64 made);

    const ChannelSpec& spec() const { return spec_; }
    const Noise& noise() const { return noise_; }

    /// The YouTube id, "UC…". It depends on the handle alone.
    const QString& id() const { return id_; }

    /// The title, or the handle where the title would not fit into a sentence.
    QString shortTitle() const { return spec_.title.size() > 30 ? '@' + spec_.handle : spec_.title; }

    /// Whether its figures and videos can be read.
    bool isOpen() const { return spec_.kind == ChannelKind::Normal; }
    bool isVerified() const { return spec_.badge != Badge::None; }

    qint64 joined() const;
    double followers(qint64 time) const;
    double following(qint64 time) const;
    double views(qint64 time) const;
    double likes(qint64 time) const { return std::floor(views(time) / 28); }
    double diggs(qint64 time) const { return following(time) * 14; }
    int videoCount(qint64 time) const;

    /// A factor near 1 by which a derived figure at `time` differs from its value at `reference`.
    double drift(QStringView figure, qint64 time, qint64 reference) const;

    /// Newest first.
    std::vector<Video> recentVideos(qint64 time, int limit = 15) const;

    /// The most viewed of the newest `candidates` videos, in that order.
    std::vector<Video> topVideos(qint64 time, int limit, int candidates) const;

    std::vector<Video> deletedVideos() const;
    std::optional<Video> video(int number, qint64 time) const;
    std::optional<Video> videoWithId(const QString& id, qint64 time) const;

private:
    double daysFromMaking(qint64 time) const { return double(time - made_) / kDay; }
    double growth(double days) const;
    int firstSlot() const;
    qint64 publicationTime(int number) const;
    double popularity(int number) const;
    QString videoId(int number) const;
    Video fixedVideo(const VideoSpec& spec, int number, qint64 time) const;
    Video inventedVideo(int number, qint64 time) const;

    ChannelSpec spec_;
    Noise noise_;
    qint64 made_;
    QString id_;
};

}  // namespace vl::sandbox
