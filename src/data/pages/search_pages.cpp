#include "data/pages/search_pages.h"

#include "data/pages/page_data.h"
#include "data/pages/page_text.h"
#include "data/pages/tiktok.h"
#include "data/pages/youtube_data.h"

namespace vl {
namespace {

SearchAnswer unreadable(const QString& failure) {
    return {.error = ApiError{400, failure}};
}

/// The rows that `rowOf` makes of the entries, without those that name no account to look up.
template <class RowOf>
SearchAnswer answerWith(const QJsonValue& entries, RowOf rowOf) {
    std::vector<SearchResult> rows;
    for (const QJsonValue entry : entries.toArray()) {
        if (const SearchResult row(rowOf(entry)); !row.id().isEmpty())
            rows.push_back(row);
    }
    return rows.empty() ? SearchAnswer() : SearchAnswer{.rows = rows};
}

Markers searchMarkers(const Markers& builtIn) {
    return builtIn.overriddenBy("searchMatch1", "searchMatch2");
}

/// The count in a text such as "1,234 videos", without its separators but otherwise as the page wrote it.
Json countText(const std::optional<QString>& text, const QString& noun) {
    return text ? Json(withoutNoun(*text, noun).remove(',')) : Json(0);
}

void readChannelCounts(const QJsonValue& channel, const Json& row) {
    auto subscribers = youtubeText(channel["subscriberCountText"]);
    const auto videos = youtubeText(channel["videoCountText"]);
    // Newer pages put the handle where the subscribers stood, and the subscribers where the videos stood.
    const bool isShifted = videos && videos->contains("subscriber");
    if (subscribers && subscribers->startsWith('@'))
        subscribers.reset();
    if (isShifted)
        subscribers = videos;
    row.set("followers_hidden", !subscribers);
    row.set("metrics", Json::object({{metric::kFollowers, countText(subscribers, "subscriber")},
                                     {metric::kPosts, isShifted ? Json() : countText(videos, "video")}}));
}

Json youtubeRow(const QJsonValue& hit) {
    const QJsonValue channel = hit["channelRenderer"];
    const Json row = Json::object({{"id", textOf(channel["channelId"])},
                                   {"nice_name", textOf(channel["title"]["simpleText"])},
                                   {"profile_picture", youtubePicture(channel["thumbnail"])},
                                   {"bio", youtubeText(channel["descriptionSnippet"]).value_or("")},
                                   {"is_verified", false},
                                   {"is_artist", false}});
    readChannelCounts(channel, row);
    readBadges(channel["ownerBadges"], row);
    return row;
}

Json tikTokRow(const QJsonValue& entry) {
    const QJsonValue user = entry["user_info"];
    return Json::object(
        {{"id", textOf(user["unique_id"])},
         {"nice_name", textOf(user["nickname"])},
         {"bio", user["signature"].toString()},
         {"profile_picture", textOf(user["avatar_thumb"]["url_list"][0])},
         {"is_verified", !user["custom_verify"].toString().isEmpty()},
         {"followers_hidden", false},
         {"metrics", Json::object({{metric::kFollowers, numberOf(user["follower_count"])}})}});
}

Json twitterRow(const QJsonValue& user) {
    return Json::object({{"id", textOf(user["screen_name"])},
                         {"nice_name", textOf(user["name"])},
                         {"profile_picture", textOf(user["profile_image_url_https"])},
                         {"is_verified", flagOf(user["verified"])},
                         {"is_private", flagOf(user["is_protected"])},
                         {"location", textOf(user["location"])}});
}

Json instagramRow(const QJsonValue& entry) {
    const QJsonValue user = entry["user"];
    const auto followers = numberOf(user["follower_count"]);
    return Json::object({{"id", textOf(user["username"])},
                         {"nice_name", textOf(user["username"])},
                         {"full_name", textOf(user["full_name"])},
                         {"has_ananymous_profile_picture", flagOf(user["has_ananymous_profile_picture"])},
                         {"profile_picture", textOf(user["profile_pic_url"])},
                         {"is_verified", flagOf(user["is_verified"])},
                         {"is_private", flagOf(user["is_private"])},
                         {"followers_hidden", false},
                         {"position", numberOf(entry["position"])},
                         {"metrics", followers ? Json::object({{metric::kFollowers, followers}}) : Json()}});
}

SearchResult soundcloudRow(const Json& user) {
    return SearchResult(
        Json::object({{"id", user["permalink"]},
                      {"nice_name", user["username"]},
                      {"profile_picture", user["avatar_url"]},
                      {"is_verified", user["plan"].text() != "Free"},
                      {"is_private", false},
                      {"location", user["country"]},
                      {"metrics", Json::object({{metric::kFollowers, user["followers_count"]},
                                                {metric::kFollowing, user["followings_count"]},
                                                {metric::kPosts, user["track_count"]}})}}));
}

}  // namespace

SearchAnswer readYoutubeSearch(const QByteArray& page) {
    const Markers markers = searchMarkers({"ytInitialData =", "};"});
    const auto text = cutBetween(page, markers, markers.end.size() - 1);
    const auto [data, failure] = text ? decodePageData(*text) : Decoded();
    if (!failure.isEmpty())
        return unreadable(failure);
    if (numberOf(data["estimatedResults"]).value_or(0) <= 0)
        return {};

    const QJsonValue results = data["contents"]["twoColumnSearchResultsRenderer"]["primaryContents"];
    const QJsonValue sections = results["sectionListRenderer"]["contents"];
    if (!sections.isArray())
        return unreadable("The page has no list of results.");
    for (const QJsonValue section : sections.toArray()) {
        if (SearchAnswer answer = answerWith(section["itemSectionRenderer"]["contents"], youtubeRow);
            answer.rows)
            return answer;
    }
    return {};
}

SearchAnswer readTikTokSearch(const QByteArray& page) {
    const auto text = cutElement(page, searchMarkers({kTikTokDataElement, "</script>"}));
    const auto [data, failure] = text ? decodePageData(*text) : Decoded();
    return failure.isEmpty() ? answerWith(data["query"]["user_list"], tikTokRow) : unreadable(failure);
}

SearchAnswer readTwitterSearch(const QByteArray& page) {
    const QJsonValue data = decodePageData(page).value;
    return numberOf(data["num_results"]) > 0 ? answerWith(data["users"], twitterRow) : SearchAnswer();
}

SearchAnswer readInstagramSearch(const QByteArray& page) {
    const QJsonValue data = decodePageData(page).value;
    return data["status"].toString() == "ok" ? answerWith(data["users"], instagramRow) : SearchAnswer();
}

SearchAnswer readSoundcloudSearch(const ApiReply& reply) {
    const Json users = reply.data()["data"];
    if (reply.error() || !users.isArray())
        return {};
    std::vector<SearchResult> rows;
    for (const Json& user : users.items()) {
        if (const SearchResult row = soundcloudRow(user); !row.id().isEmpty())
            rows.push_back(row);
    }
    return {.rows = rows};
}

}  // namespace vl
