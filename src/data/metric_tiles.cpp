#include "data/metric_tiles.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/texts.h"

namespace vl {
namespace {

using namespace metric;

/// The texts to show, by metric.
using Values = std::map<QString, QString>;

struct KnownMetric {
    const char* key;
    const char* icon;
};

/// In the order of the tiles.
constexpr KnownMetric kKnownMetrics[] = {
    {kViews, "Views.png"},        {kPlays, "Play.png"},        {kLikes, "Like.png"},
    {kDislikes, "Dislike.png"},   {kComments, "Comments.png"}, {kOrganicLikes, "Engagement.png"},
    {kRetweets, "Repost.png"},    {kReposts, "Repost.png"},    {kShares, "Repost.png"},
    {kDownloads, "Download.png"},
};

/// The metrics that always have a tile, with a shortened figure.
QStringList shortenedOn(Network network) {
    switch (network) {
    case Network::Youtube: return {kViews};
    case Network::Twitter: return {kLikes, kRetweets};
    case Network::Instagram: return {kLikes, kComments};
    case Network::Soundcloud: return {kPlays, kLikes, kComments};
    default: return {kViews, kLikes, kComments};
    }
}

/// YouTube tells only how many ratings a video has and their average out of five.
void estimateLikes(const Metrics& metrics, Values& values) {
    values.try_emplace(kLikes, "0");
    if (!metrics.ratings() || !metrics.rating_average())
        return;
    const double ratings = *metrics.ratings();
    const double average = *metrics.rating_average();
    values[kLikes] = '~' + pretty_number(std::ceil(ratings * average / 5));
    values[kDislikes] = '~' + pretty_number(std::ceil(ratings * (1 - average / 5)));
    values.erase(kRatings);
    values.erase(kRatingAverage);
}

/// The tile of the organic likes shows the others: those that came from ads.
void showLikesFromAds(const Metrics& metrics, Values& values) {
    const auto organic = metrics.get(kOrganicLikes);
    if (organic && *organic != metrics.count(kLikes))
        values[kOrganicLikes] = pretty_number(metrics.count(kLikes) - *organic);
    else
        values.erase(kOrganicLikes);
}

Values valuesOf(const Metrics& metrics, Network network) {
    Values values;
    for (const auto& [key, value] : metrics.json().members()) {
        if (const auto text = value.asText(); text && key != kEngagement)
            values[key] = *text;
    }
    for (const QString& key : shortenedOn(network))
        values[key] = pretty_number(metrics.count(key));

    if (network == Network::Youtube)
        estimateLikes(metrics, values);
    if (network == Network::Instagram) {
        showLikesFromAds(metrics, values);
        if (metrics.views())
            values[kViews] = pretty_number(*metrics.views());
    }
    return values;
}

/// Calls `take(key, tile)` for each value, in the order of the tiles.
template <class Take>
void forEachTile(Values values, Take take) {
    for (const auto& [key, icon] : kKnownMetrics) {
        if (const auto entry = values.extract(key))
            take(key, MetricTile{firstToUpper(key), entry.mapped(), icon});
    }
    for (const auto& [key, value] : values)
        take(key, MetricTile{firstToUpper(key), value, "ToolTip.png"});
}

/// The figure whose change the tile of that key tells.
std::optional<double> comparedFigure(const Metrics& metrics, const QString& key, Network network) {
    if (network == Network::Youtube && key == kLikes)
        return metrics.ratings();
    const auto figure = metrics.get(key);
    // The tile shows the likes from ads, so its badge tells their change, not that of the organic likes.
    if (network == Network::Instagram && key == kOrganicLikes)
        return figure && metrics.likes() ? std::optional(*metrics.likes() - *figure) : std::nullopt;
    return figure;
}

}  // namespace

std::vector<MetricTile> configureMetricsForPlatform(const Metrics& metrics) {
    return configureMetricsForPlatform(metrics, setup().network);
}

std::vector<MetricTile> configureMetricsForPlatform(const Metrics& metrics, Network network) {
    Values values = valuesOf(metrics, network);
    if (network == Network::Twitter && metrics.comments() == 0)
        values.erase(kComments);
    std::vector<MetricTile> tiles;
    forEachTile(std::move(values),
                [&](const QString&, MetricTile tile) { tiles.push_back(std::move(tile)); });
    return tiles;
}

std::vector<ChangingTile> changingTiles(const Metrics& metrics, const std::optional<Metrics>& earlier,
                                        Network network) {
    std::vector<ChangingTile> tiles;
    forEachTile(valuesOf(metrics, network), [&](const QString& key, MetricTile tile) {
        const auto present = comparedFigure(metrics, key, network);
        const auto past = earlier ? comparedFigure(*earlier, key, network) : std::nullopt;
        tiles.push_back({std::move(tile), present && past ? *present - *past : 0});
    });
    return tiles;
}

}  // namespace vl
