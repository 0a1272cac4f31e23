/*
 * Drives the ordering pages the way a user would: a page is presented on an empty stage, visible
 * texts or pictures are tapped, and after a wait the sent requests and stored data are compared.
 * Coins exist twice, in sandbox() for the backend and in saveFile() for the app, and a test sets
 * the side its case depends on. One fixture covers single orders and their failures, one keeps the
 * campaigns of two channels apart, and one measures the pages' geometry. Faults have to be
 * injected before the step whose request they are meant to meet.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/native_ui.h"
#include "data/backend/api_connection.h"
#include "data/pages/scrapy.h"
#include "drive/sample_accounts.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/campaigns/card_adCampaign.h"
#include "screens/campaigns/card_allcoins.h"
#include "screens/campaigns/card_geochooser.h"
#include "screens/campaigns/overlay_adConfigure.h"
#include "screens/campaigns/overlay_adInfo.h"
#include "screens/campaigns/tier_slider.h"
#include "support/printers.h"

namespace vl {
namespace {

constexpr char kOrder[] = "BEGIN CAMPAIGN";

class CampaignOrdering : public testing::Test, public Driver {
protected:
    CampaignOrdering() : Driver({.start = Start::EmptyStage}) {}

    /// The channel's videos are an ordinary one, one of ten seconds and an age-restricted one.
    void configure(size_t video = 0) {
        present<overlay_adConfigure>(stage().top(),
                                     {.thispost = promotableVideos(account).at(video),
                                      .profile = account,
                                      .onClose = [this](bool added) { closes.push_back(added); }});
        wait(500);
    }

    void tapAndWait(const QString& name) {
        tap(name);
        wait(500);
    }

    size_t ordersSent() const { return sandbox().requests("edit_campaign").size(); }

    // Uses *this as a Driver, which works because base classes are constructed before members.
    AccountRecord account = sampleAccount(*this, "blinkclips");
    // Gets one entry per onClose call, true when a campaign was added, so comparing the whole
    // vector also catches a page that answers twice or not at all.
    std::vector<bool> closes;
};

TEST_F(CampaignOrdering, AnOrderClosesAllThreePagesAndReachesTheCard) {
    sandbox().setCoins(9000);
    saveFile().setCoins(9000);
    // The third of the five tiers is the one shown before the slider is touched: 10000 views for
    // 8000 coins. With an approximation of 20 percent its range reads 8,000 (10000 * 0.8) to
    // 12,000 (10000 * 1.2).
    saveFile().setSettings(
        Json::parse(R"({"viewsApproximation": 20, "price_list": [{"mode": "views", "name": "views",
        "used": true, "priority": true, "items": [{"amount": 1, "coins": 1}, {"amount": 2, "coins": 2},
        {"amount": 10000, "coins": 8000}, {"amount": 4, "coins": 4}, {"amount": 5, "coins": 5}]}]})"));
    present<overlay_adInfo>(stage().top(),
                            {.profile = account, .onClose = [this](bool added) { closes.push_back(added); }});
    wait(500);
    tapAndWait("I AGREE WITH THESE TERMS");
    tap(QPointF(500, see("The Lighthouse Keeper").contentBounds().center().y()));
    wait(500);
    for (const char* text : {"8,000 - 12,000", "13,000 - 18,000", "9 - 13", "8,000 Coins"})
        see(text);

    tapAndWait(kOrder);
    see("Campaign Submitted!");
    // Three pages close, yet the caller hears a single answer.
    EXPECT_EQ(closes, std::vector{true});
    EXPECT_TRUE(all<OrderStep>().empty());
    EXPECT_EQ(saveFile().coins(), 1000);
    EXPECT_EQ(saveFile().campaigns().size(), 2u) << "only the two lists are stored";

    tapAndWait("Ok");
    // The card is fed from the account record, not from the save file, so it shows that the order
    // reached that record too.
    auto& card = stage().add<card_adCampaign>({.campaigns = CampaignLists(account.campaigns())}).at(320, 400);
    EXPECT_EQ(card.height(), 180);
    see("10000 VIEWS PENDING");
    see("10.0K");
}

TEST_F(CampaignOrdering, TheOrderCarriesTheChosenTabRegionAndTier) {
    configure();
    tapAndWait("Express");
    see("The same audience, in a fraction of the time");
    see("375 Coins");
    tapAndWait("flag_world.png");
    tapAndWait("flag_round_gb.png");
    EXPECT_TRUE(all<card_geochooser>().empty());
    see("1,890 Coins");
    wait(2000);
    see("The campaign ends when the view count is achieved");

    const QRectF track = find<TierSlider>().track().contentBounds();
    // The finger ends 30 left of the track and 200 above it. The slider has to keep following
    // outside its own bounds and stop at the lowest tier, which is the amount of 100 checked
    // below.
    drag(track.center(), {track.left() - 30, track.top() - 200});
    tapAndWait(kOrder);
    const auto request = sandbox().requests("edit_campaign").at(0);
    EXPECT_EQ(request.text("mode"), "express:gb");
    EXPECT_EQ(request.fields["amount"], Json(100));
    EXPECT_EQ(request.text("username"), account.username());
    // The backend starts with 500 coins here, and the lowest tier costs 210 instead of the 1,890
    // shown before the drag.
    EXPECT_EQ(sandbox().coins(), 500 - 210);
}

TEST_F(CampaignOrdering, ARegionAtTheFarEndOfALongListCanBePicked) {
    configure();
    tapAndWait("flag_world.png");
    // A tap on the card's own heading must leave it open, or the next tap would find no round
    // flag.
    tapAndWait("Choose a geography for your ads");
    tapAndWait("flag_round_arabic.png");
    see("flag_arabic.png");
    tapAndWait("flag_arabic.png");
    tapAndWait(kOrder);
    EXPECT_TRUE(all<card_geochooser>().empty()) << "a tap beside the card only closes it";
    see("flag_arabic.png");
}

TEST_F(CampaignOrdering, ASwipeClosesThePageButNotFromTheSlider) {
    configure();
    const QRectF track = find<TierSlider>().track().contentBounds();
    // The same rightward movement closes the page when it starts on the ground, as the second half
    // shows. Here it must move the slider and change the price instead.
    drag(track.center(), track.center() + QPointF(300, 0));
    see("8,000 Coins");

    const QPointF ground = see("Estimated Results").contentBounds().center();
    // The limit for closing lies between the two distances: after 90 there is no answer yet, after
    // 110 there is one.
    for (const double distance : {90, 110}) {
        drag(ground, ground + QPointF(distance, 0));
        wait(500);
        EXPECT_EQ(closes.size(), size_t(distance > 100));
    }
}

TEST_F(CampaignOrdering, TooFewCoinsOrNoOfferSendNothing) {
    // One coin less than the 900 that the preselected tier costs.
    saveFile().setCoins(899);
    configure();
    const double restingX = see(kOrder).contentBounds().x();
    tap(kOrder);
    // A refused tap shows itself by the label moving sideways, so any x other than the resting one
    // counts. It has to be polled, as the label may be back in place after a fixed wait.
    waitUntil([&] { return see(kOrder).contentBounds().x() != restingX; }, 500);
    back();
    wait(500);

    // The entry has no items, so there is no tier to order although its mode is in use.
    saveFile().setSettings(
        Json::parse(R"({"price_list": [{"mode": "views", "used": true, "priority": true}]})"));
    configure();
    tapAndWait("flag_world.png");
    tapAndWait(kOrder);
    EXPECT_EQ(ordersSent(), 0u);
    // The one answer comes from the first page, closed by back(); the second is still open.
    EXPECT_EQ(closes, std::vector{false});
}

TEST_F(CampaignOrdering, TwoTapsPayOnceAndALateAnswerClosesNothing) {
    // The two balances differ on purpose. The order costs 900, so taking over the backend's
    // balance gives 1800 - 900 = 900, while subtracting from the app's own copy would give 0.
    sandbox().setCoins(1800);
    saveFile().setCoins(900);
    sandbox().inject("edit_campaign", Fault::hold());
    configure();
    tap(kOrder);
    // Takes away the indicator shown during the request, so that the second tap reaches the button
    // and the page itself has to refuse a second order.
    killActivityIndicator();
    tapAndWait(kOrder);
    EXPECT_EQ(ordersSent(), 1u);

    back();
    wait(500);
    sandbox().release();
    waitFor("Campaign Submitted!");
    EXPECT_EQ(closes, std::vector{false});
    EXPECT_EQ(saveFile().coins(), 900);
    EXPECT_EQ(storedCampaigns()->current().size(), 1u);
    EXPECT_EQ(CampaignLists(account.campaigns()).current().size(), 1u);
}

TEST_F(CampaignOrdering, ARefusedOrderCanBeTriedAgainAfterThePolicyQuestion) {
    sandbox().setCoins(900);
    saveFile().setCoins(900);
    // A rejected campaign in the stored history makes the page ask about the policy before it
    // sends anything.
    saveFile().setCampaigns(Json::parse(R"({"history": [{"good_order": false, "order_status": "ANIMAL"}]})"));
    configure();
    tapAndWait(kOrder);
    see("Your last video was rejected due to Animal Cruelty, please");
    tapAndWait("Cancel");
    EXPECT_EQ(ordersSent(), 0u);

    sandbox().inject("edit_campaign", Fault::error(500).once());
    // The first round meets the injected error, the second succeeds. The question comes up in
    // both, and the 900 coins suffice for the second try only if the failed one took nothing.
    for (const bool isPlaced : {false, true}) {
        tapAndWait(kOrder);
        tapAndWait("Confirm");
        EXPECT_EQ(sees("Campaign Submitted!"), isPlaced);
        EXPECT_EQ(closes.size(), size_t(isPlaced));
    }
}

TEST_F(CampaignOrdering, AShortVideoWarnsAndARestrictedOneCloses) {
    configure(1);
    see("This video is less than 10 seconds");
    tapAndWait("OK");
    EXPECT_TRUE(closes.empty());
    back();
    wait(500);

    configure(2);
    see("This video is age restricted");
    tapAndWait("OK");
    EXPECT_EQ(closes, (std::vector{false, false}));

    // Holding the answer lets the page be closed first; when it arrives late, it must not bring up
    // a message over whatever is shown by then.
    sandbox().inject("watch_page", Fault::hold());
    configure(2);
    back();
    wait(500);
    sandbox().release();
    wait(500);
    EXPECT_FALSE(sees("Attention"));
}

/// Two channels, each with an order for its first video, placed in the order given.
class CampaignsOfTwoChannels : public testing::TestWithParam<std::pair<const char*, const char*>>,
                               public Driver {
protected:
    CampaignsOfTwoChannels() : Driver({.start = Start::EmptyStage}) {}

    /// The titles of the current campaigns, newest first.
    static QStringList titlesIn(const Json& lists) {
        QStringList titles;
        // A campaign without a title still yields an entry, so the length of the list stays
        // meaningful.
        for (const CampaignRecord& campaign : CampaignLists(lists).current())
            titles += campaign.title().value_or("?");
        return titles;
    }

    /// Orders a campaign from the account's record, which the page reader has also cached.
    QString order(const AccountRecord& account) {
        const PromotedVideo video = promotableVideos(account).at(0);
        present<overlay_adConfigure>(stage().top(), {.thispost = video, .profile = account});
        wait(500);
        tap(kOrder);
        waitFor("Campaign Submitted!");
        tap("Ok");
        wait(500);
        return video.title();
    }
};

TEST_P(CampaignsOfTwoChannels, EachAccountShowsOnlyItsOwnWhileTheSaveRecordKeepsAll) {
    sandbox().setCoins(9000);
    saveFile().setCoins(9000);
    const auto [firstHandle, secondHandle] = GetParam();
    const AccountRecord first = sampleAccount(*this, firstHandle),
                        second = sampleAccount(*this, secondHandle);
    // The two declarators are initialised in order, so the first order is complete before the
    // second begins. The newest-first expectation below depends on this.
    const QString firstTitle = order(first), secondTitle = order(second);
    ASSERT_NE(firstTitle, secondTitle);

    EXPECT_EQ(titlesIn(saveFile().campaigns()), QStringList({secondTitle, firstTitle}));
    for (const auto& [account, title] : {std::pair(first, firstTitle), {second, secondTitle}}) {
        SCOPED_TRACE(account.username().toStdString());
        EXPECT_EQ(titlesIn(account.campaigns()), QStringList{title});
        const AccountRecord cached = QVG().API->reader().cached(account.username()).value();
        EXPECT_EQ(titlesIn(cached.campaigns()), QStringList{title});
        // Json handles can refer to the same value, and a change through one would then show in
        // the other. Equal titles alone would not reveal that.
        EXPECT_FALSE(cached.campaigns().sharesWith(account.campaigns()));
    }

    // After the restart the account is built anew, so its campaigns must be picked out of the save
    // record, which holds those of both channels.
    restart();
    EXPECT_EQ(titlesIn(saveFile().campaigns()), QStringList({secondTitle, firstTitle}));
    EXPECT_EQ(titlesIn(sampleAccount(*this, firstHandle).campaigns()), QStringList{firstTitle});
}

INSTANTIATE_TEST_SUITE_P(BothOrders, CampaignsOfTwoChannels,
                         testing::Values(std::pair("circuitsage", "retrorook"),
                                         std::pair("retrorook", "circuitsage")));

class CampaignFrames : public testing::Test, public Driver {
protected:
    static constexpr double kTopInset = 40;
    static constexpr double kBarHeight = 100;

    CampaignFrames()
        : Driver({.start = Start::EmptyStage, .screen = {.safeInsets = {0, kTopInset, 0, 30}}}) {}

    AccountRecord account = sampleAccount(*this, "blinkclips");
};

TEST_F(CampaignFrames, EveryStepTakesTheSizeAndTheBarOfTheFirst) {
    const double screenTop = metrics().centre().y() - metrics().ScreenHeight / 2;
    const double screenBottom = screenTop + metrics().ScreenHeight;
    struct Case {
        PageFrame frame;
        /// From the screen's top.
        double barTop;
    };
    // A full-height page starts its bar below the inset, unless it was opened from a tab. A frame
    // 800 high stands on the screen's bottom edge, so its bar begins at ScreenHeight - 800 and the
    // inset plays no part.
    const Case cases[] = {
        {{}, kTopInset},
        {{.fromTab = true}, 0},
        {{.width = 500, .height = 800}, metrics().ScreenHeight - 800},
        {{.width = 500, .height = 800, .fromTab = true}, metrics().ScreenHeight - 800},
    };
    for (const auto& [frame, barTop] : cases) {
        // The frame is given to the first page alone; the two opened by the taps below have to
        // take it over.
        auto& terms = present<overlay_adInfo>(
            stage().top(),
            {.profile = account, .width = frame.width, .height = frame.height, .fromTab = frame.fromTab});
        wait(500);
        tap("I AGREE WITH THESE TERMS");
        wait(500);
        tap(QPointF(500, see("The Lighthouse Keeper").contentBounds().center().y()));
        wait(500);
        const auto steps = all<OrderStep>();
        ASSERT_EQ(steps.size(), 3u);
        const double left = metrics().centre().x() - frame.width / 2;
        for (OrderStep* step : steps) {
            const QRectF back = all<QV_BackButton>(*step).at(0)->contentBounds();
            const QRectF coins = all<card_allcoins>(*step).at(0)->contentBounds();
            // In the first case the middle of the bar lies at 40 + 100 / 2 = 90 below the screen's
            // top, and in the second at 50.
            EXPECT_NEAR(back.center().y() - screenTop, barTop + kBarHeight / 2, 0.01) << frame.fromTab;
            EXPECT_NEAR(coins.center().y(), back.center().y(), 0.01);
            EXPECT_GT(back.left(), left);
            EXPECT_LE(coins.right(), left + frame.width);
            EXPECT_LE(back.bottom(), screenBottom);
        }
        // Removing the first page has to take the later two along, since the next round again
        // expects exactly three steps.
        terms.clean();
        wait(100);
    }
}

}  // namespace
}  // namespace vl
