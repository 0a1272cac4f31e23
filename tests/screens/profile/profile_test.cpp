/*
 * Drives the whole account screen against a sandbox backend, from the order of its cards to
 * tracking, sharing and closing. The fixture opens a screen for its sample account and records
 * each callback as a word in calls, so a test can check what the screen told its creator and in
 * what order. A newly fetched tracked list makes the screen ask to be replaced, and many tests
 * turn on when that request may be made: at once, after an open page closes, or not at all. The
 * last test leaves the fixture aside and builds a driver for each edition.
 */
#include "screens/profile/profile.h"

#include <gmock/gmock.h>

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/pages/scrapy.h"
#include "data/records/tracked_list.h"
#include "drive/sample_accounts.h"
#include "engine/widgets/indicators.h"
#include "kit/base/card_stack.h"
#include "kit/dialogs/card_achievements.h"
#include "platform/device.h"
#include "screens/graphs/card_calender_view.h"
#include "screens/graphs/overlay_liveGraph.h"
#include "screens/profile/card_dashboard.h"
#include "screens/profile/card_prediction.h"
#include "screens/profile/overlay_share.h"
#include "support/log_capture.h"
#include "support/printers.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountScreen : public testing::Test {
protected:
    explicit AccountScreen(const QString& edition = {})
        : driver({.start = Driver::Start::EmptyStage, .edition = edition}) {}

    /// Notes what the screen tells its creator in `calls`.
    profile& open(profile::Options options = {}) {
        // The account and the three callbacks are overwritten here, so a caller's options matter
        // only for the rest, such as isTab. The account is read at this moment, which lets a test
        // swap it before opening.
        options.profile = account;
        options.profileTrackingCallback = [this](const AccountRecord&, bool didTrack) {
            calls += didTrack ? "tracked" : "untracked";
        };
        options.reloadMe = [this] { calls += "reload"; };
        options.callBack = [this](const AccountRecord&) { calls += "hidden"; };
        auto& screen = stage().add<profile>(std::move(options)).at(metrics().centre());
        screen.show();
        driver.wait(100);
        return screen;
    }

    /// The class names of the stacked cards, from the top.
    QStringList cards() const {
        QStringList names;
        // Sorts a copy by position, since the order of the children need not be the order on
        // screen. The stack itself is left as it was.
        std::vector<Node*> stacked = driver.find<CardStack>().content().children();
        std::ranges::sort(stacked, {}, &Node::y);
        // Keeps what follows the prefix: card_profile becomes "profile". A child that is not a
        // View would make the cast throw.
        for (const Node* card : stacked)
            names += dynamic_cast<const View&>(*card).id().section("card_", 1);
        return names;
    }

    // Fetches the list as the app does and gives the answer time to arrive. Open screens react to
    // it by asking for a reload.
    void fetchTrackedList() {
        QVG().API->get_promotions(QVG().app, {.activity_indicator = false});
        driver.wait(100);
    }

    // Waits on both sides of the tap, for the dialog to be ready and then for its result to take
    // effect.
    void answer(const QString& button) {
        driver.wait(400);
        driver.tap(button);
        driver.wait(400);
    }

    Driver driver;
    // Must stay below driver, because members are built in the order of their declaration and the
    // sample comes from the driver.
    AccountRecord account = sampleAccount(driver, "retrorook");
    QStringList calls;
};

class InstagramAccountScreen : public AccountScreen {
protected:
    InstagramAccountScreen() : AccountScreen("brisquel") {}
};

TEST_F(AccountScreen, StacksTheCardsThatSuitTheAccountAndScrollsToTheLast) {
    profile& screen = open();
    EXPECT_EQ(cards().join(' '),
              "topButtons profile track adCampaign calender_view deleted_posts prediction "
              "monetization social_strength hashtags post_schedule recent_posts");
    // The first screen has to go before the second opens, or the search for a CardStack would meet
    // two of them.
    screen.clean();

    trackSample(driver, "retrorook", 20);
    open({.isTab = true});
    EXPECT_EQ(cards().join(' '),
              "topButtons profile adCampaign goal custom_alert dashboard analysis calender_view "
              "deleted_posts prediction monetization social_strength hashtags post_schedule recent_posts");
    EXPECT_TRUE(driver.sees("Tracking"));
    EXPECT_FALSE(driver.sees("Back"));

    CardStack& stack = driver.find<CardStack>();
    // An endless offset is held at the end of the content, where the last card must be fully in
    // view.
    stack.scrollTo({0, qInf()});
    EXPECT_LE(stack.content().children().back()->contentBounds().bottom(), stack.contentBounds().bottom());
}

