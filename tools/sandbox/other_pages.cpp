/*
 * Answers requests for Twitter, TikTok and Instagram pages with data read from a World. The search
 * pages turn the hits of World::search into user entries, while the account pages look up one
 * channel through findAccount and answer with missingPage when it gives null. From there the data
 * runs one way: channel and video values are laid out under the field names of the service, then
 * sent as bare JSON or in a script element of an HTML page. No state is kept here between
 * requests.
 */
#include "sandbox/other_pages.h"

#include "core/numbers.h"
#include "sandbox/markup.h"

namespace vl::sandbox {
namespace {

/// Only YouTube keeps a page for a terminated account.
const Channel* findAccount(const World& world, const QString& name) {
    // The null test has to come first, since spec() is read through the pointer. Turning a
    // terminated account into null here leaves the account pages a single case to check, the same
    // as for a name that does not exist.
    const Channel* channel = world.find(name);
    return channel && channel->spec().kind != ChannelKind::Terminated ? channel : nullptr;
}

// Both TikTok pages carry their data in this element and differ in the path they nest it under:
// query/user_list for a search, props/pageProps for an account. A browser does not run a script of
// type application/json, so the element is inert data for whoever parses the page.
QByteArray dataScript(const Json& data) {
    return "<script id=\"__NEXT_DATA__\" type=\"application/json\">" + scriptJson(data) + "</script>\n";
}

// One entry of the account's timeline. The likes go out under two names, edge_media_preview_like
// and edge_liked_by, from the same call, so a reader of either gets the same number.
Json instagramPost(const World& world, const Video& video) {
    return nest("node", Json::object({{"shortcode", video.id},
                                      {"edge_media_to_caption",
                                       nest("edges", Json::array({nest("node/text", video.caption())}))},
                                      {"taken_at_timestamp", video.published},
                                      {"thumbnail_src", world.thumbnailAddress(video)},
                                      {"is_video", true},
                                      {"comments_disabled", false},
                                      {"video_view_count", video.views},
                                      {"edge_media_preview_like", nest("count", video.likes())},
                                      {"edge_liked_by", nest("count", video.likes())},
                                      {"edge_media_to_comment", nest("count", video.comments)}}));
}

Json instagramAccount(const World& world, const Channel& channel) {
    // The time is read once, so that the posts and the counts below describe the same moment.
    const qint64 now = world.now();
    // The const covers the handle and not the array behind it, which the loop still fills.
    const auto posts = Json::array();
    for (const Video& video : channel.recentVideos(now))
        posts.append(instagramPost(world, video));
    // The count beside the edges comes from videoCount and not from the length of the list, which
    // holds just the recent videos, so the two may differ.
    return nest("graphql/user",
                Json::object({{"id", channel.id()},
                              {"username", channel.spec().handle},
                              {"full_name", channel.spec().title},
                              {"biography", channel.spec().bio},
                              {"profile_pic_url", world.avatarAddress(channel)},
                              {"is_verified", channel.isVerified()},
                              {"is_private", !channel.isOpen()},
                              {"edge_followed_by", nest("count", channel.followers(now))},
                              {"edge_follow", nest("count", channel.following(now))},
                              {"edge_owner_to_timeline_media",
                               Json::object({{"count", channel.videoCount(now)}, {"edges", posts}})}}));
}

// Makes one of the items on an account's page. The search page lists accounts without their videos
// and has no use for it.
Json tiktokPost(const World& world, const Video& video) {
    return Json::object({{"id", video.id},
                         {"desc", video.caption()},
                         {"createTime", video.published},
                         {"video", Json::object({{"duration", video.duration},
                                                 {"originCover", world.thumbnailAddress(video)}})},
                         {"stats", Json::object({{"diggCount", video.likes()},
                                                 {"shareCount", video.shares()},
                                                 {"commentCount", video.comments},
                                                 {"playCount", video.views}})}});
}

}  // namespace

// Which accounts appear is up to World::search alone, since findAccount is not asked here. The
// unnamed last parameter is there because the page table in pages.cpp calls its functions through
// one signature.
Response twitterSearchPage(const World& world, const Request& request, const QString&) {
    const auto users = Json::array();
    for (const Channel* channel : world.search(request.text("q"))) {
        users.append(Json::object({{"screen_name", channel->spec().handle},
                                   {"name", channel->spec().title},
                                   {"profile_image_url_https", world.avatarAddress(*channel)},
                                   {"verified", channel->isVerified()},
                                   {"is_protected", !channel->isOpen()}}));
    }
    // The size is read after the loop, so num_results equals the number of entries sent.
    return Response::json(Json::object({{"num_results", users.size()}, {"users", users}}));
}

// Here the badge is a text and not a flag: an account without one gets an empty custom_verify. The
// avatar sits in a list of addresses, although there is just one.
Response tiktokSearchPage(const World& world, const Request& request, const QString&) {
    const auto users = Json::array();
    for (const Channel* channel : world.search(request.text("q"))) {
        users.append(nest(
            "user_info",
            Json::object({{"unique_id", channel->spec().handle},
                          {"nickname", channel->spec().title},
                          {"signature", channel->spec().bio},
                          {"avatar_thumb", nest("url_list", Json::array({world.avatarAddress(*channel)}))},
                          {"custom_verify", channel->isVerified() ? "Verified account" : ""},
                          {"follower_count", channel->followers(world.now())}})));
    }
    // A search has no single account to show, so the picture and description that an account page
    // passes are left empty.
    return htmlPage("Search", {}, {}, dataScript(nest("query/user_list", users)));
}

// The search words arrive as "query" here, where the other two services use "q".
Response instagramSearchPage(const World& world, const Request& request, const QString&) {
    const auto users = Json::array();
    for (const Channel* channel : world.search(request.text("query"))) {
        const auto user = Json::object({{"username", channel->spec().handle},
                                        {"full_name", channel->spec().title},
                                        {"profile_pic_url", world.avatarAddress(*channel)},
                                        {"is_verified", channel->isVerified()},
                                        {"is_private", !channel->isOpen()},
                                        {"follower_count", channel->followers(world.now())}});
        // The size is read before the entry is appended, so positions count from 0: the first hit
        // gets 0, the second 1.
        users.append(Json::object({{"position", users.size()}, {"user", user}}));
    }
    return Response::json(Json::object({{"status", "ok"}, {"users", users}}));
}

// The name comes from the path without its @ sign. A video's address leads here too:
// "/@pixelpanda/video/7" is answered with the whole page of pixelpanda.
Response tiktokAccountPage(const World& world, const Request&, const QString& name) {
    const Channel* channel = findAccount(world, name);
    if (!channel)
        return missingPage();

    const qint64 now = world.now();
    // The fields heart and digg are filled from two separate calls, likes and diggs, and must not
    // be swapped.
    const auto user = Json::object({{"userId", channel->id()},
                                    {"uniqueId", channel->spec().handle},
                                    {"nickName", channel->spec().title},
                                    {"signature", channel->spec().bio},
                                    {"covers", Json::array({world.avatarAddress(*channel)})},
                                    {"verified", channel->isVerified()},
                                    {"fans", channel->followers(now)},
                                    {"following", channel->following(now)},
                                    {"video", channel->videoCount(now)},
                                    {"heart", channel->likes(now)},
                                    {"digg", channel->diggs(now)}});
    const auto items = Json::array();
    for (const Video& video : channel->recentVideos(now))
        items.append(tiktokPost(world, video));
    return htmlPage(
        channel->spec().title, world.avatarAddress(*channel), channel->spec().bio,
        dataScript(nest("props/pageProps", Json::object({{"userData", user}, {"items", items}}))));
}

Response plainAccountPage(const World& world, const Request& request, const QString& name) {
    const Channel* channel = findAccount(world, name);
    if (!channel)
        return missingPage();
    // The presence of the field decides, whatever its value.
    if (request.fields.contains("__a"))
        return Response::json(instagramAccount(world, *channel));

    const double followers = channel->followers(world.now());
    // Each marker occurs twice, and arg fills both places. The second one lands in a script as a
    // bare value, so it needs a form that JavaScript reads as a number; the grouped text of the
    // first would not do there.
    const QString counts =
        "<p title=\"%1 Followers\">%1 followers</p>\n"
        "<script>var counts = {\"followers_count\":%2,\"edge_followed_by\":{\"count\":%2},\"live\":true};"
        "</script>\n";
    return htmlPage(channel->spec().title, world.avatarAddress(*channel), channel->spec().bio,
                    counts.arg(pretty_comma(followers), numberText(followers)).toUtf8());
}

}  // namespace vl::sandbox
