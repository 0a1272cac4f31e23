#include "data/pages/youtube_channel.h"

#include "core/urls.h"
#include "data/pages/page_data.h"
#include "data/pages/page_request.h"
#include "data/pages/page_text.h"
#include "data/pages/youtube_data.h"
#include "engine/base/log.h"

namespace vl {
namespace {

Decoded decodeChannelData(const QByteArray& page) {
    // The oldest form hands the data to the browser inside a quoted string.
    if (const auto quoted = cutBetween(page, {R"(window["ytInitialData"] = JSON.parse(")", R"(");)"}))
        return decodePageData(
            decodePageData("[\"" + quoted->toByteArray() + ']').value[0].toString().toUtf8());
    for (const char* start : {R"(window["ytInitialData"] = )", "ytInitialData = "}) {
        if (const auto text = cutBetween(page, {start, "};"}))
            return decodePageData(*text);
    }
    return {};
}

/// The first section of each tab that has content.
std::vector<QJsonValue> tabSections(const QJsonValue& data) {
    std::vector<QJsonValue> sections;
    for (const QJsonValue tab : data["contents"]["twoColumnBrowseResultsRenderer"]["tabs"].toArray()) {
        const QJsonValue content = tab["tabRenderer"]["content"];
        if (content.isObject())
            sections.push_back(content["sectionListRenderer"]["contents"][0]);
    }
    return sections;
}

void readAlerts(const QJsonValue& data, const Json& record) {
    for (const QJsonValue entry : data["alerts"].toArray()) {
        const QJsonValue alert = entry["alertRenderer"];
        const QString text = alert["text"]["simpleText"].toString();
        if (alert["type"].toString() != "ERROR" || text.isEmpty())
            continue;
        if (text.chopped(1).contains("exist"))
            record.set("exists", false);
        else if (text.contains("has been terminated"))
            record.merge(Json::object({{"is_private", true}, {"is_terminated", true}, {"bio", text}}));
    }
}

void readAgeGate(const QJsonValue& gate, const Json& record) {
    if (!gate.isObject())
        return;
    QString notice;
    for (const QJsonValue run : gate["mainText"]["runs"].toArray())
        notice += run["text"].toString();
    record.merge(Json::object({{"is_private", true},
                               {"is_restricted", true},
                               {"nice_name", textOf(gate["channelTitle"])},
                               {"bio", notice},
                               {"profile_picture", youtubePicture(gate["avatar"])}}));
}

/// Stops at the first thing that the page lacks, and keeps what it has read until then.
void readTopicChannel(const QJsonValue& data, const AccountRecord& channel) {
    const QJsonValue details = data["header"]["carouselHeaderRenderer"]["channelDetails"];
    const QJsonValue button =
        details["topicChannelDetailsRenderer"]["subscribeButton"]["subscribeButtonRenderer"];
    const QJsonValue texts = data["microformat"]["microformatDataRenderer"];
    const auto take = [&](const QString& key, const Json& value) {
        if (!value.isAbsent())
            channel.json().set(key, value);
        return !value.isAbsent();
    };

    const QJsonValue subscribers = button["subscriberCountText"]["simpleText"];
    if (!take("username", textOf(button["channelId"])) || !subscribers.isString())
        return;
    channel.metrics().set(metric::kFollowers, yt_subscriber_count(subscribers.toString()));
    if (take("nice_name", textOf(texts["title"])) && take("bio", textOf(texts["description"])) &&
        take("profile_picture", youtubePicture(texts["thumbnail"])))
        channel.json().merge(Json::object({{"is_private", true}, {"is_yt_special", true}}));
}

std::optional<QString> firstBoldRun(const QJsonValue& text) {
    for (const QJsonValue run : text["runs"].toArray()) {
        if (run["bold"].toBool())
            return textOf(run["text"]).text();
    }
    return std::nullopt;
}

void readCounts(const QJsonValue& header, const QJsonValue& section, const AccountRecord& channel) {
    const QJsonValue about =
        section["itemSectionRenderer"]["contents"][0]["channelAboutFullMetadataRenderer"];
    const Metrics metrics = channel.metrics();
    for (const auto& text :
         {youtubeText(header["subscriberCountText"]), firstBoldRun(about["subscriberCountText"])}) {
        if (text && !metrics.followers())
            metrics.set(metric::kFollowers, yt_subscriber_count(*text));
    }
    channel.json().set("followers_hidden", !metrics.followers());

    const QJsonValue views = about["viewCountText"];
    if (const auto text = views["simpleText"].isString() ? youtubeText(views) : firstBoldRun(views))
        metrics.set(metric::kViews, yt_video_views_count(*text).value_or(0));
}

std::optional<QString> legacyUserName(const QJsonValue& header) {
    const QString prefix = "/user/";
    const QString path = header["navigationEndpoint"]["browseEndpoint"]["canonicalBaseUrl"].toString();
    return path.startsWith(prefix) ? std::optional(path.mid(prefix.size())) : std::nullopt;
}

QString feedAddress(const QString& offered, const QString& channelId) {
    if (isOnWebHost(offered, Network::Youtube))
        return offered;
    return setup().webHost(Network::Youtube) + "/feeds/videos.xml?channel_id=" + urlencode_str(channelId);
}

std::optional<ChannelPage> readNormalChannel(const QJsonValue& data, const AccountRecord& channel) {
    const QJsonValue header = data["header"]["c4TabbedHeaderRenderer"];
    const QJsonValue metadata = data["metadata"]["channelMetadataRenderer"];
    const auto picture = youtubePicture(header["avatar"]);
    if (!header["channelId"].isString() || !picture || !metadata["title"].isString() ||
        !data["contents"]["twoColumnBrowseResultsRenderer"].isObject())
        return std::nullopt;

    const QString title = metadata["title"].toString();
    channel.json().merge(Json::object({{"username", textOf(header["channelId"])},
                                       {"is_verified", false},
                                       {"profile_picture", picture},
                                       {"title", title},
                                       {"nice_name", legacyUserName(header).value_or(title)},
                                       {"canonical_name", legacyUserName(header)},
                                       {"bio", textOf(metadata["description"])},
                                       {"is_family_safe", flagOf(metadata["isFamilySafe"])},
                                       {"is_paid_channel", metadata["isPaidChannel"].toBool()}}));
    readBadges(header["badges"], channel.json());
    const std::vector<QJsonValue> sections = tabSections(data);
    readCounts(header, sections.empty() ? QJsonValue() : sections.front(), channel);
    return ChannelPage{feedAddress(metadata["rssUrl"].toString(), channel.username())};
}

}  // namespace

AccountRecord blankChannel(const QString& channelId) {
    const Metrics insight;
    insight.zeroMissing({metric::kRatings, metric::kComments, metric::kViews, metric::kRatingAverage,
                         metric::kEngagement, metric::kScore});
    return AccountRecord(Json::object({{"username", channelId},
                                       {"posts", Json::array()},
                                       {"tags", Json::array()},
                                       {"is_verified", false},
                                       {"exists", false},
                                       {"is_private", false},
                                       {"scrape_count", 0},
                                       {"insight", insight.json()},
                                       {"metrics", Json::object({{metric::kViews, 0}})}}));
}

std::optional<ChannelPage> readChannelPage(const AccountRecord& channel, const QByteArray& page) {
    const auto [data, failure] = decodeChannelData(page);
    if (!failure.isEmpty())
        logLine(failure);
    if (!data.isObject())
        return std::nullopt;

    const Json& record = channel.json();
    record.merge(Json::object({{"exists", true},
                               {"parsed", true},
                               {"is_private", false},
                               {"followers_hidden", false},
                               {"metrics", Json::object({{metric::kViews, 0}})}}));
    readAlerts(data, record);
    for (const QJsonValue& section : tabSections(data))
        readAgeGate(section["channelAgeGateRenderer"], record);
    if (!data["header"]["c4TabbedHeaderRenderer"].isObject())
        readTopicChannel(data, channel);
    if (channel.isMissing() || channel.is_private())
        return ChannelPage();
    return readNormalChannel(data, channel);
}

}  // namespace vl
