/*
 * Plays the comparison of two accounts through the app, from the teaser on the home tab or from
 * the overlay itself, to the fight, its result and the shared picture. HomeTeaser starts the whole
 * app with a featured pair, while Compare presents the overlay on an empty stage and collects what
 * it reports on closing. The tests read the fight through its script, its stat cells and the
 * stamps at its end. The last tests drive the two stat columns directly, without an overlay.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/setup.h"
#include "data/records/head2head_record.h"
#include "drive/driver.h"
#include "drive/sample_match.h"
#include "engine/widgets/table_view.h"
#include "fight/kit/constants.h"
#include "fight/match/game.h"
#include "platform/device.h"
#include "screens/compare/card_compare.h"
#include "screens/compare/card_headtohead.h"
#include "screens/compare/card_homeCompare.h"
#include "screens/compare/overlay_compare.h"
#include "screens/compare/share_card.h"
#include "screens/compare/stat_cell.h"
#include "screens/lookup/card_searchBar.h"
#include "screens/main/tab_home.h"

namespace vl {
namespace {

using fight::FightShow;

constexpr double kLongestFightMs = 60000;
constexpr QPointF kOnTheStage{320, 200};

/// A channel as the page reader builds it, with every figure growing with `size`.
AccountRecord channel(const QString& name, double size) {
    // Each figure is a multiple of `size`, so the channel of the larger size wins wherever both
    // have the figure: size 3 has 3000 followers, size 2 has 2000.
    const auto figure = [size](const char* key) { return Json::object({{key, size}}); };
    return AccountRecord(Json::object(
        {{"username", name},
         {"metrics", Json::object({{"followers", 1000 * size}, {"views", 2e9 * size}, {"posts", size}})},
         {"insight", Json::object({{"ratings", size}, {"rating_average", size}})},
         {"sentiments", Json::object({{"engagement", figure("average")},
                                      {"fans", figure("interest")},
                                      {"pics", figure("peryear")},
                                      {"value", figure("max")},
                                      {"strength", figure("overall")}})}}));
}

/// The left halves' titles from the top down. Fails unless the rows stand one slot apart.
QString columnTitles(const Driver& driver) {
    // The map sorts the rows by height. A cell left of its row's middle has a negative x, which
    // picks one half of each row. Titles already placed give the expected distance, so the third
    // must stand 160 below the first.
    std::map<double, QString> titles;
    for (const StatCell* cell : driver.all<StatCell>()) {
        if (cell->x() < 0)
            titles[cell->parent()->y()] = driver.all<Text>(*cell).front()->text();
    }
    QStringList ordered;
    for (const auto& [y, title] : titles) {
        EXPECT_NEAR(y - titles.begin()->first, 80 * ordered.size(), 1e-6) << qPrintable(title);
        ordered += title;
    }
    return ordered.join('|');
}

// Waits for the first stat cell before it taps, because the fight ignores a touch on the stage
// during the intro. The tap must show its effect within 300 ms, and the extra 1500 ms let the end
// of the fight play out.
void finishAtOnce(Driver& driver, const QString& stamp) {
    driver.waitUntil([&] { return !driver.all<StatCell>().empty(); }, kLongestFightMs);
    driver.tap(kOnTheStage);
    driver.waitFor("INSTANT FIGHT", 300);
    driver.waitFor(stamp, kLongestFightMs);
    driver.wait(1500);
}

class HomeTeaser : public testing::Test {
protected:
    // The name comes from the injected pair, so seeing it means that the answer has reached the
    // teaser.
    HomeTeaser() { driver.waitFor("STRONG"); }

    static void feature(Sandbox& sandbox) {
        sandbox.inject("get_head2head", Fault::edit([](const Json& data) {
                           data.set("profile1", channel("weak", 2).json());
                           data.set("profile2", channel("strong", 4).json());
                       }));
    }

    void openFight() {
        driver.tap("Fx_versus.png");
        driver.wait(1000);
    }

    void close() {
        driver.back();
        driver.wait(300);
    }

    Driver driver{{.prepare = feature}};
};

TEST_F(HomeTeaser, PlaysTheFeaturedFightAndCrownsItsWinner) {
    openFight();
    const fight::FightScript script = driver.find<FightShow>().FIGHT();
    std::vector<int> indices;
    for (const auto& round : script.rounds)
        indices.push_back(round.index);
    EXPECT_EQ(indices, (std::vector{1, 2, 3, 5, 10, 11, 12, 21, 22, 23, 24, 25}));
    EXPECT_EQ(script.WINNER, 2);
    EXPECT_EQ(script.player2.damage, fight::HEALTH.MAX);

    driver.tap(kOnTheStage);
    EXPECT_FALSE(driver.find<FightShow>().KOGAME()) << "not during the intro";
    finishAtOnce(driver, "Plain_Win.png");
    // Each hit puts its row on top, so the column reads the rounds backwards: from Strength, index
    // 25, down to Account, index 1.
    EXPECT_EQ(columnTitles(driver),
              "Strength|Post Value|Frequency|Interest|Engagement|Rating Average|Ratings|"
              "Collections|Videos|Views|Subs|Account");
    // Content is 640 wide on a phone, so 320 is the middle, and the second fighter stands on the
    // right.
    EXPECT_GT(driver.see("Plain_Win.png").x(), 320);
    EXPECT_LT(driver.see("Plain_Lose.png").x(), 320);
    const Picture shared = Picture::fromFile(device().files().path({Folder::Documents, kFightShareFile}));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared.size().width(), shared.size().height());

    close();
    EXPECT_EQ(storedHead2Head()->winner(), 2);
    EXPECT_GT(driver.see("banner_champion_small.png").contentBounds().left(), 320);
    EXPECT_FALSE(storedHead2Head()->profile1().json().contains("collectionsCnt")) << "the fight got copies";

    openFight();
    driver.tap("button_large_greater.png");  // Above the intro, which takes every other touch.
    driver.wait(300);
    // Reopening the fight and leaving it during the intro drops the earlier result, and the banner
    // goes with it.
    EXPECT_EQ(storedHead2Head()->winner(), std::nullopt);
    EXPECT_TRUE(driver.sees("STRONG"));
    EXPECT_FALSE(driver.sees("banner_champion_small.png"));
}

TEST_F(HomeTeaser, ARebuildDuringTheFlightLeavesTheAppUsable) {
    const Callback rebuilds[] = {[this] { driver.find<card_homeCompare>().update(); },
                                 [this] { driver.find<tab_home>().update(); }};
    for (const Callback& rebuild : rebuilds) {
        const int freeNodes = stage().top().childCount();
        driver.tap("Fx_versus.png");
        driver.wait(200);
        // Shows that something is in flight on the top layer at the moment of the rebuild. Without
        // this check the count afterwards could match because nothing had ever been added.
        ASSERT_GT(stage().top().childCount(), freeNodes);
        rebuild();
        driver.wait(600);
        EXPECT_EQ(stage().top().childCount(), freeNodes);
    }
    openFight();
    close();
    EXPECT_TRUE(driver.all<overlay_compare>().empty()) << "the back key works";
}

TEST_F(HomeTeaser, DrawsTwoMembersWithoutAPairingAndSparklesWithoutGrowing) {
    saveFile().setHead2head({});
    auto& teaser = driver.find<card_homeCompare>();
    teaser.update();
    // Twelve seconds of sparkles may not leave more nodes than there were at the start, so spent
    // ones have to go.
    const size_t nodes = driver.all<Node>(teaser).size();
    driver.wait(12000);
    EXPECT_LE(driver.all<Node>(teaser).size(), nodes);

    openFight();
    EXPECT_FALSE(driver.all<FightShow>().empty());
}

class Compare : public testing::Test {
protected:
    // Without a second account the overlay opens on the page where an opponent is picked; with one
    // it goes on to the fight. Each closing adds one entry to `reports`: the winner's number, 0
    // for a draw, or nothing when no fight was decided.
    void open(std::optional<AccountRecord> second = std::nullopt) {
        const auto onClose = [this](std::optional<int> winner) { reports.push_back(winner); };
        present<overlay_compare>(stage().top(), {channel("ada", 3), std::move(second), onClose});
        driver.wait(500);
    }

    void submit(const QString& text) {
        driver.tap(driver.find<card_searchBar>());
        driver.eraseText();
        driver.type(text);
        driver.enter();
    }

    bool isFighting() const { return !driver.all<FightShow>().empty(); }

    Driver driver{{.start = Driver::Start::EmptyStage}};
    std::vector<std::optional<int>> reports;
};

TEST_F(Compare, EqualAccountsDrawAndTheResultCanBeShared) {
    open(channel("twin", 3));
    for (const auto& round : driver.find<FightShow>().FIGHT().rounds)
        EXPECT_EQ(round.winner, fight::FightScript::kTie);
    finishAtOnce(driver, "UI_EndGame_TitleDraw.png");
    driver.wait(2000);

    driver.tap("win_button_share.png");
    driver.waitFor("Fight ANY 2 Youtube accounts! " + setup().DOWNLOAD_URL);
    // The first step back leaves the sharing page. The second has to wait until the share card is
    // gone from the stage, and then closes the overlay.
    driver.back();
    driver.waitUntil([this] { return driver.all<ShareCard>().empty(); }, 15000);
    driver.back();
    driver.wait(300);
    EXPECT_EQ(reports, std::vector<std::optional<int>>{0});
}

TEST_F(Compare, TheOpponentCanBePickedFromACollectionThatEndsAtTheScreensEdge) {
    open();
    driver.tap("Music");
    driver.wait(100);
    // The list must end exactly at the screen's bottom edge, or its last rows would be cut off or
    // float above it.
    EXPECT_NEAR(driver.find<TableView>().contentBounds().bottom(), metrics().ScreenBottomY, 1e-6);
    driver.tap("LUNA VESPER");
    driver.waitUntil([this] { return isFighting(); });
}

TEST_F(Compare, AMissingAccountLeavesThePickPageForASearch) {
    open();
    submit("@nobody");
    driver.waitFor(
        "@nobody not found or username was changed. Please check spelling and only type the Youtube "
        "username.");
    driver.wait(500);
    driver.tap("OK");
    driver.wait(500);

    // A name with @ is looked up as an account, while a bare word brings up results to pick from.
    submit("corgi");
    driver.wait(1000);
    driver.tap("BISCUIT");
    driver.waitUntil([this] { return isFighting(); });
}

TEST_F(Compare, ACancelledLookupStartsNoFight) {
    open();
    driver.sandbox().inject("*", Fault::hold());
    submit("@circuitsage");
    driver.wait(500);
    driver.tap("cancel");
    driver.wait(500);
    // The held answers arrive after the cancel, which is the moment at which a forgotten lookup
    // would start the fight.
    driver.sandbox().release();
    driver.wait(2000);
    EXPECT_FALSE(isFighting());
    EXPECT_TRUE(driver.sees("COMPARE PROFILES"));
}

TEST_F(Compare, AnEarlierLookupsLateAnswerChangesNothing) {
    driver.sandbox().track("circuitsage");
    open();
    // Both faults strike once, so they use themselves up on the first lookup: its page request
    // fails and raises the alert while its cache request stays open. The second lookup runs
    // undisturbed, and the release then delivers the first one's answer in the middle of the
    // fight.
    driver.sandbox().inject("account_page", Fault::drop().once());
    driver.sandbox().inject("get_info_cache", Fault::hold().once());
    submit("@circuitsage");
    driver.waitFor("Uhoh");
    driver.wait(500);
    driver.tap("OK");
    driver.wait(500);

    submit("@lunavesper");
    driver.waitUntil([this] { return isFighting(); });
    driver.sandbox().release();
    driver.wait(1000);
    // The names over the fighters, which wait for the end of the intro.
    QStringList names;
    for (const Text* text : driver.all<Text>())
        names += text->text();
    EXPECT_EQ(names.filter("LUNA VESPER").size(), 1);
    EXPECT_EQ(names.filter("CIRCUIT SAGE").size(), 0);
}

TEST_F(Compare, ALaterAnswerEmptiesTheColumnWhileTheMatchGoesOn) {
    open();
    driver.sandbox().inject("get_info", Fault::hold());
    submit("@circuitsage");
    driver.waitUntil([this] { return !driver.all<StatCell>().empty(); }, kLongestFightMs);
    // A weak reference tells whether this very match lives on. A new match in its place would look
    // the same on the screen but leave the reference empty.
    const Weak<FightShow> match = driver.find<FightShow>();

    driver.sandbox().release();
    driver.waitUntil([this] { return driver.all<StatCell>().empty(); }, 300);
    ASSERT_TRUE(match);
    finishAtOnce(driver, "Plain_Win.png");
    EXPECT_EQ(driver.texts().count("CIRCUIT SAGE"), 1);
    EXPECT_EQ(driver.texts().filter("emptycircle.png").size(), 2);
}

TEST_F(Compare, TheLoadingScreenAndItsAlertOutliveTheOverlay) {
    open();
    driver.sandbox().inject("*", Fault::delay(1000));
    submit("@nobody");
    // Closes the overlay while the lookup is still waiting out its delay. The loading screen
    // stays, and the answer still raises its alert.
    driver.back();
    driver.wait(500);
    EXPECT_EQ(reports, std::vector<std::optional<int>>{std::nullopt});
    EXPECT_TRUE(driver.sees("cancel"));
    driver.waitFor("Does not exist");
}

TEST_F(Compare, LongNamesAreCutRatherThanShrunkPastReading) {
    const AccountRecord clocks = channel("clocks", 3);
    clocks.json().set("nice_name", "The Extraordinarily Patient Society for Restoring Very Old Clocks");
    // Finds the first text with that beginning, in matching case, which tells the heading from the
    // label in capitals. It returns a reference and therefore throws when there is none.
    const auto shownName = [this](const QString& start) -> const Text& {
        for (const Text* text : driver.all<Text>()) {
            if (text->text().startsWith(start))
                return *text;
        }
        throw std::runtime_error("no such name");
    };
    present<overlay_compare>(stage().top(), {clocks});
    driver.wait(500);
    const Text& heading = shownName("The Extraordinarily");
    // The heading keeps 37 characters and the label 15, each followed by three dots.
    EXPECT_EQ(heading.text(), "The Extraordinarily Patient Society f...");
    EXPECT_GE(heading.style().size, 24);

    open(clocks);
    const Text& label = shownName("THE EXTRAORDINA");
    EXPECT_EQ(label.text(), "THE EXTRAORDINA...");
    EXPECT_EQ(label.style().size, 15);
}

TEST_F(Compare, TheNamesOverTheFightersStayOnTheScreenAndApart) {
    open(channel("bo", 2));
    const QRectF screen = metrics().screenRect();
    double farthestOut = 0;
    int framesShown = 0, framesOverlapping = 0;
    // Runs at each check of waitUntil and so samples the names through the whole fight, until the
    // share card appears. A name that starts 2 units left of the screen raises farthestOut to 2,
    // while names inside the screen leave it at 0.
    const auto measure = [&] {
        std::vector<QRectF> shown;
        for (const Text* text : driver.all<Text>()) {
            // The label is the plate's parent, which the match hides until play begins.
            if ((text->text() == "ADA" || text->text() == "BO") && text->parent()->parent()->isVisible())
                shown.push_back(text->parent()->contentBounds());
        }
        for (const QRectF& name : shown)
            farthestOut = std::max({farthestOut, screen.left() - name.left(), name.right() - screen.right()});
        framesShown += !shown.empty();
        framesOverlapping += shown.size() == 2 && shown[0].intersects(shown[1]);
        return !driver.all<ShareCard>().empty();
    };
    driver.waitUntil(measure, kLongestFightMs);
    // Guards the two checks below, which would also pass if no name had ever been shown.
    EXPECT_GT(framesShown, 100);
    EXPECT_LT(farthestOut, 1e-6);
    EXPECT_EQ(framesOverlapping, 0);
}

TEST_F(Compare, TheFinalHitIsPicturedWithEveryRowInItsSlot) {
    open(channel("bo", 2));
    driver.waitUntil([this] { return bool(driver.find<FightShow>().getShareScreenshot()); }, kLongestFightMs);
    // The row of the final hit has only just been revealed, and would still be shaking above the column.
    double top = qInf();
    for (const StatCell* cell : driver.all<StatCell>()) {
        const Node& row = *cell->parent();
        // A resting row has no sideways shift and no scaling, and its halves sit half a cell to
        // either side of its middle. A row still in motion breaks one of these.
        EXPECT_EQ(std::tuple(row.x(), row.xScale(), row.yScale()), std::tuple(0.0, 1.0, 1.0));
        EXPECT_EQ(std::pair(std::abs(cell->x()), cell->y()), std::pair(cell->width() / 2, 0.0));
        top = std::min(top, row.y());
    }
    EXPECT_EQ(top, card_headtohead::bandHeight() + StatCell::kHeight / 2);
    EXPECT_FALSE(columnTitles(driver).isEmpty());
    driver.waitUntil([this] { return !driver.all<ShareCard>().empty(); }, kLongestFightMs);
    EXPECT_TRUE(Picture::fromFile(device().files().path({Folder::Documents, kFightShareFile})));
}

TEST_F(Compare, TheSampleMatchShowsThePagesNamePlatesAndOneShareCard) {
    Random random(4);
    showMatch(sampleMatch(sampleScript(2, 12, random)));
    driver.waitUntil([this] { return !driver.all<ShareCard>().empty(); }, kLongestFightMs);
    driver.wait(3000);
    // The extra three seconds give a second card the time to show up.
    EXPECT_EQ(driver.all<ShareCard>().size(), 1u);
    for (const QString name : {"MAPLE KITCHEN", "ORBIT LAB"})
        EXPECT_EQ(driver.all<RoundedRect>(*driver.see(name).parent()).size(), 1u) << qPrintable(name);
}

TEST_F(Compare, RowsOfQuickHitsComeToRestNewestFirst) {
    const AccountRecord first = channel("ada", 3);
    first.metrics().set("likes", 1);
    auto& card =
        stage().add<card_headtohead>({.width = 280, .profile = first, .otherProfile = channel("bo", 2)});
    // Index 1 ties because neither account is verified, and 2 wins with 3000 followers against
    // 2000. Index 7 yields no outcome and adds no row, which is why five moves leave four titles.
    const std::pair<int, std::optional<Outcome>> hits[] = {
        {1, Outcome::TIE}, {2, Outcome::WIN}, {7, std::nullopt}, {11, Outcome::WIN}, {25, Outcome::WIN}};
    for (const auto& [index, outcome] : hits) {
        EXPECT_EQ(card.makefightmove(index), outcome);
        driver.wait(250);
    }
    driver.wait(2000);
    EXPECT_EQ(columnTitles(driver), "Strength|Ratings|Subs|Account");
}

TEST_F(Compare, TheStillColumnScoresOnePointForEachStatisticWon) {
    const AccountRecord shown = channel("ada", 300), other = channel("bo", 3);
    shown.json().set("is_verified", true);
    shown.metrics().set("playlists", 4);
    other.metrics().set("digg", 1);
    // With 999 posts against 300 this is the one statistic that the other account wins, which
    // gives it its single point.
    other.metrics().set("posts", 999);
    std::pair<int, int> score;
    auto& card = stage().add<card_compare>(
        {.profile = shown, .otherProfile = other, .onScore = [&](int mine, int others) {
             score = {mine, others};
         }});
    EXPECT_EQ(score, std::pair(9, 1));
    EXPECT_EQ(driver.all<StatCell>().size(), 13) << "with the playlists, without the diggs";

    card.update(AccountRecord(Json::parse(R"({"metrics": {"views": 1}})")));
    // The score is counted afresh for the new account, not added to the old one.
    EXPECT_EQ(score, std::pair(0, 3));
    EXPECT_EQ(driver.all<StatCell>().size(), 5);
}

}  // namespace
}  // namespace vl
