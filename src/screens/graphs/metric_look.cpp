/*
 * Maps a metric's key to the words and pictures that stand for it, depending on the network the
 * app is set up for. overlay_bottom_menu takes names and glyphs from here for its rows, and
 * overlay_graph takes the title and the large image.
 */
#include "screens/graphs/metric_look.h"

#include <map>

#include "core/setup.h"
#include "data/records/metrics.h"
#include "kit/base/styles.h"

namespace vl {
namespace {

MetricLook look(const QString& name, const QString& title, const char* image, const char* glyph,
                QSizeF glyphSize) {
    // A null image becomes an empty string, which overlay_graph checks before it adds a picture.
    return {name, title, image ? appImage(image) : QString(), appImage(glyph), glyphSize};
}

// Derives the title from the name, so "Interest" is headed "INTEREST". Metrics whose heading
// differs, such as "Channel Views" with "VIEWS", use the longer form.
MetricLook look(const QString& name, const char* image, const char* glyph, QSizeF glyphSize) {
    return look(name, name.toUpper(), image, glyph, glyphSize);
}

}  // namespace

MetricLook lookOfMetric(const QString& key) {
    using namespace metric;
    const bool isYoutube = setup().isYoutube();
    const QString value = setup().is(Network::Soundcloud) ? "Track Value" : "Post Value";
    // Built on each call, so the labels follow the current setup.
    const std::map<QString, MetricLook> looks{
        {kPosts, look(setup().POSTS, "stat_posts.png", "posts_icon.png", {41, 41})},
        {kFollowers, isYoutube
                         ? look(setup().FOLLOWERS, "stat_followers.png", "people_icon_lg_yt.png", {65, 42})
                         : look(setup().FOLLOWERS, "stat_followers.png", "people_icon_lg.png", {64, 41})},
        {kChannelViews, look("Channel Views", "VIEWS", "stat_views.png", "channelviews_icon.png", {59, 41})},
        {kViews, look("Views", "stat_views.png", "following_icon_lg.png", {62, 40})},
        {kFollowing, look("Following", "stat_following.png", "following_icon_lg.png", {31, 41})},
        {kValueMax, look(value, value, "stat_value.png", "value_icon_lg.png", {23, 41})},
        {kPerYear, look("Frequency", "stat_frequency.png", "frequency_icon_lg.png", {41, 41})},
        {kEngagement, look("Engagement", "stat_engagement.png", "engagement_icon_lg.png", {45, 41})},
        {kInterest, look("Interest", "stat_interest.png", "interest_icon_lg.png", {36, 41})},
        {kStrength,
         look(isYoutube ? "Strength" : "Social Score", "stat_score.png", "score_icon_lg.png", {31, 41})},
    };
    const auto found = looks.find(key);
    // An unknown key still yields a usable look: the key itself as name, a placeholder title and
    // no large image.
    return found != looks.end() ? found->second
                                : look(key, "TITLE", nullptr, "following_icon_lg.png", {62, 40});
}

}  // namespace vl
