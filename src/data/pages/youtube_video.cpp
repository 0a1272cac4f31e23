/*
 * Builds a video's record from the two JSON blocks embedded in a watch page. The record starts
 * with defaults and the id in the address; the player data then fills in most fields, and the
 * initial data adds likes, the displayed date and a view count where none was found. Both blocks
 * may replace the id, so the order of the steps decides which source wins. `yt::video` fetches the
 * page and `answerTo` sorts the outcomes, while `readWatchPage` works on the bytes alone.
 */
#include "data/pages/youtube_video.h"

#include "data/pages/page_data.h"
#include "data/pages/page_request.h"
#include "data/pages/page_text.h"
#include "data/pages/youtube_data.h"

namespace vl {
namespace {

// Without a text in `id` nothing changes, so an id found earlier stays. The link is written
// together with the id to keep the two in step.
void setId(const PostRecord& video, const Json& id) {
    if (const auto text = id.text())
        video.json().merge(
            Json::object({{"id", id}, {"link", setup().webHost(Network::Youtube) + "/watch?v=" + *text}}));
}

PostRecord blankVideo(const QString& address) {
    const PostRecord video(Json::object({{"exists", true},
                                         {"restricted", false},
                                         {"is_video", true},
                                         {"unlisted", false},
                                         {"live", false},
                                         {"members_only", false},
                                         {"metrics", Json::object()}}));
    // An address that ends in "watch?v=abc&t=5" is cut to "abc&t=5" and then to "abc".
    if (address.contains("watch?v="))
        setId(video, address.section("watch?v=", 1).section('&', 0, 0));
    return video;
}

QJsonValue decodeBlock(const QByteArray& page, const Markers& markers) {
    const auto text = cutBetween(page, markers);
    return text ? decodePageData(*text).value : QJsonValue();
}

QJsonValue playerData(const QByteArray& page) {
    const QByteArray start = "ytInitialPlayerResponse = ";
    const QJsonValue data = decodeBlock(page, {start, "};"});
    // The longer ending is tried only when the first cut does not decode to an object.
    return data.isObject() ? data : decodeBlock(page, {start, "}; var"});
}

void readPlayerData(const QJsonValue& player, const PostRecord& video) {
    const QJsonValue status = player["playabilityStatus"];
    const QString reason = status["reason"].toString();
    // Only this reason marks the video as gone here. The record then keeps its defaults and the id
    // from the address, because `readWatchPage` skips the initial data too.
    if (reason == "Video unavailable") {
        video.json().set("exists", false);
        return;
    }
    const QJsonValue details = player["videoDetails"];
    const QJsonValue publishing = player["microformat"]["playerMicroformatRenderer"];
    setId(video, textOf(details["videoId"]));
    video.json().merge(Json::object(
        {{"text", textOf(details["title"])},
         {"description", textOf(details["shortDescription"])},
         {"duration", numberOf(details["lengthSeconds"])},
         {"channel_id", textOf(details["channelId"])},
         {"allowRatings", flagOf(details["allowRatings"])},
         {"author", textOf(details["author"])},
         {"live", details["isLive"].toBool()},
         {"timestamp", YTTimeParse(publishing["publishDate"].toString())},
         {"image_url", youtubePicture(publishing["thumbnail"])},
         {"unlisted", publishing["isUnlisted"].toBool()},
         {"category", textOf(publishing["category"])},
         {"members_only", status["status"].toString() == "UNPLAYABLE" && reason.contains("members-only")}}));
    video.metrics().set(metric::kRatingAverage, numberOf(details["averageRating"]));
    // Set only when present, because `readInitialData` uses its own count just where this one is
    // missing.
    if (const auto views = idOf(details["viewCount"]).text())
        video.metrics().set(metric::kViews, yt_video_views_count(*views));
}

void readLikeButtons(const QJsonValue& buttons, const Metrics& metrics) {
    for (const QJsonValue entry : buttons.toArray()) {
        const QJsonValue button = entry["toggleButtonRenderer"];
        const QString icon = button["defaultIcon"]["iconType"].toString();
        const auto text = textOf(button["defaultText"]["simpleText"]).text();
        // A dislike button may show the plain word "Dislike" in place of a number. It is then
        // passed over and sets no count.
        if (text && icon == "LIKE")
            metrics.set(metric::kLikes, yt_video_likes_count(*text));
        else if (text && icon == "DISLIKE" && text->toLower() != "dislike")
            metrics.set(metric::kDislikes, yt_video_dislikes_count(*text));
    }
    // The sum is stored only if one of the counts is there, so a video that shows neither gets no
    // ratings from here. With 120 likes and 3 dislikes it is 123.
    if (metrics.likes() || metrics.get(metric::kDislikes))
        metrics.set(metric::kRatings, metrics.count(metric::kLikes) + metrics.count(metric::kDislikes));
}

QJsonValue primaryInfo(const QJsonValue& data) {
    const QJsonValue results = data["contents"]["twoColumnWatchNextResults"]["results"]["results"];
    for (const QJsonValue entry : results["contents"].toArray()) {
        if (const QJsonValue info = entry["videoPrimaryInfoRenderer"]; info.isObject())
            return info;
    }
    return {};
}

void readInitialData(const QJsonValue& data, const PostRecord& video) {
    setId(video, textOf(data["currentVideoEndpoint"]["watchEndpoint"]["videoId"]));
    const QJsonValue info = primaryInfo(data);
    auto views = youtubeText(info["viewCount"]["videoViewCountRenderer"]["viewCount"]);
    if (views && !video.metrics().views()) {
        // The words are turned into a bare number before parsing: "No views" becomes "0" and "57
        // watching now" becomes "57", so a live video's viewers are stored as its views.
        views->replace("No views", "0").remove(" watching now");
        video.metrics().set(metric::kViews, yt_video_views_count(*views));
    }
    video.json().set("timestamp_str", textOf(info["dateText"]["simpleText"]));
    readLikeButtons(info["videoActions"]["menuRenderer"]["topLevelButtons"], video.metrics());
}

VideoAnswer answerTo(const QString& address, const HttpResponse& response) {
    if (response.isTransportError())
        return {.error = ApiError::network()};
    // An empty page has neither data block, so a video that is not found gives a record with
    // `exists` false and the id from the address. The unreadable statuses below give no record at
    // all.
    if (response.status == kNotFound)
        return {.video = readWatchPage(address, {})};
    if (response.status >= kFirstUnreadableStatus)
        return {};
    return {.video = readWatchPage(address, response.body)};
}

}  // namespace

PostRecord readWatchPage(const QString& address, const QByteArray& page) {
    const PostRecord video = blankVideo(address);
    const QJsonValue player = playerData(page);
    const QJsonValue initial = decodeBlock(page, {"ytInitialData = ", "};"});
    // One block is enough to go on, as lookups in the other then come out undefined.
    if (!player.isObject() && !initial.isObject()) {
        video.json().set("exists", false);
        return video;
    }
    video.json().set("restricted", page.contains("og:restrictions:age"));
    readPlayerData(player, video);
    if (video.exists())
        readInitialData(initial, video);
    return video;
}

Task yt::video(Owner& owner, const QString& address, std::function<void(const VideoAnswer&)> callback) {
    const auto source = youtubeSource(address);
    // The empty answer goes through the owner as well, so callers get a task here just as they do
    // for a fetch.
    if (!source)
        return owner.after(0, [callback] { call(callback, VideoAnswer()); });
    return fetchPage(
        owner, *source, Agent::SearchAndWatch, "yt:video",
        [address, callback](const HttpResponse& response) { call(callback, answerTo(address, response)); });
}

}  // namespace vl
