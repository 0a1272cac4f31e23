#include "core/numbers.h"
#include "sandbox/accounts.h"

namespace vl::sandbox {
namespace {

struct Range {
    const char* key;
    int points;
    qint64 step;
};

// The tracked account's small graph needs a multiple of 24 points in the day.
constexpr Range kRanges[] = {
    {"stats", 24, kHour},     {"stats2", 29, 6 * kHour}, {"stats3", 31, kDay},
    {"stats4", 47, 2 * kDay}, {"stats5", 53, 7 * kDay},
};

using Curve = std::function<double(qint64 time)>;

Json series(const Range& range, const std::map<QString, Curve>& curves, qint64 now) {
    const auto lists = Json::object({{"meta", Json::object({{"amt", range.points}})}});
    const QString x = "x";
    const QString y = "y";
    for (const auto& [key, curve] : curves) {
        Json::Items points;
        for (qint64 time = now; std::ssize(points) < range.points; time -= range.step)
            points.push_back(Json::object({{x, time}, {y, curve(time)}}));
        lists.set(key, Json::array(std::move(points)));
    }
    return lists;
}

/// The figures that the backend derives from an account's judgements, by their names in the history.
std::map<QString, double> derivedFigures(const Json& sentiments) {
    const auto figure = [&](const char* part, const char* key) {
        return sentiments[part][key].asNumber().value_or(0);
    };
    return {{"val_max", figure("value", "max")},
            {"per_year", figure("pics", "peryear")},
            {"engagement", figure("engagement", "average")},
            {"interest", figure("fans", "interest")},
            {"strength", figure("strength", "overall")}};
}

/// A believable past for a derived figure that stands at `value` now.
Curve pastOf(const Channel& channel, const QString& key, double value, qint64 now) {
    return [&channel, key, value, now](qint64 time) {
        const double size = std::max(1.0, channel.followers(time)) / std::max(1.0, channel.followers(now));
        if (key == "strength")
            return roundHalfUp(std::min(100.0, value * std::pow(size * channel.drift(key, time, now), 0.1)),
                               2);
        if (key == "per_year")
            return std::round(value * channel.drift(key, time, now));

        // The other three all follow the audience's attention, and so rise and fall together.
        const double past = value * channel.drift(u"attention", time, now) * (key == "interest" ? 1 : size);
        return roundHalfUp(past, key == "engagement" ? 0 : 2);
    };
}

}  // namespace

QStringList Accounts::countedSeries() const {
    if (isYoutube())
        return {"followers", "posts", "views", "channelviews"};
    return {"followers", "posts", "following", is(Network::Soundcloud) ? "plays" : "likes"};
}

/// What the recent videos have gained since the day-old snapshot of the account's record. The account screen
/// sums the same posts from that snapshot, so the two agree; a video newer than the snapshot adds nothing.
Json Accounts::todaysChange(const Channel& channel) const {
    const bool countsViews = isYoutube() || is(Network::TikTok);
    const QString key = countsViews ? "views" : is(Network::Soundcloud) ? "plays" : "likes";
    const Json before = yesterday(channel)["posts"];

    double gain = 0;
    for (const Video& video : channel.recentVideos(world_.now())) {
        const auto then = before[video.id]["metrics"][key].number();
        const auto now = postMetrics(video)[key].number();
        if (then && now)
            gain += *now - *then;
    }
    if (gain == 0)
        return Json::object();
    const auto tip = Json::object({{"title", "Today's " + key}, {"suffix", ' ' + key + " today"}});
    return Json::object({{"note", Json::object({{"key", key}, {"value", gain}, {"tip", tip}})}});
}

Json Accounts::promotion(const Channel& channel, qint64 trackedSince) const {
    const qint64 now = world_.now();
    const std::vector<Video> videos = channel.recentVideos(now);
    const Json judgements = sentiments(channel, videos);
    const Json figures = insight(videos);
    figures.set("val_min", judgements["value"]["min"]);
    if (isYoutube())
        figures.set("channelviews", channel.views(now));

    std::map<QString, Curve> curves;
    for (const QString& key : countedSeries())
        curves[key] = [&, key](qint64 time) { return metric(channel, key, time); };
    for (const auto& [key, value] : derivedFigures(judgements)) {
        figures.set(key, value);
        curves[key] = pastOf(channel, key, value, now);
    }

    const auto promotion = Json::object({{"id", username(channel)},
                                         {"nice_name", channel.spec().title},
                                         {"icon", world_.avatarAddress(channel)},
                                         {"created_time", trackedSince},
                                         {"period", 30},
                                         {"last_scrape", now},
                                         {"metrics", metrics(channel, now)},
                                         {"insight", figures},
                                         {"changes", todaysChange(channel)}});
    promotion["metrics"].set("strength", figures["strength"]);
    for (const Range& range : kRanges)
        promotion.set(range.key, series(range, curves, now));
    return promotion;
}

}  // namespace vl::sandbox
