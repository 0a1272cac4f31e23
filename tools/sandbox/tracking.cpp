/*
 * Answers the requests that start, list and end a person's tracking of accounts, and those that
 * read an account's record. The tracked accounts live in the person's state as the list "tracked",
 * whose entries hold a handle and a start time: startTracking appends to it, and isTracked looks
 * it up by handle. The record requests all go through withUserFields, which lays the person's own
 * alerts and campaigns over what is stored for the account. A request that cannot be met throws a
 * Refusal instead of returning.
 */
#include "sandbox/tracking.h"

#include "core/number_text.h"
#include "sandbox/alerts.h"
#include "sandbox/campaigns.h"
#include "sandbox/markup.h"

namespace vl::sandbox {
namespace {

constexpr int kTopPosts = 15;
constexpr int kTopPostCandidates = 40;

bool isTracked(const Person& person, const Channel& channel) {
    return !person.entriesOf("tracked", channel.spec().handle).empty();
}

/// Adds to an account's record what users have done with it.
Json withUserFields(const Call& call, const Channel& channel, Json record) {
    record.set("events", Alerts(call.accounts, call.person).listsOf(channel));
    record.set("campaigns", Campaigns(call.world, call.person).lists(&channel));
    if (isTracked(call.person, channel))
        record.set("top_posts",
                   call.accounts.posts(channel.topVideos(call.now(), kTopPosts, kTopPostCandidates)));
    // Suggestions made for this handle are added to the stored count: 120 with 3 suggestions gives
    // 123, and a missing count is taken as 0. Without suggestions the field stays untouched.
    if (const size_t suggestions = call.shared["suggestions"][channel.spec().handle].size())
        record.set("fame_count", record["fame_count"].number().value_or(0) + double(suggestions));
    return record;
}

}  // namespace

bool startTracking(const Person& person, const Channel& channel, qint64 since) {
    if (isTracked(person, channel))
        return false;
    person.list("tracked").append(Json::object({{"account", channel.spec().handle}, {"since", since}}));
    return true;
}

Json createPromotion(Call& call) {
    const Channel& channel = call.account(Refusal::kShownToUser);
    if (!channel.isOpen())
        throw Refusal{Refusal::kShownToUser, "A private account cannot be tracked."};
    const Alerts alerts(call.accounts, call.person);
    // startTracking must stand first in the condition, so that the account is tracked even when
    // set_events is not sent. It gives false for an account tracked already, which keeps a
    // repeated request from adding the default alerts again.
    if (startTracking(call.person, channel, call.now()) && call.request.fields["set_events"].isTruthy())
        alerts.addDefaults(channel);
    return nest("events", alerts.listsOf(channel));
}

Json getPromotions(Call& call) {
    const auto promotions = Json::array();
    for (const Json& entry : call.person.state()["tracked"].items()) {
        // An entry whose account is no longer found is left out of the answer but stays in the
        // person's list.
        if (const Channel* channel = call.accounts.find(entry["account"].text().value_or("")))
            promotions.append(
                call.accounts.promotion(*channel, toWhole(entry["since"].number().value_or(0))));
    }
    return nest("promotions", promotions);
}

Json deletePromotion(Call& call) {
    // Removal goes by the handle in the spec, the value that startTracking stored, and not by the
    // name in the request. The account's alerts go with it.
    const QString handle = call.account().spec().handle;
    call.person.removeWhere("tracked", "account", handle);
    call.person.removeWhere("events", "account", handle);
    return Json::object();
}

Json getStats(Call& call) {
    return nest("stats", call.accounts.promotion(call.account(), call.now())["stats"]);
}

Json getProfile(Call& call) {
    return withUserFields(call, call.account(), call.accounts.storedFields(call.account()));
}

Json getInfo(Call& call) {
    const Channel& channel = call.account();
    const Json record = withUserFields(call, channel, call.accounts.record(channel));

    // The pages of these two kinds name no id, so the app goes on calling them what it asked for.
    const ChannelKind kind = channel.spec().kind;
    if (call.accounts.isYoutube() && (kind == ChannelKind::Terminated || kind == ChannelKind::AgeGated))
        record.set("username", call.request.text("username"));
    return record;
}

Json getCachedInfo(Call& call) {
    const Channel* channel = call.accounts.find(call.request.text("username"));
    // Unknown and untracked accounts get the same 404, and the null test has to come first because
    // isTracked takes a reference.
    if (!channel || !isTracked(call.person, *channel))
        throw Refusal{404, "No cached record."};
    return getInfo(call);
}

Json getTrendingItem(Call& call) {
    // Looking the name up first lets an unknown account get an ordinary answer, with
    // account_exists false both in the item and beside it.
    if (call.accounts.find(call.request.text("username")))
        return nest("item", getInfo(call));
    const auto gone = Json::object({{"username", call.request.text("username")}, {"account_exists", false}});
    return Json::object({{"item", gone}, {"account_exists", false}});
}

}  // namespace vl::sandbox