TEST_F(InstagramAccountScreen, HasALiveRowInPlaceOfCampaigns) {
    open();
    // Skips the top buttons and the profile card, which come first in this edition too.
    EXPECT_THAT(cards().mid(2, 3), ElementsAre("track", "view_live", "calender_view"));
}

TEST_F(AccountScreen, MergesOnlyItsOwnAccountsAnswersIntoTheSharedRecord) {
    profile& screen = open({.fromLocal = true});
    const QStringList stacked = cards();
    const auto answerFor = [](const QString& key, const QString& name) {
        // The sentiments are false rather than absent, so that a merge has to cope with a field
        // that holds no figures.
        return AccountRecord(Json::object({{key, name}, {"nice_name", "Renamed"}, {"sentiments", false}}));
    };
    // The lower-case name is not taken for this account: nothing is merged and the screen goes on
    // waiting for its answer.
    screen.update(answerFor("username", account.username().toLower()));
    EXPECT_EQ(account.displayName(), "Retro Rook");
    EXPECT_THAT(driver.all<Spinner>(), testing::Not(IsEmpty()));

    // The text is copied before the merge and looked for again after it, which shows that the
    // false sentiments did not wipe the estimate.
    const QString value = driver.reveal("Up to $").description();
    screen.update(answerFor("parsed_username", account.username()));
    driver.wait(700);
    // The record held by the test changes as well, because the screen merges into the shared data
    // instead of a copy.
    EXPECT_EQ(account.displayName(), "Renamed");
    EXPECT_THAT(driver.all<Spinner>(), IsEmpty());
    EXPECT_EQ(cards(), stacked);
    driver.reveal(value);
    driver.reveal("RENAMED");
}

TEST_F(AccountScreen, TheBackKeyClosesOnlyAnUntrackedAccount) {
    profile& screen = open();
    driver.back();
    EXPECT_FALSE(screen.isVisible());
    screen.clean();

    trackSample(driver, "retrorook", 1);
    const profile& tracked = open();
    // With a tracked account the key leaves the screen open, and only the button closes it. Each
    // of the two closings therefore adds one "hidden".
    driver.back();
    EXPECT_TRUE(tracked.isVisible());
    driver.tap("Back");
    EXPECT_THAT(calls, ElementsAre("hidden", "hidden"));
    EXPECT_EQ(saveFile().searchcount(), 2);
}

TEST_F(AccountScreen, AsksForANewScreenOnEveryTrackedListButNotWhenClosed) {
    // A list that leaves the tracking as it was brings the account's latest series all the same.
    profile& screen = open();
    // Only the first fetch fails, and a failed fetch asks for nothing. The next two succeed and
    // give one reload each, whether or not the list has changed.
    driver.sandbox().inject("get_promotions", Fault::error(500).once());
    fetchTrackedList();
    EXPECT_THAT(calls, IsEmpty());
    fetchTrackedList();
    driver.sandbox().track("retrorook");
    fetchTrackedList();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("reload", "reload"));
    screen.hide();
    fetchTrackedList();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("hidden"));
    screen.clean();

    // A screen used as a tab still asks for its replacement while hidden, unlike the one above.
    open({.isTab = true}).hide();
    fetchTrackedList();
    EXPECT_THAT(calls, ElementsAre("hidden", "reload"));
}

