/*
 * Carries out the calls that concern one user: rewards, promo code, e-mail check and messages.
 * Each function takes a Call, reads the request, changes the user's state through call.person and
 * returns the JSON to send; a request that can't be met throws a Refusal with a status and a text.
 * Rewards that are paid once rest on Person::claim, which tests and sets a flag in one step.
 * Messages lie in the user's "inbox" list, and getMessages makes the form that is sent.
 */
#include "sandbox/people.h"

#include "core/numbers.h"
#include "engine/base/log.h"
#include "sandbox/campaigns.h"
#include "sandbox/lists.h"
#include "sandbox/markup.h"
#include "sandbox/showcase.h"

namespace vl::sandbox {
namespace {

constexpr double kVideoCoins = 10;
constexpr double kFifthVideoBonus = 15;
constexpr double kTenthVideoBonus = 40;
constexpr double kSharingGift = 100;
constexpr double kFirstCampaignGift = 500;
constexpr double kEmailGift = 150;
constexpr double kPromoGift = 1000;
constexpr char kPromoCode[] = "WELCOME";

constexpr char kSupport[] = "admin";
constexpr double kSuggestionType = 3;

// The amounts are the constants that endVideo, grantFreebie and verifyEmail pay out, so that the
// app announces what the user really gets.
Json serverSettings(const World& world) {
    return Json::object({{"price_list", priceList()},
                         {"viewsApproximation", 10},
                         {"ad_coins", kVideoCoins},
                         {"ad_bonus1", kFifthVideoBonus},
                         {"ad_bonus2", kTenthVideoBonus},
                         {"freebie_amount", kSharingGift},
                         {"email_bonus", kEmailGift},
                         {"blog", blogEntries(world.address())}});
}

// A user without stored state gets 0 videos and false flags, as missing entries count as such.
Json flagsOf(const Person& person) {
    const Json& state = person.state();
    return Json::object({{"ads_watched", state["ads_watched"].number().value_or(0)},
                         {"freebie_used", state["freebie_used"].isTruthy()},
                         {"freebie2_used", state["freebie2_used"].isTruthy()},
                         {"email", state["email"]},
                         {"verified", state["verified"].isTruthy()}});
}

/// A message is stored without the user's id, so that one can be left for a user who has not called yet.
void addMessage(const Person& person, const Json& message, qint64 time) {
    // The merge writes into the caller's message. Its id comes from the counter that also serves
    // alerts and campaigns, so ids in an inbox rise but may have gaps.
    message.merge(Json::object({{"id", person.takeId()}, {"sent_at", time}}));
    person.list("inbox").append(message);
}

Json reply(Call& call, const QString& text, bool isSent) {
    // Reads the inbox at this point, so a new message must be stored before reply is called.
    const Json data = getMessages(call);
    data.merge(Json::object({{"message", text}, {"message_sent", isSent}}));
    return data;
}

/// Each user has one vote for an account's fame, and any number of corrections. Neither joins the
/// conversation.
Json takeSuggestion(Call& call) {
    // For a suggestion the body is itself a JSON text, not words to be read.
    const Json suggestion = Json::parse(call.request.text("body").toUtf8());
    const Channel* channel = call.accounts.find(suggestion["id"].text().value_or(""));
    if (!channel)
        throw Refusal{404, "Account not found."};
    // A correction leaves before the vote is recorded, so it does not use up the user's vote.
    if (suggestion["edit"].isTruthy())
        return reply(call, "Thank you! We will check your correction.", true);

    const Json voters = call.shared.ensureObject("suggestions").ensureObject(channel->spec().handle);
    // Must be asked before the next line adds the user. A second vote changes nothing and is
    // answered with message_sent false.
    const bool isNew = !voters.contains(call.person.id());
    voters.set(call.person.id(), true);
    return reply(call, isNew ? "Your suggestion has been added." : "You have suggested this account before.",
                 isNew);
}

}  // namespace

Json getPerson(Call& call) {
    const Json data = flagsOf(call.person);
    data.set("settings", serverSettings(call.world));
    data.set("trending", trendingAccounts(call.accounts));
    return data;
}

// Nothing is stored at the start; endVideo does the counting and paying.
Json startVideo(Call&) {
    return Json::object();
}

Json endVideo(Call& call) {
    const qint64 watched = toWhole(call.person.state()["ads_watched"].number().value_or(0)) + 1;
    call.person.state().set("ads_watched", watched);
    // The bonus follows the last digit of the new count: video 7 pays 10, video 15 pays 10 + 15 =
    // 25, video 20 pays 10 + 40 = 50. Ten videos in a row thus bring 155 coins.
    call.person.addCoins(kVideoCoins + (watched % 10 == 5   ? kFifthVideoBonus
                                        : watched % 10 == 0 ? kTenthVideoBonus
                                                            : 0));
    return flagsOf(call.person);
}

Json grantFreebie(Call& call) {
    // Type 1 is the campaign gift; another value or none means the sharing gift.
    const bool isForCampaign = call.request.fields["freebie_type"].asNumber() == 1;
    // Each gift has its own flag and is paid once. A repeated call adds no coins and leaves the
    // status as it was.
    if (call.person.claim(isForCampaign ? "freebie2_used" : "freebie_used")) {
        call.person.addCoins(isForCampaign ? kFirstCampaignGift : kSharingGift);
        call.httpStatus = 201;
    }
    return flagsOf(call.person);
}

Json redeemPromoCode(Call& call) {
    // Spaces around the code and small letters are accepted, so kPromoCode must stay in capitals.
    // A wrong code is refused before the claim below and does not spend it.
    if (call.request.text("promo_code").trimmed().toUpper() != kPromoCode)
        throw Refusal{404, "We don't know that code."};
    if (!call.person.claim("promo_code_used"))
        throw Refusal{400, "You have already used that code."};
    call.person.addCoins(kPromoGift);
    return nest("message", "You received " + pretty_comma(kPromoGift) + " coins!");
}

Json sendEmailToken(Call& call) {
    const QString email = call.request.text("email").trimmed();
    if (!email.contains('@'))
        throw Refusal{400, "That is not an e-mail address."};
    // With below(900'000) giving 0 to 899'999, the sum has six digits and no leading zero. The
    // fresh id sets apart two requests made at the same time.
    const QString token =
        QString::number(100'000 + Noise(call.now()).of(email).below(900'000, qint64(call.person.takeId())));
    // Replaces an earlier pending address, whose token stops working.
    call.person.state().set("pending_email", Json::object({{"email", email}, {"token", token}}));
    logLine("The sandbox sends no mail. The token for " + email + " is " + token + '.');
    return nest("message", "The sandbox sends no mail. Your token is " + token + '.');
}

