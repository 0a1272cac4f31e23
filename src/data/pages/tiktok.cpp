#include "data/pages/tiktok.h"

#include "data/pages/hashtags.h"
#include "data/pages/page_data.h"
#include "data/pages/page_posts.h"
#include "data/pages/post_statistics.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

std::optional<QByteArrayView> cutData(const QByteArray& page) {
    if (const auto text = cutElement(page, {kTikTokDataElement, "</script>"}))
        return text;
    if (const auto text = cutElement(page, {R"(<script id="SIGI_STATE")", "</script"}))
        return text;
    return cutBetween(page, Markers{"['SIGI_STATE']=", "};"}.overriddenBy("scrapeMatch1", "scrapeMatch2"));
}

QJsonValue stateIn(const QJsonValue& data) {
    if (data["UserModule"].isObject())
        return data;
    return data["props"]["pageProps"].isObject() ? data["props"]["pageProps"] : data["/@:uniqueId"];
}

Json identity(const QJsonValue& user, const QString& idKey, const QString& nameKey,
              const QJsonValue& picture) {
    return Json::object({{"id", idOf(user[idKey])},
                         {"username", textOf(user["uniqueId"])},
                         {"nice_name", textOf(user[nameKey])},
                         {"bio", textOf(user["signature"])},
                         {"profile_picture", textOf(picture)},
                         {"is_verified", flagOf(user["verified"])}});
}

/// `keys` name the followers, the followed, the videos, the hearts and the diggs.
Json counts(const QJsonValue& source, const std::array<const char*, 5>& keys) {
    return Json::object({{metric::kFollowers, numberOf(source[keys[0]])},
                         {metric::kFollowing, numberOf(source[keys[1]])},
                         {metric::kPosts, numberOf(source[keys[2]])},
                         {metric::kLikes, numberOf(source[keys[3]])},
                         {metric::kDigg, numberOf(source[keys[4]])}});
}

/// The account's own fields, or nothing when the state has none of the known layouts.
Json profileIn(const QJsonValue& state) {
    constexpr std::array kStatsKeys{"followerCount", "followingCount", "videoCount", "heartCount",
                                    "diggCount"};
    Json profile;
    if (const QJsonValue data = state["userData"]; data.isObject()) {
        profile = identity(data, "userId", "nickName", data["covers"][0]);
        profile.set("metrics", counts(data, {"fans", "following", "video", "heart", "digg"}));
    } else if (const QJsonValue module = state["UserModule"]; module.isObject()) {
        const QString name = state["UserPage"]["uniqueId"].toString();
        const QJsonValue user = module["users"][name];
        profile = identity(user, "userId", "nickName", user["avatarLarger"]);
        profile.set("timestamp", numberOf(user["createTime"]));
        profile.set("metrics", counts(module["stats"][name], kStatsKeys));
    } else if (const QJsonValue info = state["userInfo"]; info.isObject()) {
        profile = identity(info["user"], "id", "nickname", info["user"]["avatarLarger"]);
        profile.set("metrics", counts(info["stats"], kStatsKeys));
    }
    return profile;
}

/// An entry without a time counts as made at this moment.
QJsonValue withTime(const QJsonValue& entry) {
    QJsonObject item = entry.toObject();
    item.insert("createTime", numberOf(entry["createTime"]).value_or(now()));
    return item;
}

QJsonArray itemsIn(const QJsonValue& state) {
    const QJsonValue module = state["ItemModule"];
    if (state["userData"].isObject() || !state["UserModule"].isObject() || !module.isObject())
        return state["items"].toArray();

    const QJsonValue order = state["ItemList"]["user-post"]["list"];
    QStringList names = order.isArray() ? order.toVariant().toStringList() : module.toObject().keys();
    names.removeDuplicates();
    std::vector<QJsonValue> items;
    for (const QString& name : names) {
        if (module[name].isObject())
            items.push_back(withTime(module[name]));
    }
    if (!order.isArray())
        std::ranges::stable_sort(items, std::greater(),
                                 [](const QJsonValue& item) { return item["createTime"].toDouble(); });
    QJsonArray list;
    std::ranges::copy(items, std::back_inserter(list));
    return list;
}

constexpr CountAt kPostCounts[] = {{metric::kLikes, "stats.diggCount"},
                                   {metric::kShares, "stats.shareCount", 0},
                                   {metric::kComments, "stats.commentCount"},
                                   {metric::kViews, "stats.playCount"}};

PostRecord postOf(const QJsonValue& item, const QString& profileAddress) {
    auto cover = textOf(item["video"]["originCover"]).text();
    if (cover)
        cover->replace("\\u002F", "/");
    const PostRecord post = pagePost(item,
                                     Json::object({{"id", idOf(item["id"])},
                                                   {"duration", numberOf(item["video"]["duration"])},
                                                   {"text", textOf(item["desc"])},
                                                   {"timestamp", numberOf(item["createTime"])},
                                                   {"image_url", cover},
                                                   {"is_video", true}}),
                                     kPostCounts);
    post.json().set("link", profileAddress + "video/" + post.id() + '/');
    for (const char* key : {"takeDown", "isAd", "shareEnabled"})
        post.json().set(key, item[key].isBool() ? flagOf(item[key]) : numberOf(item[key]));
    return post;
}

void readItems(const QJsonArray& items, const AccountRecord& account) {
    const QString profileAddress = serviceInfo(editionOf(Network::TikTok).code)->getLink(account.username());
    account.json().set("tags", topTags(compile_top_tags(items, ItemForm::TikTok)));
    const std::vector<PostRecord> posts = storePagePosts(
        account, items, [&](const QJsonValue& item) { return postOf(item, profileAddress); }, kPostCounts);
    account.insight().merge(account_metrics(posts));
}

}  // namespace

std::optional<ParsedPage> readTikTokProfile(const AccountRecord& account, const QByteArray& page) {
    const auto text = cutData(page);
    const auto [data, failure] = text ? decodePageData(*text) : Decoded();
    if (!failure.isEmpty())
        logError("serviceInfo:parseInfo " + failure);
    const QJsonValue state = stateIn(data);
    const Json profile = profileIn(state);
    if (profile.isAbsent())
        return std::nullopt;

    account.json().merge(profile);
    account.json().merge(Json::object(
        {{"exists", true}, {"parsed", true}, {"is_private", false}, {"followers_hidden", false}}));
    readItems(itemsIn(state), account);
    storeSentiments(account);
    return ParsedPage{QString::fromUtf8(page)};
}

}  // namespace vl
