/*
 * Reads Instagram's profile and hashtag pages, both through decodePageData. A profile is written
 * straight into the account record that the caller hands in, while a hashtag page becomes a
 * summary of its own, wrapped in an answer for the callback. Posts in either are lists of edges,
 * each with the media under "node".
 */
#include "data/pages/instagram.h"

#include "core/alerts.h"
#include "core/urls.h"
#include "data/pages/hashtags.h"
#include "data/pages/page_data.h"
#include "data/pages/page_posts.h"
#include "data/pages/page_request.h"
#include "data/pages/post_statistics.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace vl {
namespace {

// Dotted paths from a media node to its counts. postOf and storePagePosts both get this table, so
// a metric added here reaches both.
constexpr CountAt kPostCounts[] = {{metric::kLikes, "edge_media_preview_like.count"},
                                   {metric::kOrganicLikes, "edge_liked_by.count"},
                                   {metric::kComments, "edge_media_to_comment.count"},
                                   {metric::kViews, "video_view_count"}};

// The shortcode serves as the post's id and also forms its link, which is a path without a host.
// Only the first caption becomes the text. Qt yields an undefined value for a missing key or
// index, so a post without a caption gets an empty text rather than failing.
PostRecord postOf(const QJsonValue& node) {
    return pagePost(
        node,
        Json::object({{"id", textOf(node["shortcode"])},
                      {"location", textOf(node["location"]["name"])},
                      {"comments_disabled", flagOf(node["comments_disabled"])},
                      {"link", "/p/" + node["shortcode"].toString() + '/'},
                      {"text", node["edge_media_to_caption"]["edges"][0]["node"]["text"].toString()},
                      {"timestamp", numberOf(node["taken_at_timestamp"])},
                      {"image_url", textOf(node["thumbnail_src"])},
                      {"video_url", textOf(node["video_url"])},
                      {"is_video", flagOf(node["is_video"])},
                      {"is_likable", true},
                      {"auto_caption", textOf(node["accessibility_caption"])}}),
        kPostCounts);
}

// Fills the record in steps: profile fields, metrics and tags first, then the posts, and the
// sentiments last, when everything else from the page is in place.
void readUser(const QJsonValue& user, const AccountRecord& account) {
    const QJsonValue media = user["edge_owner_to_timeline_media"];
    const QJsonArray items = media["edges"].toArray();
    // "recent" stays an empty Json for an account without visible posts, so post_metrics is not
    // asked about an empty list.
    const Json metrics = Json::object({{metric::kFollowers, numberOf(user["edge_followed_by"]["count"])},
                                       {metric::kFollowing, numberOf(user["edge_follow"]["count"])},
                                       {metric::kPosts, numberOf(media["count"])},
                                       {"recent", items.isEmpty() ? Json() : post_metrics(items)}});
    // "exists" is set to true here, the counterpart of the false that readInstagramProfile notes
    // for a restricted profile.
    account.json().merge(Json::object({{"exists", true},
                                       {"parsed", true},
                                       {"id", idOf(user["id"])},
                                       {"ig_id", idOf(user["id"])},
                                       {"username", textOf(user["username"])},
                                       {"nice_name", textOf(user["full_name"])},
                                       {"bio", textOf(user["biography"])},
                                       {"profile_picture", textOf(user["profile_pic_url"])},
                                       {"is_verified", flagOf(user["is_verified"])},
                                       {"is_private", flagOf(user["is_private"])},
                                       {"followers_hidden", false},
                                       {"metrics", metrics},
                                       {"tags", topTags(compile_top_tags(items, ItemForm::Instagram))}}));
    storePagePosts(
        account, items, [](const QJsonValue& item) { return postOf(item["node"]); }, kPostCounts);
    account.json().ensureObject("bucket").ensureObject("schedule");
    storeSentiments(account);
}

// Gives nothing when the page holds no hashtag object. A hashtag without posts still gives a
// summary, but one with only its count and the restricted mark filled in.
std::optional<HashtagSummary> readHashtag(const QByteArray& page) {
    const QJsonValue hashtag = decodePageData(page).value["graphql"]["hashtag"];
    if (!hashtag.isObject())
        return std::nullopt;
    HashtagSummary summary{.exists = true, .count = hashtag["edge_hashtag_to_media"]["count"].toDouble()};
    // The flag alone is not enough: with the flag set and a count of 12, the tag is not restricted
    // and its recent posts are read. A missing count reads as 0.
    summary.restricted = hashtag["is_top_media_only"].toBool() && summary.count == 0;

    const QJsonArray top = hashtag["edge_hashtag_to_top_posts"]["edges"].toArray();
    const QJsonArray recent = hashtag["edge_hashtag_to_media"]["edges"].toArray();
    // Tags are counted over both lists together. A post that appears in both adds its tags twice.
    QJsonArray all = top;
    std::ranges::copy(recent, std::back_inserter(all));
    if (all.isEmpty())
        return summary;
    summary.top = post_metrics(top);
    if (!summary.restricted)
        summary.recent = post_metrics(recent);
    summary.hashtags = topTags(compile_top_tags(all, ItemForm::Instagram));
    return summary;
}

// Sorts a response into three kinds of answer: an error when the network failed, a summary when
// the tag was read or not found, and neither when the page could not be read.
HashtagAnswer hashtagAnswer(const HttpResponse& response) {
    if (response.isTransportError()) {
        logLine("[hashtagsig]NETWORK ERROR: " + response.transportError);
        return {.error = ApiError::network()};
    }
    // Tested before the general limit, so that a tag that was not found gives a default summary
    // instead of the empty answer for an unreadable page.
    if (response.status == kNotFound)
        return {.summary = HashtagSummary()};
    return {.summary = response.status < kFirstUnreadableStatus ? readHashtag(response.body) : std::nullopt};
}

}  // namespace

// Returns the whole decoded data, not just the user, once the record is filled. Without a user it
// returns nothing, and the record is left alone unless the page says that the profile is
// restricted.
std::optional<ParsedPage> readInstagramProfile(const AccountRecord& account, const QByteArray& page) {
    const auto [data, failure] = decodePageData(page);
    if (const QJsonValue user = data["graphql"]["user"]; user.isObject()) {
        readUser(user, account);
        return ParsedPage{Json::from(data)};
    }
    // The wording is searched for only when no user was found, so a biography that happens to
    // contain it does not mark an account as restricted.
    if (page.contains("Restricted profile")) {
        account.json().set("exists", false);
        showAlert({.title = "Attention!",
                   .message = "This account can't be retrieved because it is age restricted.",
                   .buttons = {"Ok"}});
    } else if (!failure.isEmpty()) {
        logError("serviceInfo:parseInfo " + failure);
    }
    return std::nullopt;
}

Task ig::hashtagsig(Owner& owner, const QString& tag, std::function<void(const HashtagAnswer&)> callback) {
    // The tag is encoded before it enters the path, since a raw "/" or "?" in it would change the
    // address.
    const QString url =
        setup().webHost(Network::Instagram) + "/explore/tags/" + pathStep(urlencode_str(tag)) + "/?__a=1";
    // The callback is captured by copy, because the parameter ends with this function. It gets an
    // answer for failed responses too.
    return device().http().send(owner, {.url = url}, [callback](const HttpResponse& response) {
        call(callback, hashtagAnswer(response));
    });
}

}  // namespace vl