TEST_F(AccountScreen, WaitsForThePagesOpenedFromItToCloseBeforeAskingForANewScreen) {
    trackSample(driver, "retrorook", 40);
    profile& screen = open({.isTab = true});
    const auto closeTopmost = [&] { driver.back(); };
    // The milestone comes first because it opens by itself after a while and would otherwise lie
    // over one of the other pages. It is closed by a tap near the corner, the rest by the back
    // key.
    const std::vector<std::tuple<QString, Callback, Callback>> pages = {
        {"milestone", [&] { driver.wait(2000); }, [&] { driver.tap(QPointF(20, 20)); }},
        {"goal editor", [&] { driver.tap("ADD GOAL"); }, closeTopmost},
        {"alert editor", [&] { driver.tap("ADD CUSTOM ALERT"); }, closeTopmost},
        {"graph", [&] { driver.tap("stat_value.png"); }, closeTopmost},
        {"calendar", [&] { driver.tap("MAY"); }, closeTopmost},
        {"share card", [&] { screen.share(); }, closeTopmost},
        // A card's own page is the screen's too.
        {"accuracy pane", [&] { driver.tap("accuracy_1.png"); }, closeTopmost},
    };
    for (const auto& [page, openPage, closePage] : pages) {
        openPage();
        driver.wait(500);
        // Without exactly one open page the silence checked below would prove nothing, so the test
        // stops here.
        ASSERT_THAT(driver.all<Overlay>(), testing::SizeIs(1)) << page;
        fetchTrackedList();
        // Leaves ample time for a reload that comes too early. Once the page closes, exactly one
        // must follow; the callback only takes a note, so the same screen serves every pass.
        driver.wait(2000);
        EXPECT_THAT(calls, IsEmpty()) << page;
        closePage();
        driver.wait(500);
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("reload")) << page;
    }
}

TEST_F(InstagramAccountScreen, WaitsForTheLiveCountToClose) {
    open();
    driver.tap("VIEW LIVE FOLLOWERS");
    ASSERT_THAT(driver.all<overlay_liveGraph>(), testing::SizeIs(1));
    fetchTrackedList();
    driver.wait(2000);
    EXPECT_THAT(calls, IsEmpty());
    driver.back();
    driver.wait(500);
    EXPECT_THAT(calls, ElementsAre("reload"));
}

TEST_F(AccountScreen, ANewScreenComesBackToTheCardsThatTheLastOneShowed) {
    // Looks the stack up on each call, since every screen brings its own.
    const auto viewTop = [this] { return driver.find<CardStack>().offset().y(); };
    profile& untracked = open();
    driver.find<CardStack>().scrollTo({0, driver.find<card_prediction>().top() + 37});
    // Makes sure that the stack really reached this offset and was not stopped earlier by the end
    // of its content.
    ASSERT_EQ(viewTop(), driver.find<card_prediction>().top() + 37);
    // Taken while the screen still exists. A place means a card and the distance into it, not a
    // plain offset: the tracked screen has more cards above the prediction, yet must come back to
    // 37 below the top of that card.
    const profile::Place predictionAtTop = untracked.place();
    untracked.clean();

    trackSample(driver, "retrorook", 40);
    profile& tracked = open();
    tracked.comeBackTo(predictionAtTop);
    EXPECT_EQ(viewTop(), driver.find<card_prediction>().top() + 37);

    // An untracked account has no dashboard and no analysis: the card that follows them takes their place.
    driver.find<CardStack>().scrollTo({0, driver.find<card_dashboard>().top() + 10});
    const profile::Place dashboardAtTop = tracked.place();
    tracked.clean();
    // Makes the next screen an untracked one, without the dashboard that the place refers to. The
    // distance of 10 is then dropped, and the view starts a margin above the calendar.
    trackedList().remove(account.username());
    open().comeBackTo(dashboardAtTop);
    EXPECT_EQ(viewTop(), driver.find<card_calender_view>().top() - kCardMargin);
}

TEST_F(AccountScreen, AMilestoneIsNotSpentOnAScreenThatWasClosedInTime) {
    trackSample(driver, "retrorook", 1);
    profile& screen = open();
    screen.hide();
    // Longer than the milestone takes to appear, so one that was still pending would show up and
    // be saved. Shown again, the screen must present it and store it once.
    driver.wait(2500);
    EXPECT_EQ(saveFile().achievements().size(), 0u);

    screen.show();
    driver.wait(2500);
    EXPECT_EQ(driver.all<card_achievements>().size(), 1u);
    EXPECT_EQ(saveFile().achievements().size(), 1u);
}

TEST_F(InstagramAccountScreen, TrackingStoresTheAlertsEvenWhenTheScreenIsGone) {
    profile& screen = open();
    // Keeps the answer back until release(), so that the screen is gone by the time tracking
    // succeeds.
    driver.sandbox().inject("create_promotion", Fault::hold());
    driver.tap("START TRACKING");
    driver.wait(300);
    screen.clean();
    driver.sandbox().release();
    driver.wait(600);

    EXPECT_THAT(calls, ElementsAre("tracked"));
    const Json cached = QVG().API->reader().cached("retrorook").value().events();
    // Rules out that the comparison below passes merely because both sides are empty.
    EXPECT_GT(account.events()["current"].size(), 0u);
    EXPECT_EQ(cached, account.events());
    // The cache must hold a copy of its own, or a later change to the account's events would alter
    // it too.
    EXPECT_FALSE(cached.sharesWith(account.events()));
}

