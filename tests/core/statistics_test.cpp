/*
 * Tests the figures and verdicts drawn from an account's posts, and the trend line through its
 * history. The account tests first work out the engagement of each post and then judge the account
 * as a whole. Each result depends on the network's edition and on the time passed in, which is
 * fixed here so that ages and rates come out the same on every run.
 */
#include "core/statistics.h"

#include "core/times.h"
#include "core/trend.h"

namespace vl {
namespace {

using enum Sentiment;

constexpr qint64 kNow = 1'700'000'000;

// Works on its own copy of the account. The engagement has to be filled in before the statistics
// are taken, so both steps are kept together here.
StatsAndSentiments judge(AccountFigures account, Network network = Network::Youtube) {
    for (PostFigures& post : account.posts)
        engagementFunc(post, editionOf(network));
    return getStatsAndSentiments(account, editionOf(network), kNow);
}

TEST(Statistics, JudgesAChannel) {
    const auto stats = judge({
        .posts =
            {{.views = 15300, .ratings = 200, .rating_average = 4.5, .timestamp = kNow - kDaySeconds},
             {.views = 8700, .ratings = 100, .rating_average = 5, .timestamp = kNow - 96 * kHourSeconds}},
        .followers = 200000,
        .rating_average = 4.75,
    });
    // Both sides pass through the same encoder, so the spacing of this text does not matter. The
    // older post is 96 hours old: 2 posts in 96 hours make 182.5 a year, rounded to 183. The
    // interest is the average engagement per follower in percent: 12035 / 200000 gives 6.02.
    EXPECT_EQ(stats.toJson().encodeIndented(), Json::parse(R"({
        "pics": {"peryear": 183, "sentiment": "neutral", "layman": "posts about 4 times per week"},
        "fans": {"interest": "6.02", "sentiment": "very_satisfied",
                 "layman": "this account has high fan engagement"},
        "engagement": {"average": 12035, "sentiment": "very_satisfied",
                       "layman": "gets 12.0K views and 140 likes per post"},
        "strength": {"overall": 57.62, "sentiment": "very_satisfied",
                     "layman": "Has more social influence than 57.62% of similar Youtube Accounts"},
        "value": {"min": 69.5, "max": 115.84},
        "rating_average": {"sentiment": "satisfied", "layman": "has a high ratio of likes to dislikes"}
    })")
                                                   .encodeIndented());
}

TEST(Statistics, OtherEditionsCountCommentsAndFiveImpressionsEach) {
    const auto stats =
        judge({.posts = {{.likes = 900, .comments = 20, .views = 160, .timestamp = kNow - kWeekSeconds}},
               .followers = 10000},
              Network::Instagram);
    EXPECT_EQ(stats.engagement.average, 1000);
    // 900 likes and 160 views add up to 1060, written as 1.1K.
    EXPECT_EQ(stats.engagement.layman, "gets 1.1K likes/views and 20 comments per post");
    EXPECT_EQ(stats.value.min, 30.04);
}

TEST(Statistics, SurvivesAnEmptyAccountAndPostsFromTheFuture) {
    const auto empty = judge({});
    EXPECT_EQ(empty.pics.layman, "no posts");
    EXPECT_EQ(empty.fans.interest, "0.00");
    EXPECT_EQ(empty.engagement.layman, "no posts to analyze");
    // Even an account with nothing in it has a strength of 4.
    EXPECT_EQ(empty.strength.overall, 4);
    // A post from this moment or later counts as one hour old, which avoids a division by zero:
    // one post an hour makes 24 * 365 = 8760 a year.
    for (const double timestamp : {kNow, kNow + 500})
        EXPECT_EQ(judge({.posts = {{.timestamp = timestamp}}}).pics.peryear, 8760);
}

TEST(Statistics, TheScalesTurnWhereTheyShould) {
    // These verdicts hold for 1000 followers. The channel above, with 200000, earns the best one
    // with a rate of only 6.02.
    for (const auto& [rate, expected] : {std::pair{16.0, very_satisfied},
                                         {15, satisfied},
                                         {8, neutral},
                                         {6.5, disatisfied},
                                         {6, very_disatisfied}})
        EXPECT_EQ(faninterestSentiment(rate, 1000), expected) << rate;
    // The scale has a peak: the verdict improves up to 640 posts a year and falls again beyond,
    // since posting too often counts against an account as well.
    for (const auto& [perYear, expected] : {std::pair{99, very_disatisfied},
                                            {100, disatisfied},
                                            {300, neutral},
                                            {640, very_satisfied},
                                            {641, satisfied},
                                            {1001, very_disatisfied}})
        EXPECT_EQ(picFrequencySentiment(perYear, 1000), expected) << perYear;
    EXPECT_EQ(averageSentiment({neutral, satisfied, satisfied}), satisfied);
    EXPECT_EQ(calcRateAvgSentiment(4.8), satisfied);
    EXPECT_EQ(socialStrength(satisfied, 2e6, true, 1e5), 75.61);
    // Very large figures end at exactly 100.
    EXPECT_EQ(socialStrength(very_satisfied, 2e8, true, 1e8), 100);
}

TEST(Trend, ReadsALineAheadOfTheNewestPoint) {
    std::vector<QPointF> points;
    for (int day = 0; day < 4; ++day) {
        // Checked before each point is added, so none, one, two and three points are all too few.
        EXPECT_FALSE(trendlinePrediction(points));
        points.emplace_back(kNow - day * kDaySeconds, 5000 - day * 100);
    }
    // The line rises by 100 a day from 5000 at the newest point: 90 days add 9000 and 365 days add
    // 36500.
    EXPECT_NEAR(trendlinePrediction(points)->month3, 14000, 1e-6);
    EXPECT_NEAR(trendlinePrediction(points)->year, 41500, 1e-6);
}

TEST(Trend, PointsAtOneMomentGiveTheirMean) {
    std::vector<QPointF> points;
    // With no spread in time there is no slope to compute, so the forecast is the plain mean:
    // 28000 / 7 = 4000.
    for (int value = 1; value <= 7; ++value)
        points.emplace_back(1'712'345'677, value * 1000);
    EXPECT_EQ(trendlinePrediction(points)->year, 4000);
}

}  // namespace
}  // namespace vl
