/*
 * Turns a campaign's record into the words and bar lengths that rows and the results screen show,
 * and a count of watched ads into bonus progress. rowStatus branches on where the row is drawn and
 * orderStatus on whether the campaign is completed; each then leaves the wording to a helper that
 * fills the whole struct. Nothing is kept between calls. Some helpers read the price list, the
 * setup or the stored rewards at the time of the call, so the same input can give other words once
 * those have changed.
 */
#include "screens/campaigns/campaign_texts.h"

#include "core/numbers.h"
#include "core/rejections.h"
#include "core/setup.h"
#include "core/translator.h"
#include "data/free_coins.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr char kApprovalExplanation[] =
    "Videos have to be radio / + friendly! That is to say, they cannot be age restricted, have profanity or "
    "mature content.\n\n In addition videos have to be truthful and cannot make misleading claims.\n\n Thank "
    "you! This shouldn't take long.";
constexpr const char* kExclamations[] = {"Whoa!", "Wow!", "Amazing!", "Fantastic!", "You rock!"};
constexpr int kHalfRound = BonusProgress::kRound / 2;

// YouTube followers are settled before the price list is read. Otherwise the list's own name for
// the mode is used in capitals, and the raw mode stands in when the list has no such entry or the
// entry has no name.
QString unitWord(const CampaignRecord& campaign) {
    if (campaign.buysFollowers() && setup().isYoutube())
        return "subscribers";
    const std::vector<PriceListEntry> offers = priceList();
    const auto offer = std::ranges::find(offers, campaign.mode(), &PriceListEntry::mode);
    return offer != offers.end() && offer->name() ? offer->name()->toUpper() : campaign.mode();
}

QString units(double count, const CampaignRecord& campaign) {
    return QString::number(toWhole(count)) + ' ' + unitWord(campaign);
}

// The order of the tests matters: full delivery wins, then a partial one. A campaign with remains
// but a share of 0 falls through to the plain refund, so that no row claims "0 DELIVERED".
RowStatus pastRowStatus(const CampaignRecord& campaign) {
    const QString delivered = units(campaign.progress(), campaign) + " DELIVERED";
    if (campaign.wasDelivered())
        return {delivered, 1};
    if (campaign.hasRemains() && campaign.share() > 0)
        return {delivered + ". PARTIAL REFUND.", campaign.share()};
    return {"COINS REFUNDED", 0};
}

QString activeRowLine(const CampaignRecord& campaign) {
    const QString ordered = units(campaign.amount(), campaign);
    if (campaign.statusNumber() == CampaignRecord::kPending)
        return ordered + " PENDING";
    if (campaign.statusNumber() == CampaignRecord::kQueued)
        return ordered + " QUEUED";
    return QString::number(toWhole(campaign.progress())) + " of " + ordered;
}

// A partial refund is looked for first and leaves isDeliveredInFull at its default of false. While
// the results are settling, "order_completed" is the headline; afterwards it moves down to make
// room for the congratulation.
OrderStatus deliveredStatus(const CampaignRecord& campaign) {
    if (const auto refund = campaign.partialRefund())
        return {"Partially Complete", pretty_comma(*refund) + ' ' + translate("order_refunded")};
    const bool isSettling = campaign.results() == CampaignRecord::Results::Settling;
    return {.headline = isSettling ? translate("order_completed") : "Congratulations!",
            .subline = isSettling ? "PENDING FINAL RESULTS." : translate("order_completed"),
            .isDeliveredInFull = true};
}

OrderStatus refundedStatus(const CampaignRecord& campaign) {
    if (campaign.wasRefundedByStaff())
        return {translate("order_completed"), translate("order_refunded"), "Admin refunded order"};
    const Rejection rejection = getGoogleRejection(campaign.statusText());
    return {rejection.reason, translate("order_refunded"), rejection.msg, rejection.help};
}

// The status is tested before it is dereferenced, as it may be empty. An empty one also equals no
// number, so it ends at the last line, as does a number above kPending other than kDelivering.
OrderStatus runningStatus(std::optional<double> status) {
    if (status && *status <= CampaignRecord::kPending)
        return {translate("pending"), "WAITING FOR APPROVAL\n", kApprovalExplanation};
    if (status == CampaignRecord::kDelivering)
        return {translate("progress"), "DELIVERING RESULTS"};
    return {translate("order_completed"), "PENDING FINAL RESULTS"};
}

// Expects a step from 0 to 10, where 1 to 5 lead to the first bonus and 6 to 10 to the second.
// Step 3 has 2 missing, step 6 has 4, and steps 5 and 10 have none and so announce the bonus. Step
// 0 must be caught before the count is looked at, or it would ask for 5 more ads.
QString bonusMessage(int step) {
    const CoinRewards rewards = CoinRewards::stored();
    const bool isFirstHalf = step <= kHalfRound;
    const QString bonus = numberText(isFirstHalf ? rewards.firstBonus : rewards.secondBonus) + " coin bonus";
    const int missing = (isFirstHalf ? kHalfRound : BonusProgress::kRound) - step;
    if (step == 0)
        return "Earn bonus coins by watching multiple video ads";
    if (missing > 1)
        return QString("Watch %1 more ads to get a ").arg(missing) + bonus;
    if (missing == 1)
        return isFirstHalf ? "One more to get the bonus" : "Only one more to get the big bonus";
    return (isFirstHalf ? "You earned a " : rng().pick(kExclamations) + QString(" You earned the ")) + bonus +
           '!';
}

}  // namespace

RowStatus rowStatus(const CampaignRecord& campaign, RowPlace place) {
    if (place == RowPlace::PastList)
        return pastRowStatus(campaign);
    RowStatus status{activeRowLine(campaign), campaign.share()};
    // The account card fills the bar for a full delivery and shows a part only if the campaign has
    // remains; otherwise the bar is empty. The active list keeps the plain share.
    if (place == RowPlace::AccountCard)
        status.share = campaign.wasDelivered() ? 1 : campaign.hasRemains() ? status.share : 0;
    return status;
}

OrderStatus orderStatus(const CampaignRecord& campaign) {
    if (!campaign.completed())
        return runningStatus(campaign.statusNumber());
    return campaign.wasDelivered() ? deliveredStatus(campaign) : refundedStatus(campaign);
}

QString offerLabel(QString mode) {
    const qsizetype colon = mode.indexOf(':');
    return colon < 0 ? mode + ": World" : mode.insert(colon + 1, ' ');
}

QString rangeText(CampaignEstimate::Range range) {
    return pretty_comma(range.low) + " - " + pretty_comma(range.high);
}

// Negative counts are treated as 0. For 13 ads the round starts at 10, so the step is 3 and the
// marks are 15 and 20. For exactly 10 the step is 10 rather than 0, so that the finished round can
// be celebrated, while the marks are already 15 and 20.
BonusProgress bonusProgress(double adsWatched) {
    constexpr int round = BonusProgress::kRound;
    const qint64 watched = std::max<qint64>(toWhole(adsWatched), 0);
    const qint64 roundStart = watched - watched % round;
    const int step = watched > 0 && watched == roundStart ? round : int(watched % round);
    return {.count = watched == 0 ? QString() : QString::number(watched) + (watched == 1 ? " ad" : " ads"),
            .message = bonusMessage(step),
            .celebrates = step == kHalfRound || step == round,
            .step = step,
            .firstMark = roundStart + kHalfRound,
            .secondMark = roundStart + round};
}

}  // namespace vl