Json verifyEmail(Call& call) {
    const Json& state = call.person.state();
    const QString email = call.request.text("email").trimmed();
    // With nothing pending, text() holds no value and differs from any address, so the call is
    // refused here. Without this test an empty token would equal the "" that pendingEmailToken
    // returns.
    if (state["pending_email"]["email"].text() != email ||
        pendingEmailToken(call.person) != call.request.text("token").trimmed())
        throw Refusal{400, "That token is not correct."};

    // Removing the entry makes the token good for one use.
    state.remove("pending_email");
    state.set("email", email);
    // A later change of address passes as well, but brings a gift of 0.
    const double gift = call.person.claim("verified") ? kEmailGift : 0;
    call.person.addCoins(gift);
    const Json data = flagsOf(call.person);
    data.set("gift", gift);
    return data;
}

QString pendingEmailToken(const Person& person) {
    return person.state()["pending_email"]["token"].text().value_or("");
}

Json getMessages(Call& call) {
    const auto inbox = Json::array();
    for (const Json& stored : call.person.state()["inbox"].items()) {
        // The copy keeps the user's id out of the stored message.
        const Json message = stored.clone();
        // A stored message names just the other side. If that is the sender, the user is the
        // recipient; otherwise the user wrote it.
        message.set(message.contains("sender_id") ? "recipient_id" : "sender_id", call.person.id());
        inbox.append(message);
    }
    return nest("inbox", inbox);
}

/// Whoever has read a message has seen those above it.
Json readMessage(Call& call) {
    // Ids start at 1, so a request without an id marks none of them.
    const double id = call.request.fields["id"].asNumber().value_or(0);
    for (const Json& message : call.person.state()["inbox"].items()) {
        // The mark goes into the stored message, not a copy, so it lasts. In an inbox with the ids
        // 2, 5 and 6, reading 5 marks 2 and 5; one that is already marked keeps its first time.
        if (message["id"].number() <= id && !message.contains("read_at"))
            message.set("read_at", call.now());
    }
    return getMessages(call);
}

Json sendMessage(Call& call) {
    const Json& fields = call.request.fields;
    // Comes before the check for an empty body, because takeSuggestion handles the body in its own
    // way.
    if (fields["msg_type"].asNumber() == kSuggestionType)
        return takeSuggestion(call);
    if (call.request.text("body").trimmed().isEmpty())
        throw Refusal{400, "The message is empty."};
    addMessage(call.person,
               Json::object({{"recipient_id", kSupport},
                             {"subject", fields["subject"].text()},
                             {"body", call.request.text("body")},
                             {"msg_type", 0}}),
               call.now());
    return reply(call, "Thank you! Your message has been sent.", true);
}

void addSupportMessage(const Person& person, const QString& body, qint64 time) {
    addMessage(person, Json::object({{"sender_id", kSupport}, {"body", body}, {"msg_type", 0}}), time);
}

}  // namespace vl::sandbox
