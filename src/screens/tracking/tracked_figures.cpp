/*
 * Turns an account's recorded statistics into what the tracking screens draw: bar sizes, a trend
 * line, the metrics to choose from, titles and short texts. Histories arrive newest first, while
 * the graphs run from the oldest on the left to the newest on the right, so both graph functions
 * reverse the order. The selected metric lives in the save file and is shared by its readers.
 */
#include "screens/tracking/tracked_figures.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "data/insights.h"

namespace vl {
namespace {

// The order here is the order of the choices. Built anew on a call because the label for posts is
// taken from the setup.
std::vector<GraphMetric> offeredMetrics() {
    return {{metric::kFollowers, "Followers", "Channel.png"},
            {metric::kFollowing, "Following", "Flag.png"},
            {metric::kPosts, setup().POSTS, "Plus.png"},
            {metric::kPerYear, "Post Frequency", "History.png"},
            {metric::kInterest, "Fan Interest", "Smiley.png"},
            {metric::kEngagement, "Average Engagement", "Engagement.png"},
            {metric::kStrength, "Social Score", "Like.png"},
            {metric::kValueMax, "Post value", "Restore.png"}};
}

/// From 0 at the lowest value to 1 at the highest; without a range, in the middle.
double levelOf(double value, double lowest, double highest) {
    // Equal bounds are caught first, as they leave no range to scale by. Note that normalize takes
    // the highest value before the lowest.
    return lowest == highest ? 0.5 : normalize(value, highest, lowest);
}

}  // namespace

BarSizes miniGraphBars(const std::vector<StatPoint>& newestFirst) {
    BarSizes bars{};
    // If there were 24 bars and 50 points, a run would be 2: points 0 and 1 add up in the last
    // bar, 46 and 47 in the first, and the two oldest are left out.
    const size_t run = newestFirst.size() / kMiniGraphBars;
    // With fewer points than bars, the graph is a flat row of the lowest bars.
    if (run == 0) {
        bars.fill(kLowestBar);
        return bars;
    }
    // The runs are equally long, so their sums compare as their means do.
    for (size_t index = 0; index < run * kMiniGraphBars; ++index)
        bars[kMiniGraphBars - 1 - index / run] += newestFirst[index].y;
    // These are copies of the values, so the loop below can overwrite the bars without shifting
    // the range it measures against.
    const auto [lowest, highest] = std::ranges::minmax(bars);
    for (double& bar : bars)
        bar = std::max(levelOf(bar, lowest, highest), kLowestBar);
    return bars;
}

std::vector<QPointF> trendLine(const std::vector<StatPoint>& newestFirst, QSizeF box) {
    std::vector<QPointF> line;
    // One point makes no line, and the division by size - 1 below would be by zero.
    if (newestFirst.size() < 2)
        return line;
    const auto [lowest, highest] = std::ranges::minmax(newestFirst, {}, &StatPoint::y);
    for (auto point = newestFirst.rbegin(); point != newestFirst.rend(); ++point) {
        // The line's length so far is the index of the point: five points lie at 0, 0.25, 0.5,
        // 0.75 and 1.
        const double across = double(line.size()) / double(newestFirst.size() - 1);
        // Coordinates are centred on the box and y grows downwards: in a box of 200 by 100 the
        // oldest point has x -100, the newest 100, the highest value y -50 and the lowest 50.
        line.emplace_back((across - 0.5) * box.width(),
                          (0.5 - levelOf(point->y, lowest.y, highest.y)) * box.height());
    }
    return line;
}

std::vector<GraphMetric> graphMetricsIn(const StatSeries& history) {
    auto choices = offeredMetrics();
    // Offers just the metrics that this history holds, so the list may be empty.
    std::erase_if(choices, [&](const GraphMetric& choice) { return !history.has(choice.key); });
    return choices;
}

QString graphTitle(const QString& key) {
    for (const GraphMetric& choice : offeredMetrics()) {
        if (choice.key == key)
            return choice.label.toUpper();
    }
    // Channel views have a title though they are not among the offered choices; other unknown keys
    // read as followers.
    return key == metric::kChannelViews ? "CHANNEL VIEWS" : "FOLLOWERS";
}

QString selectedGraphMetric() {
    // The first read also writes the default to the save file, so the value returned below exists.
    if (!saveFile().sectectdGraph())
        saveFile().setSectectdGraph(metric::kFollowers);
    return *saveFile().sectectdGraph();
}

Metrics mergedMetrics(const PromotionRecord& promotion) {
    // The merge works on the record itself, so the metrics are read again afterwards. Empty
    // metrics are returned as they are, without insight.
    if (!promotion.metrics().isEmpty())
        promotion.mergeInsightIntoMetrics();
    return promotion.metrics();
}

QString trackingAgeText(const PromotionRecord& promotion) {
    // Without a creation time there is no age to tell, and the text is empty.
    return promotion.created_time() ? trackingAge(promotion).translated() : QString();
}

QString changeExplanation(double change) {
    const auto sentence = [change](const QString& posts, const QString& counted) {
        return fillIn("Your most recent %s gained %d %s so far today!",
                      {posts, QString::number(toWhole(change)), counted});
    };
    // The network decides the nouns; one that is not named here speaks of posts and likes.
    switch (setup().network) {
    case Network::Youtube:
    case Network::TikTok: return sentence("videos", "views");
    case Network::Soundcloud: return sentence("songs", "plays");
    default: return sentence("posts", "likes");
    }
}

}  // namespace vl
