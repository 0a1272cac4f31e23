/*
 * Checks the rules behind a fight without showing one: how Matchup reads and words each statistic,
 * how scoreFight turns a pair into rounds, damage and a winner, and how ShareDrift moves the share
 * card. Accounts are written as fragments of JSON or drawn at random from fixed seeds, so a
 * failure can be repeated. Points and wins from the first part explain the winners expected in the
 * second.
 */
#include "screens/compare/scoring.h"

#include <gtest/gtest.h>

#include <QtMath>

#include "data/matchup.h"
#include "engine/base/random.h"
#include "fight/kit/constants.h"
#include "screens/compare/share_drift.h"
#include "support/test_core.h"

namespace vl {
namespace {

using fight::FightScript;
using fight::HEALTH;

// The braces are added here, so an empty string gives an account without any members.
AccountRecord account(const QByteArray& members) {
    return AccountRecord(Json::parse('{' + members + '}'));
}

Matchup matchup(const QByteArray& own, const QByteArray& other) {
    return {account(own), account(other), {}};
}

AccountRecord randomAccount(Random& random, int spread) {
    const auto figures = [&](std::initializer_list<const char*> keys) {
        const Json object = Json::object();
        for (const char* key : keys) {
            // Leaves out about one figure in ten, so the fights also meet statistics that one side
            // lacks.
            if (random.chance(0.9))
                object.set(key, random.between(0, spread));
        }
        return object;
    };
    return AccountRecord(Json::object(
        {{"is_verified", random.chance(0.5)},
         {"metrics", figures({"followers", "views", "playlists", "posts", "likes", "digg", "listed"})},
         {"insight", figures({"ratings", "rating_average", "likes", "organic_likes", "plays", "reposts",
                              "shares", "retweets", "downloads"})},
         {"sentiments", Json::object({{"fans", figures({"interest"})}, {"value", figures({"max"})}})}}));
}

TEST(Matchup, ReadsEachStatistic) {
    const TestCore core;
    // The outcome is that of the first account. Points are the larger figure over the smaller,
    // rounded up: 1000 followers against 10 give 100, and 4 against 9 give 3, from 2.25. Against a
    // zero there is no ratio, and a win gives 1. A figure missing on one side makes a tie without
    // points. Figures may come as text and are compared as numbers, or "3.50" would beat "10.00".
    // The share of organic likes is cut, not rounded: 2 of 3 read 66%.
    const struct {
        const char *own, *other;
        int index;
        const char* text;
        Outcome outcome;
        double points;
    } cases[] = {
        {R"("is_verified": true)", "", 1, "Verified", Outcome::WIN, 0},
        {R"("metrics": {"followers": 1000})", R"("metrics": {"followers": 10})", 2, "1.0K", Outcome::WIN,
         100},
        {R"("metrics": {"followers": 1000})", R"("metrics": {"followers": 0})", 2, "1.0K", Outcome::WIN, 1},
        {R"("metrics": {"followers": 4}, "followers_hidden": true)", R"("metrics": {"followers": 9})", 2,
         "hidden", Outcome::LOSE, 3},
        {R"("metrics": {})", R"("metrics": {"followers": 9})", 2, "0", Outcome::TIE, 0},
        {R"("metrics": {"views": 9e9})", R"("metrics": {"views": 2})", 3, "9.0B", Outcome::WIN, 4.5e9},
        {R"("insight": {"organic_likes": 2, "likes": 3})", R"("insight": {"organic_likes": 5})", 14, "66%",
         Outcome::WIN, 1},
        {R"("insight": {"organic_likes": 2, "likes": 0})", R"("insight": {"organic_likes": 5})", 14, "0%",
         Outcome::TIE, 0},
        {R"("sentiments": {"fans": {"interest": "3.50"}})",
         R"("sentiments": {"fans": {"interest": "10.00"}})", 22, "3.50", Outcome::LOSE, 3},
        {R"("sentiments": {})", R"("sentiments": {"value": {"max": 5}})", 24, "$0", Outcome::TIE, 0},
        {R"("sentiments": {"strength": {"overall": 63.5}})",
         R"("sentiments": {"strength": {"overall": "n/a"}})", 25, "63.5", Outcome::TIE, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.own);
        const Matchup pair = matchup(expected.own, expected.other);
        const ComparedStat stat = pair.getStat(expected.index);
        EXPECT_TRUE(pair.applies(expected.index));
        EXPECT_EQ(stat.valueText, expected.text);
        EXPECT_EQ(stat.outcome, expected.outcome);
        EXPECT_EQ(stat.points, expected.points);
    }
}

TEST(Matchup, WordsAndChoosesTheStatisticsByEdition) {
    constexpr char kFigures[] = R"("metrics": {"following": 1, "likes": 1}, "insight": {"comments": 1})";
    const std::pair<const char*, const char*> editions[] = {
        {"lumetta", "Account Subs Likes Collections"},
        {"fessaly", "Account Followers Following Liked Collections"},
        {"brisquel", "Account Followers Following Likes Collections Comments"}};
    for (const auto& [edition, expected] : editions) {
        // The core carries the edition's settings, so each edition needs a new one. Both sides
        // hold the same figures, and what differs is which indices apply and what they are called.
        const TestCore core({.settings = testSettings(edition)});
        const Matchup pair = matchup(kFigures, kFigures);
        QStringList titles;
        for (int index = 1; index <= NUMBEROFSTATS; ++index) {
            if (pair.applies(index))
                titles += pair.getStat(index).title;
        }
        EXPECT_EQ(titles.join(' '), expected);
    }
}

TEST(Matchup, CountsTheCollectionsThatExist) {
    const TestCore core;
    // Ada is listed under "gone", which is no collection of this record, so her count is 2 and not
    // 3.
    const CollectionsRecord collections(Json::parse(R"({"collections": [{"id": "a"}, {"id": "b"}], "users": [
        {"user": {"username": "ada"}, "related": ["a", "gone", "b"]}, {"user": {"username": "bo"}, "related": ["b"]}]})"));
    const AccountRecord ada = account(R"("username": "ada")"), bo = account(R"("username": "bo")");
    Matchup(ada, bo, collections).writeCollectionCounts();
    EXPECT_EQ(ada.json()["collectionsCnt"].number(), 2);
    EXPECT_EQ(bo.json()["collectionsCnt"].number(), 1);
    EXPECT_EQ(Matchup(ada, ada.clone(), collections).getStat(10).outcome, Outcome::TIE);
}

TEST(Scoring, MoreWinsDecideAndThenMorePoints) {
    const TestCore core;
    // In the second case 999 followers bring far more points, but one win loses to two. The next
    // two have one win each: 30 to 10 gives 3 points, while 31 to 10 gives 4 and wins, and 21 to
    // 10 gives 3 and draws.
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"("is_verified": true)", "", 1},
        {R"("metrics": {"followers": 999, "views": 1, "posts": 1})",
         R"("metrics": {"followers": 1, "views": 2, "posts": 2})", 2},
        {R"("metrics": {"followers": 30, "views": 10})", R"("metrics": {"followers": 10, "views": 31})", 2},
        {R"("metrics": {"followers": 30, "views": 10})", R"("metrics": {"followers": 10, "views": 21})", 0},
        {R"("metrics": {"followers": 5})", R"("metrics": {"followers": 5})", 0}};
    Random random(1);
    for (const auto& [first, second, winner] : cases)
        EXPECT_EQ(scoreFight(matchup(first, second), random).WINNER, winner)
            << first << " against " << second;
}

