/*
 * Answers the app's calls from a table of endpoints and a JSON state that is changed in place. A
 * request has to match a row, carry the right digest and name a known edition before the caller's
 * record is touched. Then its call count is entered, alerts are brought up to date, and the row's
 * function runs on a Call that shares the user's record and the state. The reply is signed last,
 * because its signature covers the balance that the function may have changed.
 */
#include "sandbox/backend.h"

#include <QCryptographicHash>

#include "core/number_text.h"
#include "sandbox/alerts.h"
#include "sandbox/campaigns.h"
#include "sandbox/lists.h"
#include "sandbox/markup.h"
#include "sandbox/people.h"
#include "sandbox/tracking.h"

namespace vl::sandbox {
namespace {

/// Where steering is kept until the first user calls.
constexpr char kNewcomer[] = "";

// Spent counts kept per user. When 200 are held, the oldest makes room for the next, so a repeat
// is recognised only among the last 200.
constexpr size_t kRememberedCounts = 200;

enum class Kind {
    Plain,

    /// The reply carries the balance and is signed.
    Signed,

    /// Signed, and must not be played twice.
    ChangesCoins,
};

struct Endpoint {
    const char* name;
    const char* method;
    const char* path;
    Kind kind;
    Json (*run)(Call&);
};

/// A short link stands for the account that its last part names.
Json unshorten(Call& call) {
    // Empty sections are skipped, so the path /s/somebody/ gives somebody in spite of its trailing
    // slash.
    return nest("url", QUrl(call.request.text("url")).path().section('/', -1, -1, QString::SectionSkipEmpty));
}

// A path may stand in two rows, one for GET and one for POST. The pair of method and path must
// stay unique, since the first match wins.
constexpr Endpoint kEndpoints[] = {
    {"create_person", "POST", "/apis/person/", Kind::Signed, getPerson},
    {"get_person", "GET", "/apis/person/", Kind::Signed, getPerson},
    {"get_stats", "GET", "/apis/stats/", Kind::Signed, getStats},
    {"get_messages", "GET", "/apis/msg/", Kind::Plain, getMessages},
    {"read_message", "POST", "/apis/msg/read/", Kind::Plain, readMessage},
    {"send_message", "POST", "/apis/msg/", Kind::Signed, sendMessage},
    {"edit_event", "POST", "/apis/person/events/", Kind::Plain, editEvent},
    {"delete_event", "POST", "/apis/person/events/delete/", Kind::Plain, deleteEvent},
    {"get_events", "GET", "/apis/person/events/", Kind::Plain, getEvents},
    {"edit_campaign", "POST", "/apis/person/campaigns/", Kind::ChangesCoins, orderCampaign},
    {"get_campaigns", "GET", "/apis/person/campaigns/", Kind::Plain, getCampaigns},
    {"create_promotion", "POST", "/apis/promote/", Kind::Signed, createPromotion},
    {"get_promotions", "GET", "/apis/promote/", Kind::Signed, getPromotions},
    {"delete_promotion", "POST", "/apis/untrack/", Kind::Signed, deletePromotion},
    {"get_info", "POST", "/apis/info/", Kind::Signed, getInfo},
    {"get_info_cache", "GET", "/apis/info/cache/", Kind::Plain, getCachedInfo},
    {"get_profile", "GET", "/apis/profile/", Kind::Plain, getProfile},
    {"get_trending_item", "GET", "/apis/trending/item/", Kind::Plain, getTrendingItem},
    {"get_collections", "GET", "/apis/collections/", Kind::Plain, getCollections},
    {"get_topposts", "GET", "/apis/topposts/", Kind::Plain, getTopPosts},
    {"get_head2head", "GET", "/apis/head2head/", Kind::Plain, getHeadToHead},
    {"search", "GET", "/apis/search/", Kind::Plain, searchUsers},
    {"email_token", "POST", "/apis/person/email/token/", Kind::Plain, sendEmailToken},
    {"email_verify", "POST", "/apis/person/email/verify/", Kind::ChangesCoins, verifyEmail},
    {"freebie", "POST", "/apis/freebie/", Kind::ChangesCoins, grantFreebie},
    {"video_start", "POST", "/apis/video/start/", Kind::Plain, startVideo},
    {"video_end", "POST", "/apis/video/end/", Kind::ChangesCoins, endVideo},
    {"promo_code", "POST", "/apis/person/promocode/", Kind::ChangesCoins, redeemPromoCode},
    {"unshorten_url", "POST", "/unshorten/", Kind::Plain, unshorten},
};

const Endpoint* endpointOf(const Request& request) {
    const auto found = std::ranges::find_if(kEndpoints, [&](const Endpoint& endpoint) {
        return request.method == QLatin1String(endpoint.method) &&
               request.path == QLatin1String(endpoint.path);
    });
    return found == std::end(kEndpoints) ? nullptr : found;
}

// Signatures are worked out here without the app's code, so that a mistake in it cannot cancel itself out.
QString signedText(const Json& value, const QString& fallback) {
    // Both sides must spell a number alike, so it gets 14 significant digits and no trailing
    // zeros: 250 stays 250, and 0.1 + 0.2 becomes 0.3. From 1e14 on the exponent form appears.
    if (const auto number = value.number())
        return QString::asprintf("%.14g", *number);
    return value.asText().value_or(fallback);
}

// The parts are joined without a separator, so their order is all that tells them apart. The
// result is lowercase hex.
QString digest(const QStringList& parts) {
    return QCryptographicHash::hash(parts.join(QString()).toUtf8(), QCryptographicHash::Sha1).toHex();
}

}  // namespace

Backend::Backend(const World& world, Json state) : world_(world), state_(std::move(state)) {}

QString Backend::endpointName(const Request& request) {
    const Endpoint* endpoint = endpointOf(request);
    return endpoint ? endpoint->name : QString();
}

bool Backend::hasEndpoint(const QString& name) {
    return std::ranges::any_of(kEndpoints, [&](const Endpoint& endpoint) { return name == endpoint.name; });
}

Json Backend::defaultWords() {
    return Json::object(
        {{"mode", "pebble"}, {"coins", "seashell"}, {"amount", "bucket-and-spades"}, {"mod4", "driftwood"}});
}

QString Backend::secret() const {
    return state_["secret"].text().value_or("");
}

bool Backend::isSignedProperly(const Request& request) const {
    const Json words = defaultWords();
    const auto field = [&](const char* key) {
        return signedText(request.fields[key], words[key].text().value_or(""));
    };
    // This order is part of the protocol: the secret sits between amount and mod4, and moving any
    // part changes the digest. A reply is signed over a different, shorter list in sign().
    return request.text("signature") ==
           digest({signedText(request.fields["user_id"], "nil"), field("mode"), field("game_name"),
                   field("coins"), field("amount"), secret(), field("mod4"), field("mod5"), field("call_cnt"),
                   field("mod6")});
}

void Backend::sign(const Json& data, const Person& person) const {
    data.set("user_id", person.id());
    data.set("coins", person.coins());
    // The coins are read back from the reply, so that the digest covers the very value that is
    // sent.
    data.set("signature", digest({person.id(), signedText(data["coins"], {}), "nil", secret()}));
}

// Although const, this creates the record when it is missing, so that steering done before the
// first call has a place to be stored.
Person Backend::latestPerson() const {
    const QString id = state_["latest_user"].text().value_or(kNewcomer);
    return {id, state_.ensureObject("people").ensureObject(id)};
}

/// Users are made on first sight, since the app's first calls arrive in any order.
Person Backend::personOf(const Request& request) {
    const QString id = request.text("user_id");
    // A caller without an id gets a record outside the state. Whatever the endpoint writes to it
    // is gone after the reply, and latest_user stays as it was.
    if (id.isEmpty())
        return {"nil", Json::object()};

    const Json people = state_.ensureObject("people");
    if (!people.contains(id)) {
        // The first new user takes over the record that was steered beforehand. Removing it
        // afterwards makes the next new user start without it.
        people.set(id, people[kNewcomer]);
        people.remove(kNewcomer);
    }
    state_.set("latest_user", id);
    return {id, people.ensureObject(id)};
}

/// Gaps and disorder are normal: calls overlap, and the app's counter goes back when it is killed. Only a
/// count that has changed coins before is refused, and then the highest count seen is returned for the app to
/// go on from.
std::optional<double> Backend::spendCount(const Request& request, const Person& person, bool changesCoins) {
    const double count = request.fields["call_cnt"].asNumber().value_or(0);
    // A new user's entry starts at 0. Calls that leave the coins alone raise it too, but it lives
    // only in memory.
    double& highest = highestCounts_[person.id()];
    highest = std::max(highest, count);
    if (!changesCoins)
        return {};

    Json::Items spent = person.list("spent_counts").items();
    // The stored counts make up for what highestCounts_ lost in a restart.
    for (const Json& earlier : spent)
        highest = std::max(highest, earlier.number().value_or(0));
    // With 5, 6 and 9 spent, a second 6 is refused and 9 returned, while a late 7 is still
    // accepted.
    if (std::ranges::count(spent, Json(count)) > 0)
        return highest;

    if (spent.size() >= kRememberedCounts)
        spent.erase(spent.begin());
    // The count is entered before the endpoint runs, so a call that the endpoint then refuses has
    // used it up as well.
    spent.push_back(count);
    person.list("spent_counts").setItems(spent);
    return {};
}

Response Backend::answer(const Request& request) {
    const Endpoint* endpoint = endpointOf(request);
    if (!endpoint)
        return Response::notFound();
    if (!request.fields.isObject())
        return Response::error(400, "The body is not a JSON object.");
    if (!isSignedProperly(request))
        return Response::error(403, "Invalid signature.");
    const Edition* edition = findEdition(request.text("game_name"));
    if (!edition)
        return Response::error(400, "Unknown game_name.");

    // personOf may add a user to the state, so it has to come after the checks above: a request
    // that fails them leaves no trace.
    Call call{request, world_, Accounts(world_, *edition), personOf(request), state_};
    if (const auto highest = spendCount(request, call.person, endpoint->kind == Kind::ChangesCoins))
        return Response::error(409, "This call count was used before.", *highest);
    try {
        // Alerts come first, so that the endpoint sees events that have already been brought up to
        // the present.
        Alerts(call.accounts, call.person).evaluate();
        const Json data = endpoint->run(call);
        if (endpoint->kind != Kind::Plain)
            sign(data, call.person);
        // The status is read after the run, since an endpoint may have changed it. It goes out
        // twice, in the body and as the response's own code.
        return Response::json(Json::object({{"data", data}, {"http_status", call.httpStatus}}),
                              call.httpStatus);
    } catch (const Refusal& refusal) {
        return Response::error(refusal.code, refusal.message);
    }
}

}  // namespace vl::sandbox
