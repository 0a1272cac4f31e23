/*
 * Tests how raw records become what a screen shows: metric tiles, dates, the tracking consent,
 * comparisons and chart points. The consent and date tests restart the app with other options
 * through the fixture, while the record tests work mostly on JSON literals alone. Many inputs are
 * deliberately malformed, because the records must tell a missing value from a zero and from a
 * value of the wrong type.
 */
#include "data/matchup.h"
#include "data/metric_tiles.h"
#include "data/simple_date.h"
#include "data/tracking_consent.h"
#include "fixture.h"
#include "platform/plugins/consent_service.h"

namespace vl {
namespace {

using AppUtils = DataTest;

TEST_F(AppUtils, MetricTilesByEdition) {
    // Which absent counts show as 0 depends on the network: Youtube shows Views 0 but no comments
    // tile, Instagram the reverse. The Dislikes tile is what remains of the ratings, 200 - 180 =
    // 20, so it is missing where no ratings were sent.
    const struct {
        Network network;
        const char* metrics;
        const char* tiles;
    } cases[] = {
        {Network::Youtube,
         "{'views': 15300, 'ratings': 200, 'rating_average': 4.5, 'likes': 180, 'comments': 0, 'engagement': "
         "9}",
         "Views 15.3K Views.png, Likes ~180 Like.png, Dislikes ~20 Dislike.png, Comments 0 Comments.png"},
        {Network::Youtube, "{'likes': 2500}", "Views 0 Views.png, Likes 2500 Like.png"},
        {Network::Twitter, "{'comments': 0, 'retweets': 1500}", "Likes 0 Like.png, Retweets 1.5K Repost.png"},
        {Network::Instagram, "{'likes': 5, 'organic_likes': 5}", "Likes 5 Like.png, Comments 0 Comments.png"},
        {Network::Instagram, "{'likes': 3000, 'organic_likes': 1000, 'views': 4000}",
         "Views 4.0K Views.png, Likes 3.0K Like.png, Comments 0 Comments.png, Organic_likes 2.0K "
         "Engagement.png"},
        {Network::Soundcloud, "{'applause': 1200}",
         "Plays 0 Play.png, Likes 0 Like.png, Comments 0 Comments.png, Applause 1200 ToolTip.png"}};
    for (const auto& each : cases) {
        QStringList tiles;
        for (const MetricTile& tile : configureMetricsForPlatform(Metrics(json(each.metrics)), each.network))
            tiles += tile.title + ' ' + tile.subtitle + ' ' + tile.icon;
        EXPECT_EQ(tiles.join(", "), each.tiles);
    }
}

TEST_F(AppUtils, SimpleDateIsInUtcAndTheOrderOfTheLanguage) {
    // Nine hours ahead of UTC the time 1700000000 already falls on 15 November, so the expected 14
    // shows that the local zone plays no part.
    zone = QTimeZone(9 * 3600);
    for (const auto& [language, date] :
         {std::pair{"en", "11.14.2023"}, {"ja", "2023.11.14"}, {"de", "14.11.2023"}}) {
        start("lumetta", [&](auto& options) { options.language = language; });
        EXPECT_EQ(getSimpleDate(1700000000), date);
    }
    // Without an argument the date is that of the test clock. The language is still the one of the
    // last pass, de, and the month gets no leading zero.
    EXPECT_EQ(getSimpleDate(), "12.6.2024");
}

TEST_F(AppUtils, ConsentIsAskedForOnlyOnAppleAndExplainedOnce) {
    int settled = 0;
    const auto ask = [&] { iosATT(screen, [&] { ++settled; }); };
    ask();
    core->wait(100);
    // Outside the Apple store the callback is not run, so a caller must not wait for it there.
    EXPECT_EQ(settled, 0);

    start("lumetta", [](auto& options) { options.settings.DEVICE_STORE = "apple"; });
    ask();
    // The first answer arrives later, never inside the call itself.
    EXPECT_EQ(settled, 0);
    core->wait(100);
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(core->alertCards.empty());

    ask();
    ask();
    // Once the question is settled the callback runs within the call, and two more requests bring
    // up a single card.
    EXPECT_EQ(settled, 3);
    EXPECT_EQ(core->alertCards.size(), 1);
}

TEST(Records, AccountIsFitToShowOrMissing) {
    // The two answers are independent: the second account can be shown and is missing all the
    // same. An empty list passes for an empty table and the reverse, user_posts may replace posts,
    // and the text 'false' counts as false, but null does not.
    const struct {
        const char* record;
        bool fit, missing;
    } cases[] = {
        {"{'username': 'a', 'metrics': [], 'posts': {}}", true, false},
        {"{'username': 'a', 'metrics': {}, 'user_posts': [], 'account_exists': 'false'}", true, true},
        {"{'metrics': {}, 'posts': [], 'exists': false}", false, true},
        {"{'username': 'a', 'metrics': 5, 'posts': [], 'account_exists': false}", false, true},
        {"{'username': 'a', 'metrics': {}, 'posts': null, 'exists': null}", false, false}};
    for (const auto& each : cases) {
        EXPECT_EQ(AccountRecord(json(each.record)).isFitToShow(), each.fit) << each.record;
        EXPECT_EQ(AccountRecord(json(each.record)).isMissing(), each.missing) << each.record;
    }
}

TEST(Records, OnlyAbsentCountsBecomeZero) {
    // What a page or the backend sent for `followers`, what the record then holds and what it reads as.
    const struct {
        const char* sent;
        const char* kept;
        std::optional<double> read;
    } cases[] = {{"4100000", "4100000", 4100000},
                 {"'4100000'", "\"4100000\"", 4100000},
                 {"'1.5e6'", "\"1.5e6\"", 1500000},
                 {"0", "0", 0},
                 {"'many'", "\"many\"", std::nullopt},
                 {"null", "0", 0},
                 {"true", "0", 0},
                 {"{}", "0", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sent);
        const AccountRecord account(json(QByteArray("{'metrics': {'followers': ") + each.sent + "}}"));
        account.fillMissingCounts();
        EXPECT_EQ(account.metrics().json()[metric::kFollowers].encode(), each.kept);
        EXPECT_EQ(account.metrics().followers(), each.read);
        // Posts were not sent at all, so this is the count that was truly absent.
        EXPECT_EQ(account.metrics().json()[metric::kPosts].encode(), "0");
    }
}

TEST(Records, CountsSentAsTextTakePartInAComparison) {
    const TestCore app;
    const AccountRecord own(json("{'metrics': {'followers': '4100000', 'posts': '120'}}"));
    const AccountRecord other(json("{'metrics': {'followers': 5000, 'posts': 80}}"));
    own.fillMissingCounts();
    const Matchup pair(own, other, {});
    EXPECT_EQ(pair.getStat(2).valueText, "4.1M");
    // Compared as text, 4100000 would lose to 5000 because 4 sorts before 5.
    EXPECT_EQ(pair.getStat(2).outcome, Outcome::WIN);
    EXPECT_EQ(pair.getStat(5).outcome, Outcome::WIN);
}

TEST(Records, TrackedAccountReadsOnlySoundPoints) {
    // Only points with both x and y survive, in the order sent, and a y of 0 is a sound value. The
    // huge amt must still read as positive; casting 1e99 straight to an integer type is undefined
    // in C++.
    const PromotionRecord tracked(
        json("{'changes': [], 'stats3': {'meta': {'amt': 1e99}, "
             "'posts': [{'x': 2, 'y': 0}, {'x': 1}, 7, {'x': 0, 'y': 4}]}}"));
    EXPECT_FALSE(tracked.changes());
    EXPECT_FALSE(tracked.hasStats(StatRange::Week));
    const StatSeries month = tracked.stats(StatRange::Month);
    EXPECT_EQ(month.keys(), QStringList{"posts"});
    EXPECT_EQ(month.points(metric::kPosts), (std::vector<StatPoint>{{2, 0}, {0, 4}}));
    EXPECT_GT(month.amt(), 0);
}

}  // namespace
}  // namespace vl