TEST(Scoring, OnlyTheWinnersHitsTakeTheFullHealth) {
    const TestCore core;
    Random random(7);
    for (int pair = 0; pair < 2000; ++pair) {
        // A narrow spread gives the equal wins at which the loser comes closest.
        const int spread = pair % 2 ? 3 : 1000;
        const FightScript script =
            scoreFight({randomAccount(random, spread), randomAccount(random, spread), {}}, random);
        // Adds up the damage by the winner of the round, with ties in slot 0. That slot must stay
        // at zero, and the other two must match the totals in the script.
        std::array<double, 3> dealt{};
        for (const FightScript::Round& round : script.rounds) {
            ASSERT_EQ(round.damage >= 1, round.winner != FightScript::kTie) << "pair " << pair;
            dealt[round.winner] += round.damage;
        }
        ASSERT_EQ(dealt, (std::array{0.0, script.player1.damage, script.player2.damage}));
        if (script.WINNER != FightScript::kTie) {
            ASSERT_EQ(dealt[script.WINNER], HEALTH.MAX) << "pair " << pair;
            // 3 minus the winner is the other fighter: 2 for 1, and 1 for 2.
            ASSERT_LT(dealt[3 - script.WINNER], HEALTH.MAX) << "pair " << pair;
        }
    }
}

