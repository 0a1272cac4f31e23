/*
 * Checks the decisions behind the campaign pages without putting a page on a stage: wording of
 * states, picture names, tiers, regions, bonus rounds and the waiting mail address. Most tests run
 * a table of small JSON records or numbers through a function and compare the result. Settings and
 * history are placed in the save file first, because several of the functions read them from there
 * rather than from their arguments.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "data/free_coins.h"
#include "engine/base/loop.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/campaign_texts.h"
#include "support/printers.h"
#include "support/test_core.h"

namespace vl {
namespace {

class CampaignRules : public testing::Test {
protected:
    // Takes the members without the surrounding braces, which keeps the tables short and lets a
    // shared prefix be put in front.
    static CampaignRecord campaign(const QByteArray& members) {
        return CampaignRecord(Json::parse('{' + members + '}'));
    }

    // Tier n has the amount n and the price n, so an amount in a result tells directly which tier
    // was chosen. With zero tiers the offer has an empty item list.
    static PriceListEntry offer(const QString& mode, const QString& country, bool priority, int tiers = 1) {
        const Json items = Json::array();
        for (int tier = 1; tier <= tiers; ++tier)
            items.append(Json::object({{"amount", tier}, {"coins", tier}}));
        return PriceListEntry(Json::object({{"mode", mode},
                                            {"country", country},
                                            {"used", true},
                                            {"priority", priority},
                                            {"items", items}}));
    }

    // Made anew for each test, so what one test writes to the save file does not reach the next.
    TestCore app;
};

TEST_F(CampaignRules, ARowTellsWhereItsCampaignStands) {
    using enum RowPlace;
    saveFile().setSettings(Json::parse(R"({"price_list": [{"mode": "views", "name": "views"}]})"));
    // A past order counts what was gained since its start: 9 - 5 = 4 views. A gain of 2500 reads
    // as a partial refund when remains is set and as refunded coins when it is missing, and a
    // count that fell from 10 to 5 is also a refund.
    const struct {
        const char* members;
        RowPlace place;
        const char* line;
        double share;
    } cases[] = {
        {R"("order_status": 0)", ActiveList, "10000 VIEWS PENDING", 0},
        {R"("order_status": -1, "this": "followers")", ActiveList, "10000 subscribers QUEUED", 0},
        {R"("order_status": "?", "mode": "odd", "ad_views": 7)", ActiveList, "0 of 10000 odd", 0},
        {R"("ad_impressions": 0, "ad_views": 12000.9)", ActiveList, "12000 of 10000 VIEWS", 1},
        {R"("ad_impressions": 0, "ad_views": 5000)", AccountCard, "5000 of 10000 VIEWS", 0},
        {R"("ad_impressions": 0, "ad_views": 5000, "remains": 0)", AccountCard, "5000 of 10000 VIEWS", 0.5},
        {R"("amount": "many", "order_status": 0)", ActiveList, "0 VIEWS PENDING", 1},
        {R"("good_order": true, "initial_val": 5, "current_count": 9)", PastList, "4 VIEWS DELIVERED", 1},
        {R"("remains": 1, "initial_val": 0, "current_count": 2500)", PastList,
         "2500 VIEWS DELIVERED. PARTIAL REFUND.", 0.25},
        {R"("remains": 1, "initial_val": 10, "current_count": 5)", PastList, "COINS REFUNDED", 0},
        {R"("initial_val": 0, "current_count": 2500)", PastList, "COINS REFUNDED", 0},
    };
    for (const auto& [members, place, line, share] : cases) {
        const CampaignRecord record = campaign(R"("mode": "views", "amount": 10000)");
        // The members of the case are laid over the common base, so a case can replace the amount
        // or the mode as well.
        record.merge(campaign(members));
        EXPECT_EQ(rowStatus(record, place).line, line) << members;
        // Exact comparison works because the expected shares, such as 2500 / 10000 = 0.25, are
        // exact in binary. 12000 of 10000 is held at 1.
        EXPECT_EQ(rowStatus(record, place).share, share) << members;
    }
}

TEST_F(CampaignRules, TheResultsPutEveryStateIntoWords) {
    const QByteArray delivered = R"("completed": true, "good_order": true, )";
    // Figures become final six hours after the end: at 21600 seconds the order is congratulated,
    // at 21599 it is still pending. Either way it earns the gift, while a partial refund does not.
    // A numeric rejection links to the policy, but one in the words of an admin does not.
    const struct {
        QByteArray members;
        const char* lines;
        bool earnsGift = false;
        bool linksPolicy = false;
    } cases[] = {
        {delivered + R"("promotion_end": )" + QByteArray::number(now() - 21600),
         "Congratulations!|Order Completed", true},
        {delivered + R"("promotion_end": )" + QByteArray::number(now() - 21599),
         "Order Completed|PENDING FINAL RESULTS.", true},
        {delivered + R"("order_status": "{\"ref\": 1200}")", "Partially Complete|1,200 Coins Refunded"},
        {delivered + R"("order_status": "{broken")", "Congratulations!|Order Completed", true},
        {R"("completed": true, "order_status": "Admin: sorry")", "Order Completed|Coins Refunded"},
        {R"("completed": true, "order_status": 7)", "Inappropriate Content|Coins Refunded", false, true},
        {R"("order_status": 1, "ad_impressions": 0)", "Pending|WAITING FOR APPROVAL\n"},
        {R"("order_status": 0, "ad_impressions": 3)", "In Progress|DELIVERING RESULTS"},
        {R"("order_status": -4)", "Pending|WAITING FOR APPROVAL\n"},
        {R"("order_status": "soon")", "Order Completed|PENDING FINAL RESULTS"},
    };
    for (const auto& [members, lines, earnsGift, linksPolicy] : cases) {
        const CampaignRecord record = campaign(members);
        // Has to come before orderStatus, which puts the derived state into words.
        record.deriveStatus();
        const OrderStatus status = orderStatus(record);
        EXPECT_EQ(status.headline + '|' + status.subline, lines) << members.data();
        EXPECT_EQ(status.isDeliveredInFull, earnsGift) << members.data();
        EXPECT_EQ(status.policyAddress.has_value(), linksPolicy) << members.data();
    }
}

TEST_F(CampaignRules, FinalResultsAreNewOnceWhateverTheTypeOfTheId) {
    // Without an end there are no final results, and the attempt must not mark the id: the next
    // line still finds it new.
    EXPECT_FALSE(campaign(R"("id": 12)").noteFinalResultsSeen());
    EXPECT_TRUE(campaign(R"("id": 12, "promotion_end": 5)").noteFinalResultsSeen());
    // The text "12" and the number 12 have to lead to the same note, or the results would be
    // celebrated twice.
    EXPECT_FALSE(campaign(R"("id": "12", "promotion_end": 5)").noteFinalResultsSeen());
}

TEST_F(CampaignRules, OnlyAnExplicitRejectionByTheAdNetworkWarnsOfThePolicy) {
    // A rejection needs an explicit false. A missing good_order is not enough, and a text from an
    // admin does not count as a rejection by the network.
    for (const auto& [members, warns] : {std::pair{R"("good_order": false, "order_status": 3)", true},
                                         {R"("good_order": false, "order_status": "Admin: x")", false},
                                         {R"("order_status": "SHOCKING")", false}}) {
        saveFile().setCampaigns(Json::object({{"history", Json::array({campaign(members).json()})}}));
        EXPECT_EQ(lastRejectedCampaign().has_value(), warns) << members;
    }
}

TEST_F(CampaignRules, OutsideTextNamesNoOtherPicture) {
    EXPECT_EQ(campaign(R"("promotion_url": "https://a.example/watch?v=abc&t=1")").video().thumbnailName(),
              "abc.png");
    // Neither record has a usable video address, so the name must differ with the picture's
    // address; otherwise one video would show the other's thumbnail.
    EXPECT_NE(campaign(R"("link": "x", "image_url": "https://a.example/1")").video().thumbnailName(),
              campaign(R"("link": "x", "image_url": "https://a.example/2")").video().thumbnailName());
    EXPECT_EQ(flagImage("de", FlagShape::Round), appImage("flag_round_de.png"));
    // An unknown code falls back to the world flag. The last two contain the name of a real flag,
    // so pasting the code into a file name could reach a picture that was not meant.
    for (const char* code : {"zz", "", "de.png/../flag_de", "de@2x"})
        EXPECT_EQ(flagImage(code, FlagShape::Square), appImage("flag_world.png")) << code;
}

TEST_F(CampaignRules, TheSliderDealsTiersOutEvenly) {
    // The expected tiers equal position times count, rounded up and at least 1: 5 * 0.5 = 2.5
    // gives 3, 7 * 0.15 = 1.05 gives 2, and 5 * 0.2 = 1 stays at 1.
    for (const auto& [tiers, position, tier] : {std::tuple{5, 0.5, 3},
                                                {5, 0.25, 2},
                                                {5, 0.0, 1},
                                                {5, 0.2, 1},
                                                {5, 1.0, 5},
                                                {7, 0.15, 2},
                                                {2, 0.5, 1},
                                                {1, 0.9, 1}})
        EXPECT_EQ(offer("views", "us", true, tiers).tierAt(position)->amount, tier)
            << tiers << " at " << position;
    // No approximation is set in this test, so both ends of the range are the same.
    EXPECT_EQ(rangeText(CampaignEstimate::forViews(1500).views), "1,500 - 1,500");
}

TEST_F(CampaignRules, ATabRemembersItsRegionAndThePriceListStaysAsItIs) {
    const std::vector offers{offer("empty", "us", true, 0),     offer("views:w", "world", false),
                             offer("likes", "us", true),        offer("views", "us", true),
                             offer("views:a", "arabic", false), offer("views:w2", "world", false),
                             offer("plays:de", "de", false)};
    // A deep copy, since a shared value would change along with the offers and the final
    // comparison could not fail.
    const Json before = PriceListEntry::toList(offers).clone();
    // A regional mode is not a tab of its own, so the choice starts at the first tab. That is the
    // likes offer, because the offer without tiers gets no tab.
    EXPECT_EQ(OfferChoice(offers, "views:a").current()->mode(), "likes");

    OfferChoice choice(offers, "views");
    EXPECT_EQ(choice.tabs().size(), 2u);
    EXPECT_EQ(choice.regions(), QStringList({"us", "world", "arabic", "world"}));
    // Picking the region that is already current reports no change.
    EXPECT_FALSE(choice.pickRegion("us"));
    EXPECT_TRUE(choice.pickRegion("world"));
    // The picked region moves to the front, and the second world entry no longer appears.
    EXPECT_EQ(choice.regions(), QStringList({"world", "us", "arabic"}));
    choice.selectTab(0);
    // Leaving the tab and coming back must keep the region picked there.
    choice.selectTab(1);
    EXPECT_EQ(choice.current()->mode(), "views:w");
    choice.pickRegion("us");
    choice.selectTab(1);
    EXPECT_EQ(choice.current()->mode(), "views");
    EXPECT_EQ(PriceListEntry::toList(offers), before);
}

TEST_F(CampaignRules, TheBonusCardCountsInRoundsOfTen) {
    // The first bonus arrives as text and is not taken over: the messages below speak of 5 coins.
    // The second is a number, and its 40 is used.
    saveFile().setSettings(Json::parse(R"({"ad_bonus1": "99", "ad_bonus2": 40})"));
    // Each round has a small bonus at its fifth ad and the big one at its tenth. The first mark is
    // the tens of the count plus 5, so 19 gives 15, while 20 already shows 25 for the next round
    // although it still celebrates the last one.
    for (const auto& [watched, count, message, firstMark] : {
             std::tuple{0, "", "Earn bonus coins by watching multiple video ads", 5},
             {1, "1 ad", "Watch 4 more ads to get a 5 coin bonus", 5},
             {14, "14 ads", "One more to get the bonus", 15},
             {15, "15 ads", "You earned a 5 coin bonus!", 15},
             {16, "16 ads", "Watch 4 more ads to get a 40 coin bonus", 15},
             {19, "19 ads", "Only one more to get the big bonus", 15},
             {20, "20 ads", "! You earned the 40 coin bonus!", 25},
         }) {
        const BonusProgress progress = bonusProgress(watched);
        EXPECT_EQ(progress.count, count);
        EXPECT_TRUE(progress.message.endsWith(message)) << qPrintable(progress.message);
        EXPECT_EQ(progress.celebrates, watched == 15 || watched == 20);
        EXPECT_EQ(progress.firstMark, firstMark);
    }
}

TEST_F(CampaignRules, AnAddressIsCheckedLooselyAndWaitsTenMinutes) {
    // The address may stand anywhere in the text, but it needs something before the @ and more
    // than one letter after the last dot.
    for (const auto& [text, passes] :
         {std::pair{"a@b.c", false}, {"@b.co", false}, {"a@b.co", true}, {"mail a_b@c.museum please", true}})
        EXPECT_EQ(containsMailAddress(text), passes) << text;

    setPendingAddress("a@b.co");
    // Exactly 600 seconds still keep the address; one more drops it. The calendar is moved instead
    // of waiting.
    loop().skipCalendar(600);
    dropExpiredAddress();
    EXPECT_TRUE(saveFile().tempEmail());
    loop().skipCalendar(1);
    dropExpiredAddress();
    EXPECT_FALSE(saveFile().tempEmail());
}

}  // namespace
}  // namespace vl
