/*
 * Describes the backend's operations as data and hands them to api_call, whose Task goes straight
 * back to the caller. A method pairs a constant Endpoint with the fields of its request, and
 * userCall or anonymousCall joins the two with the caller's options into an ApiCall. userCall
 * builds on anonymousCall and adds the stored user id; only unshorten_url goes without one.
 * Replies are not looked at here, so whatever should follow an answer has to travel in the
 * options.
 */
#include "core/globals.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "platform/device.h"

namespace vl {
namespace {

// Goes out as the `period` of a new promotion; callers of create_promotion cannot choose another.
constexpr int kTrackingDays = 30;
// Shared by video_start and video_end, so that both ends of a viewing name the same id.
constexpr int kRewardedVideoId = 999;

// Decides who has the last word on `verify_return`. UnlessDeclined leaves the caller's setting
// alone, while Always and Never overwrite it with true and false.
enum class Verify { UnlessDeclined, Always, Never };

// Built from string literals as a constexpr value, so the pointers stay valid for the whole run.
// `verify` stands last with a default, which lets an endpoint that leaves the choice to its caller
// omit it.
struct Endpoint {
    const char* name;
    const char* method;
    const char* path;
    Verify verify = Verify::UnlessDeclined;
};

// Builds a request without a user id. A Json can be changed through a const reference, so the
// fields are cloned: what is added to the request later does not show up in the caller's object.
// Anything that is not an object, such as the `{}` passed by get_person, becomes an empty object,
// so that keys can still be set on it.
ApiCall anonymousCall(const Endpoint& endpoint, const Json& fields, CallOptions options) {
    // A fixed endpoint ignores the caller here: send_message ends with true even if the options
    // said false, and get_messages with false even if they said true.
    if (endpoint.verify != Verify::UnlessDeclined)
        options.verify_return = endpoint.verify == Verify::Always;
    return {.func_name = endpoint.name,
            .call_type = endpoint.method,
            .api_url = endpoint.path,
            .fields = fields.isObject() ? fields.clone() : Json::object(),
            .options = std::move(options)};
}

// Adds the id from the save record after the fields were copied, so it takes the place of any
// `user_id` the caller put in. signRequest reads the id from these same fields, which is why it
// must be in place before a request is signed.
ApiCall userCall(const Endpoint& endpoint, const Json& fields, CallOptions options) {
    ApiCall request = anonymousCall(endpoint, fields, std::move(options));
    request.fields.set("user_id", saveFile().storedUserId());
    return request;
}

// Makes the one-key object for endpoints that send a single value besides the user id.
Json field(const QString& name, const Json& value) {
    return Json::object({{name, value}});
}

}  // namespace

// Shares its path with get_person, so the HTTP method alone tells creating from reading. The store
// comes from the edition's setup and the device type from the running device; the caller supplies
// only the optional id.
Task api_connection::create_person(Owner& owner, const std::optional<QString>& game_thrive_id,
                                   CallOptions options) {
    constexpr Endpoint endpoint{"create_person", "POST", "apis/person/"};
    const Json fields = Json::object({{"game_thrive_id", game_thrive_id},
                                      {"app_store", setup().DEVICE_STORE},
                                      {"device_type", device().identity().platformName}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// The empty fields become an object in anonymousCall, and userCall then makes `user_id` its only
// entry.
Task api_connection::get_person(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_person", "GET", "apis/person/"};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

// The first of two steps: email_verify later sends the same address along with the token.
Task api_connection::email_token(Owner& owner, const QString& email, CallOptions options) {
    constexpr Endpoint endpoint{"email_token", "POST", "apis/person/email/token/", Verify::Never};
    return api_call(owner, userCall(endpoint, field("email", email), std::move(options)));
}

// Takes the address again besides the token, so a caller must keep it from the email_token step.
// Unlike that step, this one leaves `verify_return` to the caller.
Task api_connection::email_verify(Owner& owner, const QString& email, const QString& token,
                                  CallOptions options) {
    constexpr Endpoint endpoint{"email_verify", "POST", "apis/person/email/verify/"};
    const Json fields = Json::object({{"email", email}, {"token", token}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// The code is sent just as it was passed; trimming or a change of case would have to happen before
// the call.
Task api_connection::promo_code(Owner& owner, const QString& code, CallOptions options) {
    constexpr Endpoint endpoint{"promo_code", "POST", "apis/person/promocode/"};
    return api_call(owner, userCall(endpoint, field("promo_code", code), std::move(options)));
}

// Uses the same path as send_message and differs from it by the GET method.
Task api_connection::get_messages(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_messages", "GET", "apis/msg/", Verify::Never};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

// The id is a Json and not a string, so it goes back in whatever type the message list gave it.
Task api_connection::read_message(Owner& owner, const Json& id, CallOptions options) {
    constexpr Endpoint endpoint{"read_message", "POST", "apis/msg/read/", Verify::Never};
    return api_call(owner, userCall(endpoint, field("id", id), std::move(options)));
}

// The one message call that forces `verify_return` on; reading the list and marking a message as
// read force it off.
Task api_connection::send_message(Owner& owner, const SupportMessage& message, CallOptions options) {
    constexpr Endpoint endpoint{"send_message", "POST", "apis/msg/", Verify::Always};
    const Json fields = Json::object({{"id", message.id},
                                      {"subject", message.subject},
                                      {"body", message.body},
                                      {"msg_type", message.msg_type},
                                      {"recipient", message.recipient}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// Passes the fields through unchanged, which lets one endpoint serve two uses: saveEvent sends the
// full set from an EventDraft, and switchEvent just `event_id` and `enabled`.
Task api_connection::edit_event(Owner& owner, const Json& fields, CallOptions options) {
    constexpr Endpoint endpoint{"edit_event", "POST", "apis/person/events/", Verify::Never};
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// Deleting is a POST to a path of its own, not an HTTP DELETE on the path of edit_event.
Task api_connection::delete_event(Owner& owner, const Json& event_id, CallOptions options) {
    constexpr Endpoint endpoint{"delete_event", "POST", "apis/person/events/delete/", Verify::Never};
    return api_call(owner, userCall(endpoint, field("event_id", event_id), std::move(options)));
}

// Reads from the path that edit_event posts to, so the two must change together if that path
// moves.
Task api_connection::get_events(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_events", "GET", "apis/person/events/", Verify::Never};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

// `mode`, `amount` and `coins` are also keys that signRequest puts into the signature. If one were
// renamed here, the signature would silently be made with the edition's default word instead of
// the order's value.
Task api_connection::edit_campaign(Owner& owner, const CampaignOrder& order, CallOptions options) {
    constexpr Endpoint endpoint{"edit_campaign", "POST", "apis/person/campaigns/"};
    const Json fields = Json::object({{"mode", order.mode},
                                      {"amount", order.amount},
                                      {"coins", order.coins},
                                      {"username", order.username},
                                      {"promotion_url", order.promotion_url}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// The caller names the campaign in its own fields; unlike delete_event, this method adds no key
// for it.
Task api_connection::delete_campaign(Owner& owner, const Json& fields, CallOptions options) {
    constexpr Endpoint endpoint{"delete_campaign", "POST", "apis/person/campaigns/delete/"};
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

Task api_connection::get_campaigns(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_campaigns", "GET", "apis/person/campaigns/", Verify::Never};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

// Only the user name varies. The period of 30 and `set_events` are the same for each promotion
// made here.
Task api_connection::create_promotion(Owner& owner, const QString& username, CallOptions options) {
    constexpr Endpoint endpoint{"create_promotion", "POST", "apis/promote/"};
    const Json fields =
        Json::object({{"username", username}, {"period", kTrackingDays}, {"set_events", true}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

Task api_connection::get_promotions(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_promotions", "GET", "apis/promote/"};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

// The counterpart of create_promotion, though on a different path. The promotion is found by user
// name, as no other key is sent.
Task api_connection::delete_promotion(Owner& owner, const QString& username, CallOptions options) {
    constexpr Endpoint endpoint{"delete_promotion", "POST", "apis/untrack/"};
    return api_call(owner, userCall(endpoint, field("username", username), std::move(options)));
}

// Posts the lookup together with `scrape_data`, which the two GET variants below do not carry. It
// also leaves `verify_return` to the caller, where those force it off.
Task api_connection::get_info(Owner& owner, const QString& username, bool search, const Json& scrape_data,
                              CallOptions options) {
    constexpr Endpoint endpoint{"get_info", "POST", "apis/info/"};
    const Json fields =
        Json::object({{"username", username}, {"search", search}, {"scrape_data", scrape_data}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// Takes the same `search` flag as get_info, but has no data to hand in.
Task api_connection::get_info_cache(Owner& owner, const QString& username, bool search, CallOptions options) {
    constexpr Endpoint endpoint{"get_info_cache", "GET", "apis/info/cache/", Verify::Never};
    const Json fields = Json::object({{"username", username}, {"search", search}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

Task api_connection::get_info_live(Owner& owner, const QString& username, CallOptions options) {
    constexpr Endpoint endpoint{"get_info_live", "GET", "apis/info/live/", Verify::Never};
    return api_call(owner, userCall(endpoint, field("username", username), std::move(options)));
}

Task api_connection::get_profile(Owner& owner, const QString& username, CallOptions options) {
    constexpr Endpoint endpoint{"get_profile", "GET", "apis/profile/", Verify::Never};
    return api_call(owner, userCall(endpoint, field("username", username), std::move(options)));
}

Task api_connection::get_trending_item(Owner& owner, const QString& username, CallOptions options) {
    constexpr Endpoint endpoint{"get_trending_item", "GET", "apis/trending/item/", Verify::Never};
    return api_call(owner, userCall(endpoint, field("username", username), std::move(options)));
}

// The unit and its count are sent as two separate fields and are not checked here, so a caller has
// to pass a pair that the backend knows.
Task api_connection::get_stats(Owner& owner, const QString& username, const QString& time_unit,
                               int unit_number, CallOptions options) {
    constexpr Endpoint endpoint{"get_stats", "GET", "apis/stats/"};
    const Json fields =
        Json::object({{"username", username}, {"time_unit", time_unit}, {"unit_number", unit_number}});
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// The term travels under the key `q`, not under the parameter's name.
Task api_connection::search(Owner& owner, const QString& term, CallOptions options) {
    constexpr Endpoint endpoint{"search", "GET", "apis/search/", Verify::Never};
    return api_call(owner, userCall(endpoint, field("q", term), std::move(options)));
}

Task api_connection::get_collections(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_collections", "GET", "apis/collections/", Verify::Never};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

Task api_connection::get_topposts(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_topposts", "GET", "apis/topposts/", Verify::Never};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

Task api_connection::get_head2head(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"get_head2head", "GET", "apis/head2head/", Verify::Never};
    return api_call(owner, userCall(endpoint, {}, std::move(options)));
}

// FirstCampaign is sent as type 1; for another kind the value is an absent Json, so the type
// carries no number. A new kind would fall into that second case unless it gets a branch here.
Task api_connection::freebie(Owner& owner, Freebie kind, CallOptions options) {
    constexpr Endpoint endpoint{"freebie", "POST", "apis/freebie/"};
    const Json fields = field("freebie_type", kind == Freebie::FirstCampaign ? Json(1) : Json());
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

Task api_connection::video_start(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"video_start", "POST", "apis/video/start/", Verify::Never};
    // Overrides the caller, so that no activity indicator is asked for around the video; video_end
    // does the same.
    options.activity_indicator = false;
    return api_call(owner, userCall(endpoint, field("video_id", kRewardedVideoId), std::move(options)));
}

// Forces `verify_return` on, whereas video_start forces it off: the two calls share their id but
// not their checking.
Task api_connection::video_end(Owner& owner, CallOptions options) {
    constexpr Endpoint endpoint{"video_end", "POST", "apis/video/end/", Verify::Always};
    options.activity_indicator = false;
    return api_call(owner, userCall(endpoint, field("video_id", kRewardedVideoId), std::move(options)));
}

// The path lies outside `apis/`, as do those of the two calls below. The fields are the caller's
// own, plus the user id.
Task api_connection::reward_person(Owner& owner, const Json& fields, CallOptions options) {
    constexpr Endpoint endpoint{"reward_person", "POST", "reward/"};
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

Task api_connection::reward_SSA(Owner& owner, const Json& fields, CallOptions options) {
    constexpr Endpoint endpoint{"reward_SSA", "POST", "offerwall/redeem/"};
    return api_call(owner, userCall(endpoint, fields, std::move(options)));
}

// Uses anonymousCall, so the request has no `user_id`. signRequest allows for that: it writes
// "nil" in the id's place.
Task api_connection::unshorten_url(Owner& owner, const QString& url, CallOptions options) {
    constexpr Endpoint endpoint{"unshorten_url", "POST", "unshorten/", Verify::Never};
    return api_call(owner, anonymousCall(endpoint, field("url", url), std::move(options)));
}

}  // namespace vl