TEST_F(AccountScreen, StoppingAsksFirstAndMakesRoomForTheNextAccount) {
    trackSample(driver, "retrorook", 3);
    saveFile().setAccountsAllowed(1);
    // Puts the second account in place for open() and keeps the tracked one for later. The only
    // slot is taken, so tapping Track must not send a request.
    const AccountRecord tracked = std::exchange(account, sampleAccount(driver, "circuitsage"));
    profile& other = open();
    driver.tap("Track");
    driver.wait(100);
    EXPECT_THAT(driver.sandbox().requests("create_promotion"), IsEmpty());
    other.clean();

    account = tracked;
    open();
    // Cancel sends nothing and the first Yes uses up the error, which makes one request and no
    // callback. The second Yes goes through.
    driver.sandbox().inject("delete_promotion", Fault::error(500).once());
    for (const QString button : {"Cancel", "Yes"}) {
        driver.tap("Tracking");
        answer(button);
    }
    EXPECT_EQ(driver.sandbox().requests("delete_promotion").size(), 1u);
    EXPECT_THAT(calls, IsEmpty());

    driver.tap("Tracking");
    answer("Yes");
    EXPECT_THAT(calls, ElementsAre("untracked", "reload"));
    EXPECT_FALSE(trackedList().contains(account.username()));
    EXPECT_EQ(saveFile().accountsTracked(), 0);
}

TEST_F(AccountScreen, TheShareImageIsFinishedWhenTakenAndGoneWithTheSheet) {
    account = sampleAccount(driver, "maskedmaestro");
    const File file{Folder::Documents, account.username() + "_share.png"};
    const profile& screen = open();
    driver.tap("Share.png");
    // Pressed straight after the share button, while the picture is in the making; the file must
    // still appear.
    driver.back();
    driver.waitUntil([&] { return device().files().exists(file); });
    EXPECT_TRUE(driver.sees("by Vistaloom for Youtube") && driver.sees("Can not calculate"));
    // Read as soon as the file exists. A later capture of the settled sheet has to match it byte
    // for byte, which fails if the picture was taken before it was complete.
    const QByteArray taken = *device().files().read(file);

    driver.waitFor("View ANY Youtube account with Vistaloom");
    driver.wait(1000);
    // The capture must cover the same area as the saved picture, so the size is read from the
    // picture itself.
    const QRectF area = centred(Picture::fromBytes(taken).size());
    EXPECT_TRUE(stage().capture(driver.find<overlay_share>(), kClear, area).encode(Picture::Format::Png) ==
                taken);

    answer("Close");
    EXPECT_FALSE(screen.isSharing());
    EXPECT_FALSE(device().files().exists(file));
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(AccountScreen, AShareSheetMayOutliveItsScreen) {
    profile& screen = open();
    screen.share();
    driver.waitFor("Copy picture");
    screen.clean();
    // The file is gone with the screen already, before the sheet is closed.
    EXPECT_FALSE(device().files().exists({Folder::Documents, account.username() + "_share.png"}));
    answer("Close");
    EXPECT_THAT(driver.all<overlay_share>(), IsEmpty());
}

TEST(EveryEdition, NamesTheTrackedAccountsFiguresInItsOwnWordsAndWithoutARawKey) {
    for (const Edition& edition : allEditions()) {
        Driver driver({.start = Driver::Start::EmptyStage, .edition = edition.code});
        trackSample(driver, "retrorook", 20);
        // Starts after the account is set up, so the log covers the building of the screen. An
        // edition that lacks a word for a figure leaves its message there.
        const LogCapture log;
        stage()
            .add<profile>({.isTab = true, .profile = sampleAccount(driver, "retrorook")})
            .at(metrics().centre())
            .show();
        driver.wait(600);
        EXPECT_FALSE(log.contains("Translation not found"))
            << edition.code << log.lines.join('\n').toStdString();
        EXPECT_EQ(driver.sees("Subscribers"), edition.isYoutube()) << edition.code;
        EXPECT_EQ(driver.sees("Track Value"), edition.network == Network::Soundcloud) << edition.code;
    }
}

}  // namespace
}  // namespace vl