TEST(Scoring, ALoserWithEqualWinsNeverKnocksTheWinnerOut) {
    const TestCore core;
    // One round each: the loser's single hit can be drawn at the full health.
    const Matchup pair =
        matchup(R"("metrics": {"followers": 9})", R"("is_verified": true, "metrics": {"followers": 1})");
    // The first account wins on points, 9 against none, after one win each. Asking for exactly one
    // below full health shows both that the loser's hit is capped and that some of the 300 draws
    // reach the cap.
    Random random(3);
    double hardest = 0;
    for (int fight = 0; fight < 300; ++fight)
        hardest = std::max(hardest, scoreFight(pair, random).player2.damage);
    EXPECT_EQ(hardest, HEALTH.MAX - 1);
}

/// The bounds of a square card of that width, as the drift has placed, scaled and turned it.
QRectF shownCard(const ShareDrift& drift, double cardWidth) {
    // A turned card reaches further than its half width: at 45 degrees, a half of 100 spans 141 to
    // each side.
    const double turn = qDegreesToRadians(drift.rotation()), half = drift.scale() * cardWidth / 2;
    QPointF least(qInf(), qInf()), most(-qInf(), -qInf());
    for (const QPointF corner :
         {QPointF(-half, -half), QPointF(half, -half), QPointF(-half, half), QPointF(half, half)}) {
        const QPointF turned =
            drift.position() + QPointF(corner.x() * std::cos(turn) - corner.y() * std::sin(turn),
                                       corner.x() * std::sin(turn) + corner.y() * std::cos(turn));
        least = {std::min(least.x(), turned.x()), std::min(least.y(), turned.y())};
        most = {std::max(most.x(), turned.x()), std::max(most.y(), turned.y())};
    }
    return {least, most};
}

TEST(ShareDrift, RestsWholeOnEveryScreenRightOfTheMiddleAndThenLeaves) {
    // Screens in content units, centred on the content as the stage centres them.
    for (const QSizeF size : {QSizeF(640, 1385), QSizeF(640, 960), QSizeF(720, 1280), QSizeF(1280, 960)}) {
        // A wide screen reaches beyond the content on both sides: 1280 by 960 runs from -320 to
        // 960.
        const QRectF screen =
            QRectF(QPointF(), size).translated(320 - size.width() / 2, 480 - size.height() / 2);
        const double cardWidth = std::min(size.width(), size.height());
        for (int seed = 0; seed < 200; ++seed) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", seed " << seed);
            Random random(seed);
            ShareDrift drift(screen, cardWidth, random);
            int restingTicks = 0;
            // The limit of 700 ticks ends the loop for a card that never leaves, which the check
            // after it then reports.
            for (int tick = 0; tick < 700 && !drift.hasLeft(); ++tick) {
                if (drift.isResting()) {
                    ++restingTicks;
                    const QRectF shown = shownCard(drift, cardWidth);
                    // Half a unit of slack on each side allows for rounding at the screen's edge.
                    ASSERT_TRUE(screen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
                        << testing::PrintToString(shown);
                    ASSERT_GT(drift.position().x(), screen.center().x());
                }
                drift.tick();
            }
            ASSERT_TRUE(drift.hasLeft());
            ASSERT_GT(drift.position().x(), screen.right() + cardWidth);
            ASSERT_EQ(restingTicks, 302);
            // At this scale a card on a screen 640 wide measures 352, which leaves room to rest
            // whole with its centre right of the middle.
            ASSERT_NEAR(drift.scale(), 0.55, 1e-9);
        }
    }
}

}  // namespace
}  // namespace vl
