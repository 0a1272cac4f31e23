/*
 * Puts the tracking views on a stage and checks what they show, what their taps report and how
 * they keep their layout. Accounts come from small JSON texts, and the callbacks append to one
 * list of strings, so a single comparison covers both the reports and their order. Views are added
 * directly or presented as overlays, then driven by visible text or by raw touches. What the views
 * share, such as the chosen graph and the tracked accounts, is put in the save file or the tracked
 * list before a view is built.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/setup.h"
#include "data/records/shown_profile.h"
#include "data/records/tracked_list.h"
#include "drive/driver.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "kit/buttons/QV_FancyButton.h"
#include "screens/common/bar_button.h"
#include "screens/main/scene_main.h"
#include "screens/tracking/card_customalert_popup.h"
#include "screens/tracking/card_deleted_posts.h"
#include "screens/tracking/card_help_card.h"
#include "screens/tracking/card_mychannels.h"
#include "screens/tracking/card_tracking.h"
#include "screens/tracking/overlay_help_cards.h"
#include "screens/tracking/overlay_tracked_profile.h"
#include "screens/tracking/overlay_tracking.h"
#include "screens/tracking/overlay_tracking_mini.h"
#include "support/printers.h"

namespace vl {
namespace {

// Setting the id through a const record works because the record hands out its JSON data, not a
// private copy.
PromotionRecord tracked(const QString& id, const QByteArray& members = "{}") {
    const PromotionRecord promotion(Json::parse(members));
    promotion.json().set("id", id);
    return promotion;
}

/// With a day of rising followers, and a single point of posts.
PromotionRecord withHistory(const PromotionRecord& promotion) {
    // The points are added to the given record's own data, and the same record is returned.
    const Json stats = promotion.json().ensureObject("stats");
    // Runs from 24 down to 1 because a series starts with its newest point, so the highest value
    // belongs to the latest hour.
    for (int hour = 24; hour > 0; --hour)
        stats.ensureArray("followers").append(Json::object({{"x", hour}, {"y", hour}}));
    stats.set("posts", Json::parse(R"([{"x": 1, "y": 1}])"));
    return promotion;
}

class TrackedViews : public testing::Test {
protected:
    // Places the view in the middle of the screen, where its texts can be tapped.
    template <class T>
    T& show(typename T::Options options) {
        return stage().add<T>(std::move(options)).at(metrics().centre());
    }

    // The wait gives whatever the tap set off time to finish; tests that must look sooner call the
    // driver directly.
    void tap(const QString& name) {
        driver.tap(name);
        driver.wait(600);
    }

    Driver driver{{.start = Driver::Start::EmptyStage}};
    QStringList calls;
};

TEST_F(TrackedViews, TheHomeBlockShowsAPillPerAccountAsFarAsTheyFit) {
    const QByteArray fell = R"({"changes": {"note": {"value": -1500, "tip": {"suffix": "today"}}}})";
    auto& block = show<overlay_tracking_mini>(
        {.promotions = std::vector{tracked("a", fell), tracked("b", fell), tracked(QString("é").repeated(40)),
                                   tracked("d", R"({"changes": {"note": {"value": 0}}})")},
         .openTracking = [&] { calls += "list"; },
         .openProfile = [&](const QString& id) { calls += id; }});
    // Checks the first ten texts in order. The first pill has room for the suffix "today", the
    // second shows the bare figure. A name of 40 letters is cut to 37 and three dots. An account
    // without a change reads "0", while a recorded change of zero reads "+0".
    EXPECT_EQ(driver.texts().mid(0, 10), QStringList({"Tracking", "4/5", "a", "-1.5K today", "b", "-1.5K",
                                                      QString("é").repeated(37) + "...", "0", "d", "+0"}));
    tap("b");
    tap("Tracking");
    EXPECT_EQ(calls, QStringList({"b", "list"}));

    block.titleLabel().activityIndicator(true);
    driver.wait(1700);
    block.titleLabel().activityIndicator(false);
    driver.wait(3000);
    EXPECT_EQ(driver.texts().first(), "REFRESHING..");

    // Two hundred accounts must neither stretch the block past 470 nor leave it nearly empty, and
    // the earlier pills have to be gone.
    block.update(std::vector(200, tracked("someone")));
    EXPECT_LE(block.height(), 470);
    EXPECT_GT(block.height(), 420);
    EXPECT_FALSE(driver.sees("-1.5K"));
}

TEST_F(TrackedViews, TheListBuildsRowsOnDemandAndSharesItsMetric) {
    std::vector accounts{
        withHistory(tracked("first", R"({"metrics": {"followers": 1200}, "insight": {"strength": 71},
        "changes": {"note": {"value": -2500, "tip": {"title": "Today", "suffix": " views"}}}})"))};
    // Fills the list up to 40 accounts, far more than fit on a screen, so that rows built ahead of
    // need would be noticed.
    accounts.resize(40, withHistory(tracked("other", R"({"changes": {"key": 1}})")));
    saveFile().setPromotions(PromotionRecord::toList(accounts));
    // Starts with no metric chosen, so the rows begin with their default, followers.
    saveFile().setSectectdGraph(std::nullopt);
    auto& page = present<overlay_tracking>(
        stage().top(), {.openProfile = [&](const QString& id, const Metrics& figures,
                                           const StatSeries&) { calls << id << figures.keys(); },
                        .callBack = [&](bool changed) { calls += changed ? "changed" : "same"; }});
    driver.wait(600);
    driver.see("Tracking 40/5");
    EXPECT_LT(driver.all<overlay_tracked_profile>().size(), 8);

    tap("-2,500 views");
    driver.see("Your most recent videos gained -2500 views so far today!");
    tap("Ok");

    // Looks at the second row while the sheet is opened from the first, which shows that a choice
    // reaches the other rows. The last rectangle in a row is its rightmost, newest bar.
    const auto newestBar = [&] {
        return driver.all<RoundedRect>(*driver.all<overlay_tracked_profile>()[1]).back();
    };
    EXPECT_EQ(newestBar()->height(), 79);
    const auto openSheet = [&] {
        // The last text in the first row is the metric's name, and tapping it opens the choices.
        driver.tap(*driver.all<Text>(*driver.all<overlay_tracked_profile>()[0]).back());
        driver.wait(400);
    };
    openSheet();
    driver.tap(metrics().centre() + QPointF(0, 0.45 * metrics().ScreenHeight));
    EXPECT_FALSE(driver.sees("Display Data")) << "a tap beneath the last choice closes the sheet";
    openSheet();
    EXPECT_FALSE(driver.sees("Post value"));
    tap("Videos");
    EXPECT_EQ(saveFile().sectectdGraph(), "posts");
    EXPECT_FALSE(driver.sees("FOLLOWERS"));
    // Posts have a single point, too few for the bars, so the newest drops from its full 79 to the
    // lowest height, 11.
    EXPECT_EQ(newestBar()->height(), 11);

    tap("first");
    driver.back();
    driver.wait(400);
    // The profile receives the account's metrics and its insight figures in one set. Going back
    // then reports "changed", because another metric was chosen.
    EXPECT_EQ(calls, QStringList({"first", "followers", "strength", "changed"}));
    page.clean();
    driver.wait(100);
    // Has no expectation of its own: the count must simply be able to update after the page is
    // gone.
    QVG().updateTrackingCount();
}

TEST_F(TrackedViews, TheDeletedPostsCardFollowsTheAccount) {
    const AccountRecord account(Json::parse(R"({"deleted_posts": [{}]})"));
    auto& card = show<card_deleted_posts>({.profile = account,
                                           .callBack = [&] { calls += "open"; },
                                           .trackAccount = [&] { calls += "track"; }});
    tap("TRACK THIS ACCOUNT");
    // The card holds the same account data, so the switch to tracking shows at its next update.
    account.setTracking(true);
    // Without a tracked record the card reports no deletions, even though the account lists one.
    card.update(std::nullopt);
    driver.see("NO DELETED VIDEOS DETECTED SO FAR");
    card.update(tracked("a"));
    EXPECT_EQ(driver.texts(), QStringList({"DELETED VIDEOS", "1 post"}));
    // Nine days are more than one week but less than two, so the sentence speaks of 1 week.
    // Without a creation time, as in the update before, the sentence is left out.
    card.update(tracked("a", R"({"created_time": )" + QByteArray::number(now() - 9 * 86400) + '}'));
    driver.see("Deleted Videos from the last 1 week that were posted for at least 40 min");
    tap("1 post");
    EXPECT_EQ(calls, QStringList({"track", "open"}));
}

TEST_F(TrackedViews, ThePlainRowKeepsItsLineForAMetricWithoutASeries) {
    saveFile().setSectectdGraph("followers");
    auto& row = show<card_tracking>(
        {.promotion = withHistory(tracked("thirteen_long", R"({"metrics": {"val_max": 1500}})")),
         .updateGraphs = [&] { calls += "next"; },
         .callBack = [&](const QString& id, const std::optional<QString>&) { calls += id; }});
    // val_max has a value but no series, so the label changes to $1.5K while the line stays that
    // of the followers.
    row.switchGraph("val_max");
    const Polyline& line = driver.find<Polyline>();
    EXPECT_EQ(line.color(), setup().COLOR_GREEN);
    // The line spans 210 by 75. It runs from lower left to upper right, as y grows downward and
    // the oldest point lies on the left.
    EXPECT_EQ(line.position() + line.points().front(), QPointF(-60.9, 37.5));
    EXPECT_EQ(line.position() + line.points().back(), QPointF(149.1, -37.5));
    tap("$1.5K");
    // The name has 13 letters; after 12 it is cut and dots follow.
    tap("thirteen_lon...");
    EXPECT_EQ(calls, QStringList({"next", "thirteen_long"}));
    row.switchGraph("posts");
    // A single point cannot make a line, so none is left.
    EXPECT_TRUE(driver.all<Polyline>().empty());
}

TEST_F(TrackedViews, TheDropDownOffersTheOtherClaimedAccounts) {
    const QByteArray claimed = R"({"claimed": true})";
    trackedList().replace({tracked("shown", claimed), tracked("foreign"), tracked("mine", claimed)});
    // Marks "shown" as the account on display, which keeps it out of the choices.
    saveFile().setLastGoalProfile(
        ShownProfile(AccountRecord(Json::object({{"username", "shown"}})), false).json());
    auto& bar = show<card_mychannels>({.callBack = [&](const QString& id) { calls += id; }});
    for (const char* name : {"MY ACCOUNTS", "shown", "mine"})
        tap(name);
    // Neither the heading nor the account on display reports anything; picking another claimed
    // account does.
    EXPECT_EQ(calls, QStringList{"mine"});
    EXPECT_FALSE(driver.sees("foreign"));
    // Scrolling closes the list, and the names it offered go with it.
    bar.scroll();
    EXPECT_FALSE(driver.sees("mine"));
}

TEST_F(TrackedViews, TheAlertPictureTakesATapWhileItRises) {
    auto& picture = show<card_customalert_popup>({.callBack = [&] { calls += "tap"; }});
    picture.show();
    // The driver is called directly, since the fixture's tap() would wait until the picture has
    // risen and miss the moment being checked.
    driver.tap(picture);
    EXPECT_EQ(calls.size(), 1);
    EXPECT_FALSE(picture.ready());
    driver.wait(600);
    EXPECT_TRUE(picture.ready());
    EXPECT_EQ(picture.position(), metrics().centre());
}

TEST_F(TrackedViews, TheHelpDeckFlipsOnInBothDirectionsAndWraps) {
    auto& deck = show<overlay_help_cards>({.callBack = [&](int page, int button, const QString& text) {
        calls += QString("%1 %2 ").arg(page).arg(button) + text;
    }});
    // Five moves of the given step make up the swipe: a step of 8 covers 40 and leaves the page in
    // place, a step of 40 covers 200 and turns it. The sign gives the direction, yet both lead to
    // the next page.
    const auto swipe = [&](double step) {
        QPointF finger = metrics().centre();
        driver.touch(Phase::Began, finger);
        for (int move = 0; move < 5; ++move)
            driver.touch(Phase::Moved, finger += QPointF(step, 0));
        driver.touch(Phase::Ended, finger);
        driver.wait(500);
    };
    swipe(8);
    tap("What are goals?");
    swipe(40);
    swipe(-40);
    driver.see("3");
    // The content given here replaces the buttons of the fourth page. Pages and buttons are
    // counted from 1, so "No" is reported as page 4, button 2.
    deck.gotoNextCard(card_help_card::Content{.btn = QStringList{"Yes", "No"}});
    driver.wait(500);
    driver.see("Shoot for the moon!");
    tap("No");
    deck.startAnimation();
    EXPECT_FALSE(driver.sees("Yes"));
    // These swipes carry the deck past its last page, so the next tap reports page 1 again.
    swipe(-40);
    swipe(-40);
    driver.see("5");
    tap("What are goals?");
    EXPECT_EQ(calls, QStringList({"1 1 What are goals?", "4 2 No", "1 1 What are goals?"}));
}

// A page's button stands in front of its picture, so the picture must leave that place empty.
TEST_F(TrackedViews, NoHelpPageHidesPartOfItsPictureBehindItsButton) {
    constexpr double kStep = 2;
    const auto& deck = show<overlay_help_cards>({});
    int pictures = 0;
    for (const card_help_card* page : driver.all<card_help_card>(deck)) {
        // Takes the first image that is a direct child of the page; pages without one are skipped.
        const auto* picture = [&]() -> const Image* {
            for (const Node* child : page->children())
                if (const auto* image = dynamic_cast<const Image*>(child))
                    return image;
            return nullptr;
        }();
        if (!picture)
            continue;
        ++pictures;
        for (const QV_FancyButton* button : driver.all<QV_FancyButton>(*page)) {
            const QRectF face = button->contentBounds();
            // The button's corners are carried into the picture's own coordinates and cut to its
            // bounds. The corners may come out swapped, hence normalized().
            const QRectF area =
                QRectF(picture->contentToLocal(face.topLeft()), picture->contentToLocal(face.bottomRight()))
                    .normalized() &
                picture->localBounds();
            // Captures the picture alone on a clear ground, so any opacity found there belongs to
            // the picture and not to the button in front.
            const Picture behind = stage().capture(*picture, kClear, area);
            int drawn = 0;
            // Samples the middle of each 2 by 2 cell, and a trace of opacity up to 0.05 does not
            // count as drawn.
            for (double y = kStep / 2; y < area.height(); y += kStep)
                for (double x = kStep / 2; x < area.width(); x += kStep)
                    drawn += behind.colorAt({x, y}).a > 0.05;
            EXPECT_EQ(drawn, 0) << button->getText().toStdString();
        }
    }
    // Guards against passing without a check, as would happen if no picture were found.
    EXPECT_EQ(pictures, 2);
}

TEST(GoalsWalkthrough, LeadsThroughItsPagesByTheirButtonsAlone) {
    Driver driver;
    driver.wait(500);
    driver.find<scene_main>().showSetGoalsConfig();
    // A drag across the deck must not turn the page: the first button tapped next is still that of
    // the first page.
    driver.drag({600, 480}, {20, 480});
    for (const char* button : {"What are goals?", "OK", "Next", "Make my plan"}) {
        driver.wait(500);
        driver.tap(button);
    }
    driver.wait(1300);
    // The last button comes late: it is still missing 1300 after the tap and must be there by
    // 2000.
    EXPECT_FALSE(driver.sees("Let's go!"));
    driver.wait(700);
    driver.tap("Let's go!");
    driver.wait(600);
    EXPECT_TRUE(driver.all<overlay_help_cards>().empty());
}

TEST(TrackedList, ItsTitleKeepsClearOfTheBackButtonInEveryLanguage) {
    for (const char* language : {"en", "ar", "de", "es", "pt", "ko", "ja", "zh"}) {
        // Each language gets a driver of its own, since the language is fixed when the driver
        // starts.
        Driver driver({.start = Driver::Start::EmptyStage, .language = language});
        saveFile().setPromotions(PromotionRecord::toList({tracked("a"), tracked("b")}));
        present<overlay_tracking>(stage().top(), {});
        driver.wait(600);
        const QRectF title = driver.see(translate("home_tracking_title") + " 2/5").contentBounds();
        const QRectF back = driver.find<BarButton>().contentBounds();
        // The back button is expected on the left in every language, Arabic included, so the
        // title's left edge is the one to compare.
        EXPECT_GE(title.left(), back.right()) << language;
        EXPECT_LE(title.right(), metrics().ScreenWidth) << language;
        const QRectF subtitle = driver.see("Accounts that are you are tracking").contentBounds();
        EXPECT_NEAR(subtitle.center().x(), metrics().ScreenWidth / 2, 1) << language;
        EXPECT_GE(subtitle.top(), title.bottom()) << language;
    }
}

}  // namespace
}  // namespace vl
