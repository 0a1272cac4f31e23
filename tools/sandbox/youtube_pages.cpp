/*
 * Builds the search, channel and watch pages and the XML feed from the world's channels. The HTML
 * pages carry their data as JSON assigned to the script variables ytInitialData and
 * ytInitialPlayerResponse. Each handler first asks the world for its channels or video; small
 * builders then make the JSON parts, and nest wraps them in the outer keys, given as paths with
 * slashes. Those paths are what a reader of the pages follows, so changing one changes the format.
 * Figures that move with time are taken at world.now().
 */
#include "sandbox/youtube_pages.h"

#include <QDateTime>
#include <QXmlStreamWriter>

#include "core/numbers.h"
#include "sandbox/markup.h"

namespace vl::sandbox {
namespace {

Json simpleText(const QString& text) {
    return nest("simpleText", text);
}

Json runs(const QString& text) {
    return nest("runs", Json::array({nest("text", text)}));
}

Json thumbnails(const QString& address) {
    return nest("thumbnails", Json::array({nest("url", address)}));
}

// Dates are worked out in UTC so that the pages do not depend on the time zone of the machine.
QDateTime utc(qint64 time) {
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
}

/// Cut to three digits, as the service shows it: "4.1M", "97.4K", "870".
QString roughCount(double count) {
    // The units run from large to small, and the first one that the count reaches is used, so
    // their order matters.
    for (const auto& [unit, letter] : {std::pair(1e9, 'B'), {1e6, 'M'}, {1e3, 'K'}}) {
        // The step is the worth of the third digit. For 97,432 the unit is 1,000 and the count is
        // at least 10 units, so the step is 100; 974 whole steps make 97,400, shown as "97.4K".
        // Cutting down instead of rounding keeps 999,999 at "999K", where rounding would give
        // "1000K".
        const double step = unit / (count >= 100 * unit ? 1 : count >= 10 * unit ? 10 : 100);
        if (count >= unit)
            return numberText(std::floor(count / step) * step / unit) + letter;
    }
    return numberText(count);
}

Json subscriberText(const World& world, const Channel& channel) {
    // For a hidden count the value is left empty, so neither the search hit nor the channel page
    // gives the number.
    if (channel.spec().hidesFollowers)
        return {};
    return simpleText(roughCount(channel.followers(world.now())) + " subscribers");
}

Json badges(const Channel& channel) {
    if (!channel.isVerified())
        return {};
    // Only the Artist badge gets the artist style; other verified channels get the plain one.
    const bool isArtist = channel.spec().badge == Badge::Artist;
    return Json::array({nest("metadataBadgeRenderer/style",
                             isArtist ? "BADGE_STYLE_TYPE_VERIFIED_ARTIST" : "BADGE_STYLE_TYPE_VERIFIED")});
}

// The variable name is written as it stands, so it must be a valid JavaScript name.
QByteArray script(const QByteArray& variable, const Json& data) {
    return "<script>var " + variable + " = " + scriptJson(data) + ";</script>\n";
}

// Shared by the channel and watch pages, which thus give the channel id outside their script data
// too.
QByteArray channelTag(const Channel& channel) {
    return "<meta itemprop=\"channelId\" content=\"" + channel.id().toUtf8() + "\">\n";
}

Json searchHit(const World& world, const Channel& channel) {
    // The videos are counted in full, whereas the subscriber text is cut to three digits.
    const QString videos = pretty_comma(channel.videoCount(world.now())) + " videos";
    return nest("channelRenderer", Json::object({{"channelId", channel.id()},
                                                 {"title", simpleText(channel.spec().title)},
                                                 {"thumbnail", thumbnails(world.avatarAddress(channel))},
                                                 {"descriptionSnippet", runs(channel.spec().bio)},
                                                 {"subscriberCountText", subscriberText(world, channel)},
                                                 {"videoCountText", simpleText(videos)},
                                                 {"ownerBadges", badges(channel)}}));
}

/// The `contents` of a channel page whose only tab holds that section.
Json tabWith(const Json& section) {
    // Both lists, that of tabs and that of sections, hold a single element, so a reader reaches
    // the section through the first of each.
    const Json tab = nest("tabRenderer/content/sectionListRenderer/contents", Json::array({section}));
    return nest("twoColumnBrowseResultsRenderer/tabs", Json::array({tab}));
}

Json normalChannel(const World& world, const Channel& channel) {
    const ChannelSpec& spec = channel.spec();
    const auto header =
        Json::object({{"channelId", channel.id()},
                      {"badges", badges(channel)},
                      {"avatar", thumbnails(world.avatarAddress(channel))},
                      {"navigationEndpoint", nest("browseEndpoint/canonicalBaseUrl", "/@" + spec.handle)},
                      {"subscriberCountText", subscriberText(world, channel)}});
    const auto metadata =
        Json::object({{"title", spec.title},
                      {"description", spec.bio},
                      {"isFamilySafe", true},
                      {"rssUrl", world.address() + "/feeds/videos.xml?channel_id=" + channel.id()}});
    // The total of views stands in the tab's section and not in the header, and is written out in
    // full.
    const Json about = nest("channelAboutFullMetadataRenderer/viewCountText",
                            simpleText(pretty_comma(channel.views(world.now())) + " views"));
    return Json::object({{"header", nest("c4TabbedHeaderRenderer", header)},
                         {"metadata", nest("channelMetadataRenderer", metadata)},
                         {"contents", tabWith(nest("itemSectionRenderer/contents", Json::array({about})))}});
}

// The alert is all that the data holds: without header, metadata or contents, nothing in it tells
// which channel this was, which is why the function takes no channel.
Json terminatedChannel() {
    const auto alert = Json::object({{"type", "ERROR"}, {"text", simpleText(kTerminatedNotice)}});
    return nest("alerts", Json::array({nest("alertRenderer", alert)}));
}

// The gate stands where a normal page has its about section. The data gives title and avatar, but
// no channelId field and no subscriber or view counts.
Json ageGatedChannel(const World& world, const Channel& channel) {
    const auto gate = Json::object({{"channelTitle", channel.spec().title},
                                    {"mainText", runs(kAgeGateNotice)},
                                    {"avatar", thumbnails(world.avatarAddress(channel))}});
    return nest("contents", tabWith(nest("channelAgeGateRenderer", gate)));
}

// This layout has no channelMetadataRenderer: the id and the subscribers sit in the subscribe
// button, and the title, description and picture in the microformat. Badges and views are not
// given.
Json topicChannel(const World& world, const Channel& channel) {
    const auto button =
        Json::object({{"channelId", channel.id()}, {"subscriberCountText", subscriberText(world, channel)}});
    const auto texts = Json::object({{"title", channel.spec().title},
                                     {"description", channel.spec().bio},
                                     {"thumbnail", thumbnails(world.avatarAddress(channel))}});
    return Json::object({{"header", nest("carouselHeaderRenderer/channelDetails/topicChannelDetailsRenderer/"
                                         "subscribeButton/subscribeButtonRenderer",
                                         button)},
                         {"microformat", nest("microformatDataRenderer", texts)}});
}

Json channelData(const World& world, const Channel& channel) {
    // A kind without a case of its own, such as one added later, gets the normal layout.
    switch (channel.spec().kind) {
    case ChannelKind::Terminated: return terminatedChannel();
    case ChannelKind::AgeGated: return ageGatedChannel(world, channel);
    case ChannelKind::Topic: return topicChannel(world, channel);
    default: return normalChannel(world, channel);
    }
}

// The offset is fixed text and is right only because utc() has put the time in UTC. Time 0 gives
// "1970-01-01T00:00:00+00:00".
QString feedTime(qint64 time) {
    return utc(time).toString("yyyy-MM-ddTHH:mm:ss+00:00");
}

void writeEntry(QXmlStreamWriter& xml, const World& world, const Video& video) {
    xml.writeStartElement("entry");
    xml.writeTextElement("yt:videoId", video.id);
    xml.writeTextElement("title", video.title);
    // writeAttribute belongs to the element begun last, so it has to follow its writeEmptyElement
    // directly, before any other element or text is written.
    xml.writeEmptyElement("link");
    xml.writeAttribute("href", world.watchAddress(video));
    xml.writeTextElement("published", feedTime(video.published));
    xml.writeStartElement("media:group");
    xml.writeEmptyElement("media:thumbnail");
    xml.writeAttribute("url", world.thumbnailAddress(video));
    xml.writeTextElement("media:description", video.description);
    xml.writeStartElement("media:community");
    xml.writeEmptyElement("media:starRating");
    xml.writeAttribute("count", numberText(video.ratings));
    xml.writeAttribute("average", fixedText(video.ratingAverage, 2));
    xml.writeEmptyElement("media:statistics");
    xml.writeAttribute("views", numberText(video.views));
    // These three calls close media:community, media:group and entry, from the inside out. The
    // empty elements need no closing call.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

Json playerData(const World& world, const Channel& channel, const Video& video) {
    // Length and views are given as text while the average rating stays a number, so a reader has
    // to convert the first two.
    const auto details = Json::object({{"videoId", video.id},
                                       {"title", video.title},
                                       {"shortDescription", video.description},
                                       {"lengthSeconds", numberText(video.duration)},
                                       {"channelId", channel.id()},
                                       {"averageRating", video.ratingAverage},
                                       {"allowRatings", true},
                                       {"viewCount", numberText(video.views)},
                                       {"author", channel.spec().title}});
    const auto publishing = Json::object({{"publishDate", utc(video.published).toString("yyyy-MM-dd")},
                                          {"thumbnail", thumbnails(world.thumbnailAddress(video))},
                                          {"isUnlisted", false},
                                          {"category", "Entertainment"}});
    return Json::object({{"playabilityStatus", nest("status", "OK")},
                         {"videoDetails", details},
                         {"microformat", nest("playerMicroformatRenderer", publishing)}});
}

Json watchData(const Video& video) {
    const auto button = [](const char* icon, double count) {
        return nest("toggleButtonRenderer", Json::object({{"defaultIcon", nest("iconType", icon)},
                                                          {"defaultText", simpleText(roughCount(count))}}));
    };
    // Dislikes are the ratings that remain after the likes: 12,345 ratings with 12,000 likes leave
    // 345, so the buttons read "12K" and "345".
    const auto buttons =
        Json::array({button("LIKE", video.likes()), button("DISLIKE", video.ratings - video.likes())});
    const auto info = Json::object({{"dateText", simpleText(utc(video.published).toString("MMM d, yyyy"))},
                                    {"videoActions", nest("menuRenderer/topLevelButtons", buttons)}});
    return Json::object({{"currentVideoEndpoint", nest("watchEndpoint/videoId", video.id)},
                         {"contents", nest("twoColumnWatchNextResults/results/results/contents",
                                           Json::array({nest("videoPrimaryInfoRenderer", info)}))}});
}

}  // namespace

Response youtubeSearchPage(const World& world, const Request& request, const QString&) {
    const auto hits = Json::array();
    for (const Channel* channel : world.search(request.text("search_query")))
        hits.append(searchHit(world, *channel));
    // A search without hits still gives a full page, with "0" as the estimate and an empty list.
    // An empty query ends up here as well, since World::search finds nothing for it.
    const auto data = Json::object(
        {{"estimatedResults", QString::number(hits.size())},
         {"contents", nest("twoColumnSearchResultsRenderer/primaryContents/sectionListRenderer/contents",
                           Json::array({nest("itemSectionRenderer/contents", hits)}))}});
    return htmlPage("Search", {}, {}, script("ytInitialData", data));
}

Response youtubeChannelPage(const World& world, const Request&, const QString& name) {
    const Channel* channel = world.find(name);
    // Only a name that the world does not know gives the missing page. A terminated channel is
    // still found, and gets a page that carries the alert.
    if (!channel)
        return missingPage();
    return htmlPage(channel->spec().title, world.avatarAddress(*channel), channel->spec().bio,
                    channelTag(*channel) + script("ytInitialData", channelData(world, *channel)));
}

Response youtubeFeed(const World& world, const Request& request, const QString&) {
    const Channel* channel = world.find(request.text("channel_id"));
    // The feed is stricter than the channel page: a channel that exists but is not open is missing
    // here too.
    if (!channel || !channel->isOpen())
        return missingPage();

    Response feed{200, "text/xml; charset=utf-8"};
    // The writer puts its output straight into feed.body, so the response has to exist before it
    // and outlive the writing.
    QXmlStreamWriter xml(&feed.body);
    xml.writeStartDocument();
    xml.writeStartElement("feed");
    xml.writeAttribute("xmlns", "http://www.w3.org/2005/Atom");
    // The prefixes are written by hand as part of the element names, so they must be declared
    // here; without this a namespace-aware parser would reject the feed.
    xml.writeAttribute("xmlns:yt", "urn:sandbox:yt");
    xml.writeAttribute("xmlns:media", "urn:sandbox:media");
    xml.writeTextElement("title", channel->spec().title);
    xml.writeTextElement("published", feedTime(channel->joined()));
    for (const Video& video : channel->recentVideos(world.now()))
        writeEntry(xml, world, video);
    // This also closes the feed element, which has no writeEndElement of its own.
    xml.writeEndDocument();
    return feed;
}

Response youtubeWatchPage(const World& world, const Request& request, const QString&) {
    const auto upload = world.findVideo(request.text("v"));
    // A video with a negative number is found by its id, yet is shown as unavailable just like an
    // unknown one. Both get an ordinary HTML page with an ERROR status and no ytInitialData, not
    // the missing page.
    if (!upload || upload->video.number < 0) {
        const auto status = Json::object({{"status", "ERROR"}, {"reason", "Video unavailable"}});
        return htmlPage("Video unavailable", {}, {},
                        script("ytInitialPlayerResponse", nest("playabilityStatus", status)));
    }
    // The names refer into upload, which therefore has to live until the page is built.
    const auto& [channel, video] = *upload;
    // The player data says "OK" for a restricted video too, so this tag is what marks the
    // restriction in the page.
    const QByteArray ageTag =
        video.isRestricted ? "<meta property=\"og:restrictions:age\" content=\"18+\">\n" : "";
    return htmlPage(video.title, world.thumbnailAddress(video), video.description,
                    channelTag(*channel) + ageTag +
                        script("ytInitialPlayerResponse", playerData(world, *channel, video)) +
                        script("ytInitialData", watchData(video)));
}

}  // namespace vl::sandbox
