/*
 * Builds Json records out of the world's channels and videos, with the edition's network deciding
 * which members appear and what they are called. Nothing is cached: each record is computed from
 * the channel as it stands at a given time, usually now. The counts of an account and those of a
 * video each come from one method, which the summary, the posts, the totals and the day-old
 * snapshot share, so that their figures agree. The full record is layered by merging, and later
 * layers replace members of earlier ones.
 */
#include "sandbox/accounts.h"

#include <QRegularExpression>

#include "core/numbers.h"
#include "sandbox/markup.h"

namespace vl::sandbox {
namespace {

// The age of the newest video past which insight marks an account as dormant; exactly 365 days
// does not count yet.
constexpr qint64 kDormantAfter = 365 * kDay;

/// The hours of a week, from Monday 00:00 UTC.
using Week = std::array<double, 7 * 24>;

Json scheduleTable(const Week& week) {
    const auto table = Json::object();
    for (int day = 0; day < 7; ++day)
        table.set(QString::number(day),
                  Json::array({week.begin() + day * 24, week.begin() + (day + 1) * 24}));
    return table;
}

Json schedules(const std::vector<Video>& videos) {
    // The Unix epoch fell on a Thursday, so the first Monday came four days later. A video from 5
    // days and 13 hours after the epoch lies 37 hours past that Monday, which is slot 37: day 1,
    // hour 13. Times must not precede that Monday, as a negative hour count becomes a huge index
    // once cast to size_t.
    constexpr qint64 kFirstMonday = 4 * kDay;
    Week own{};
    for (const Video& video : videos)
        ++own[size_t((video.published - kFirstMonday) / kHour) % own.size()];

    // Everybody together posts most in the afternoon and towards the weekend.
    constexpr double kDayWeights[] = {0.8, 0.85, 0.9, 1, 1.15, 1.05, 0.9};
    Week everybody{};
    // The factor 0.2618 is about a 24th of a full turn, so the cosine makes one wave a day with
    // its peak at 16:00 and its low at 4:00. Before weighting that is 920 and 120; Monday's weight
    // of 0.8 turns them into 736 and 96.
    for (size_t hour = 0; hour < everybody.size(); ++hour)
        everybody[hour] =
            std::round(kDayWeights[hour / 24] * (520 + 400 * std::cos((double(hour % 24) - 16) * 0.2618)));
    return Json::object({{"schedule", scheduleTable(own)}, {"global_schedule", scheduleTable(everybody)}});
}

/// The most used first.
Json topTags(const std::vector<Video>& videos) {
    // A tag ends at white space or at the next hash sign, so "#a#b" gives two tags, while
    // punctuation stays part of the tag.
    const QRegularExpression hashtag("#([^\\s#]+)");
    QStringList tags;
    QHash<QString, int> counts;
    for (const Video& video : videos) {
        for (const auto& match : hashtag.globalMatch(video.caption().toLower())) {
            // A count starts at 0 on first access, so only the first sighting adds the tag to the
            // list. The list thus holds no duplicates and keeps the order of appearance, which the
            // stable sort then preserves among equally frequent tags.
            if (counts[match.captured(1)]++ == 0)
                tags << match.captured(1);
        }
    }
    std::ranges::stable_sort(tags, std::greater(), [&](const QString& tag) { return counts[tag]; });
    return Json::array({tags.begin(), tags.end()});
}

/// Over the videos that have been rated.
double meanRating(const std::vector<Video>& videos) {
    double sum = 0;
    int rated = 0;
    for (const Video& video : videos) {
        // The sum takes in unrated videos too, so it relies on their average being 0. Averages of
        // 4.5 and 4 beside one unrated video give 8.5 / 2 = 4.25. With nothing rated the divisor
        // is 1, which avoids dividing by zero.
        sum += video.ratingAverage;
        rated += video.ratings > 0;
    }
    return roundHalfUp(sum / std::max(1, rated), 2);
}

/// The members that mark a channel which cannot be read.
Json closedMarks(ChannelKind kind) {
    switch (kind) {
    case ChannelKind::Terminated: return Json::object({{"is_terminated", true}, {"bio", kTerminatedNotice}});
    case ChannelKind::AgeGated: return Json::object({{"is_restricted", true}, {"bio", kAgeGateNotice}});
    case ChannelKind::Topic: return nest("is_yt_special", true);
    default: return {};
    }
}

}  // namespace

const Channel* Accounts::find(const QString& name) const {
    const Channel* channel = world_.find(name);
    // On the other networks a terminated account looks just like an unknown name: both give
    // nullptr, which callers must check for.
    return channel && (isYoutube() || channel->spec().kind != ChannelKind::Terminated) ? channel : nullptr;
}

QString Accounts::username(const Channel& channel) const {
    return isYoutube() ? channel.id() : channel.spec().handle;
}

// On YouTube any key other than "following", "views" and "posts" becomes "subscribers". The words
// for posts must end in a plural "s", because Alerts::condition cuts off the last letter to name a
// single one.
QString Accounts::wordFor(const QString& metric) const {
    if (metric == "following")
        return "followed accounts";
    if (isYoutube() && metric != "views")
        return metric == "posts" ? "videos" : "subscribers";
    return metric;
}

double Accounts::metric(const Channel& channel, const QString& key, qint64 time) const {
    if (key == "followers")
        return channel.followers(time);
    if (key == "following")
        return channel.following(time);
    if (key == "posts")
        return channel.videoCount(time);
    // Keys not named above fall through to the views. The history relies on this for "plays" and
    // "channelviews".
    return key == "likes" ? channel.likes(time) : channel.views(time);
}

Json Accounts::metrics(const Channel& channel, qint64 time) const {
    const auto metrics = Json::object();
    for (const char* key : {"followers", "posts", isYoutube() ? "views" : "following"})
        metrics.set(key, metric(channel, key, time));
    // The key is removed rather than set to 0, so a reader can tell hidden from none; sentiments
    // falls back to 0 by itself.
    if (isYoutube() && channel.spec().hidesFollowers)
        metrics.remove("followers");

    if (is(Network::TikTok) || is(Network::Twitter))
        metrics.set("likes", channel.likes(time));
    if (is(Network::TikTok))
        metrics.set("digg", channel.diggs(time));
    // One listing for every 450 followers, rounded down: 1,000 followers give 2.
    if (is(Network::Twitter))
        metrics.set("listed", std::floor(channel.followers(time) / 450));
    if (is(Network::Soundcloud))
        metrics.set("playlists", channel.videoCount(time) / 12);
    return metrics;
}

/// YouTube's feed has no comments, and the backend's figures must agree with those that the app reads there.
PostFigures Accounts::figuresOf(const Video& video) const {
    return {.likes = video.likes(),
            .comments = isYoutube() ? 0 : video.comments,
            .views = video.views,
            .ratings = video.ratings,
            .rating_average = video.ratingAverage,
            .timestamp = double(video.published)};
}

Json Accounts::postMetrics(const Video& video) const {
    const auto metrics =
        Json::object({{"likes", video.likes()}, {"comments", video.comments}, {"views", video.views}});
    switch (edition_.network) {
    case Network::Youtube:
        metrics.merge(Json::object({{"ratings", video.ratings}, {"rating_average", video.ratingAverage}}));
        metrics.remove("comments");
        break;
    case Network::Instagram: metrics.set("organic_likes", video.likes()); break;
    case Network::Twitter: metrics.set("retweets", video.shares()); break;
    case Network::TikTok: metrics.set("shares", video.shares()); break;
    case Network::Soundcloud:
        metrics.merge(Json::object({{"plays", video.views}, {"reposts", video.shares()}}));
        break;
    default: break;
    }
    // The engagement comes from the same function and figures that sentiments works with, so a
    // post's own number matches the account's judgement.
    PostFigures figures = figuresOf(video);
    metrics.set("engagement", engagementFunc(figures, edition_));
    return metrics;
}

Json Accounts::post(const Video& video) const {
    return Json::object(
        {{"id", video.id},
         {"link", is(Network::Instagram) ? "/p/" + video.id + '/' : world_.watchAddress(video)},
         {"text", isYoutube() ? video.title : video.caption()},
         {"description", isYoutube() ? Json(video.description) : Json()},
         {"timestamp", video.published},
         {"image_url", world_.thumbnailAddress(video)},
         {"is_video", true},
         {"genre", is(Network::Soundcloud) ? Json(video.subject) : Json()},
         {"metrics", postMetrics(video)}});
}

Json Accounts::posts(const std::vector<Video>& videos) const {
    const auto posts = Json::array();
    for (const Video& video : videos)
        posts.append(post(video));
    return posts;
}

/// Sums over the videos, and their ages.
Json Accounts::insight(const std::vector<Video>& videos) const {
    // These names are present from the start so that an account without videos still reports them
    // as 0. No video metric is called "score", so that one stays 0.
    std::map<QString, double> sums{
        {"engagement", 0}, {"views", 0}, {"likes", 0}, {"comments", 0}, {"score", 0}};
    for (const Video& video : videos) {
        // The value is dereferenced unchecked, so every member of postMetrics must be a number.
        // Members that only one network has get their own sum on first use.
        for (const auto& [key, value] : postMetrics(video).members())
            sums[key] += *value.number();
    }
    // The loop has added up the averages of the single videos, which means nothing as a sum, so
    // the mean over the rated ones replaces it.
    if (isYoutube())
        sums["rating_average"] = meanRating(videos);

    // Relies on the videos being sorted from newest to oldest.
    const auto age = [&](size_t index) { return double(world_.now() - videos[index].published); };
    if (!videos.empty()) {
        sums["newest"] = age(0);
        sums["oldest"] = age(videos.size() - 1);
        // With 5 videos both indices are 2, the middle one; with 4 they are 2 and 1, and the two
        // ages are averaged.
        sums["age_median"] = (age(videos.size() / 2) + age((videos.size() - 1) / 2)) / 2;
    }
    // Stored as 1 or 0. The test for an empty list comes first, since age(0) needs a video.
    sums["dead_lvl"] = videos.empty() || age(0) > kDormantAfter;

    const auto insight = Json::object();
    for (const auto& [key, value] : sums)
        insight.set(key, value);
    return insight;
}

Json Accounts::sentiments(const Channel& channel, const std::vector<Video>& videos) const {
    // Where the followers are hidden, metrics lacks the key and the judgement is made with 0
    // followers.
    AccountFigures account{.followers = metrics(channel, world_.now())["followers"].number().value_or(0),
                           .verified = channel.isVerified(),
                           .rating_average = isYoutube() ? std::optional(meanRating(videos)) : std::nullopt};
    for (const Video& video : videos)
        account.posts.push_back(figuresOf(video));
    return getStatsAndSentiments(account, edition_, world_.now()).toJson();
}

Json Accounts::yesterday(const Channel& channel) const {
    const qint64 time = world_.now() - kDay;
    const auto posts = Json::object();
    // The videos are fetched as of a day ago and keyed by id, so that todaysChange can look up the
    // earlier figures of a post that it sees now.
    for (const Video& video : channel.recentVideos(time))
        posts.set(video.id, nest("metrics", postMetrics(video)));
    return Json::object({{"posts", posts}, {"metrics", metrics(channel, time)}});
}

Json Accounts::deletedPosts(const Channel& channel) const {
    const auto posts = Json::array();
    for (const Video& video : channel.deletedVideos()) {
        const Json deleted = post(video);
        // A deletion is dated two days after publication but never in the future: a video from 10
        // days ago gets 8 days ago, one from this morning gets now.
        deleted.set("last_modified", std::min(world_.now(), video.published + 2 * kDay));
        posts.append(deleted);
    }
    return posts;
}

Json Accounts::summary(const Channel& channel) const {
    return Json::object({{"username", username(channel)},
                         {"nice_name", channel.spec().title},
                         {"profile_picture", world_.avatarAddress(channel)},
                         {"is_verified", channel.isVerified()},
                         {"metrics", metrics(channel, world_.now())}});
}

Json Accounts::storedFields(const Channel& channel) const {
    if (!channel.isOpen())
        return Json::object();
    const auto fields = Json::object({{"metrics", metrics(channel, world_.now())},
                                      {"old", yesterday(channel)},
                                      {"bucket", schedules(channel.recentVideos(world_.now()))},
                                      {"deleted_posts", deletedPosts(channel)}});
    // The extras are cloned because the icon is written into "famous" below, and that must not
    // reach the channel's own specification.
    fields.merge(channel.spec().extras.clone());
    if (fields.contains("famous"))
        fields["famous"].set("icon", world_.avatarAddress(channel));
    return fields;
}

Json Accounts::record(const Channel& channel) const {
    const ChannelSpec& spec = channel.spec();
    const std::vector<Video> videos = channel.recentVideos(world_.now());
    const Json record = summary(channel);
    // The list of recent videos is fetched once and shared by the posts, the totals, the
    // judgements and the tags, which therefore describe the same set.
    record.merge(Json::object({{"id", channel.id()},
                               {"title", spec.title},
                               {"bio", spec.bio},
                               {"exists", true},
                               {"is_artist", isYoutube() && spec.badge == Badge::Artist},
                               {"is_private", !channel.isOpen()},
                               {"followers_hidden", isYoutube() && spec.hidesFollowers},
                               {"timestamp", channel.joined()},
                               {"scrape_count", videos.size()},
                               {"user_posts", posts(videos)},
                               {"insight", insight(videos)},
                               {"sentiments", sentiments(channel, videos)},
                               {"tags", topTags(videos)}}));
    record.merge(storedFields(channel));
    // Has to come last, so that the notice of a closed channel takes the place of the bio set
    // above.
    if (isYoutube())
        record.merge(closedMarks(spec.kind));
    return record;
}

}  // namespace vl::sandbox
