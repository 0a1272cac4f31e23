/*
 * Judges an account by its followers and recent posts, without shared state; the current time
 * comes in as an argument. `getStatsAndSentiments` first works out the posts per year and the
 * average engagement, then turns them into sentiments. The order matters: fan interest feeds the
 * engagement sentiment and the post value, and the average of all three sentiments feeds the
 * strength. Sentiments are numbered from 1, the worst, to 5, and that number is used both for
 * averaging and for choosing from tables of five figures.
 */
#include "core/statistics.h"

#include <cmath>

#include "core/numbers.h"
#include "core/times.h"

namespace vl {
namespace {

using enum Sentiment;

constexpr double kHoursPerYear = 8760;

/// One figure for each sentiment, from the worst to the best.
double pick(Sentiment sentiment, const std::array<double, 5>& figures) {
    return figures[int(sentiment) - 1];
}

QString lowNormalOrHigh(Sentiment sentiment) {
    return sentiment < neutral ? "low" : sentiment == neutral ? "normal" : "high";
}

double steepasscurve(double followers) {
    // Falls quickly as an account grows: 1,000 followers give 10, 100,000 give 0.1.
    return 10000 / followers;
}

double longslowslope(double followers) {
    return std::min(followers / 1000000, 1.0);
}

/// From 0 at one to 1 at `max`, on a logarithmic scale.
double logcurve(double x, double max) {
    // The clamp keeps 0 away from the logarithm. With a `max` of 100,000,000, an `x` of 10,000
    // gives 4 / 8 = 0.5.
    return std::log10(std::clamp(x, 1.0, max)) / std::log10(max);
}

// Grades by how far the optimum lies above the value. For an optimum of 40, a value of 41 is very
// satisfied, 30 satisfied (40 < 45), 25 neutral (40 < 50), 20 disatisfied and 16 very disatisfied,
// as 40 < 40 fails.
Sentiment againstOptimum(double value, double optimum) {
    if (optimum < value)
        return very_satisfied;
    if (optimum < 1.5 * value)
        return satisfied;
    if (optimum < 2 * value)
        return neutral;
    return optimum < 2.5 * value ? disatisfied : very_disatisfied;
}

struct AverageEngagement {
    double average = 0;
    QString layman = "no posts to analyze";
    /// Comments per post, or on YouTube likes per post.
    double reactions = 0;
};

AverageEngagement calculateavgengagament(std::span<const PostFigures> posts, const Edition& edition) {
    if (posts.empty())
        return {};
    double engagement = 0, givenLikes = 0, likes = 0, comments = 0, views = 0;
    // Taken by value, because `engagementFunc` overwrites the likes on YouTube and the caller's
    // posts must stay as they are.
    for (PostFigures post : posts) {
        // Must be read before `engagementFunc` works the likes out anew. For posts that have been
        // through it already, both sums agree.
        givenLikes += post.likes;
        engagement += engagementFunc(post, edition);
        likes += post.likes;
        comments += post.comments;
        views += post.views;
    }
    const double count = double(posts.size());
    // Rounds up, so 3 comments over 10 posts are shown as 1 and not as 0. The reactions returned
    // beside the sentence stay unrounded.
    const auto perPost = [count](double sum) { return pretty_number(std::ceil(sum / count)); };
    const double average = std::ceil(engagement / count);
    if (!edition.isYoutube()) {
        return {
            average,
            "gets " + perPost(likes + views) + " likes/views and " + perPost(comments) + " comments per post",
            comments / count};
    }
    // The sentence counts each like once, as a reader would; the sentiment twice, as the backend's scores do.
    return {average, "gets " + perPost(views) + " views and " + perPost(likes + comments) + " likes per post",
            (givenLikes + likes) / count};
}

Json verdictJson(const Verdict& verdict, const Json& figures = {}) {
    const Json json =
        Json::object({{"sentiment", sentimentWord(verdict.sentiment)}, {"layman", verdict.layman}});
    json.merge(figures);
    return json;
}

}  // namespace

double engagementFunc(PostFigures& post, const Edition& edition) {
    // 200 ratings averaging 4 give 200 * 4 / 5 = 160 likes. This has to come first, since the
    // likes enter the sum below.
    if (edition.isYoutube())
        post.likes = std::ceil(post.ratings * post.rating_average / 5);
    // 1,000 views, 100 likes and 10 comments give 1,000 + 25 + 30 = 1,055, and swapping views and
    // likes changes nothing.
    const auto [smaller, larger] = std::minmax(post.views, post.likes);
    return std::ceil(larger + VIEWS_PLUS_LIKES_WORTH * smaller + COMMENTS_WORTH * post.comments);
}

Sentiment faninterestSentiment(double ratePercent, double followers) {
    // The rate expected falls with size but never exceeds 50 percent. For 1,000 followers it is 5
    // + 10 = 15, so a rate of 8 is neutral (15 < 16).
    return againstOptimum(ratePercent, std::min(5 + steepasscurve(followers), 50.0));
}

Sentiment picFrequencySentiment(double postsPerYear, double followers) {
    constexpr double kFewest = 100, kMost = 1000, kIdeal = (kFewest + kMost) / 2;
    if (postsPerYear < kFewest || postsPerYear > kMost)
        return very_disatisfied;
    // More followers shrink the distance from the ideal of 550. With 300 posts a year it is 250:
    // neutral at 1,000 followers (249.75), satisfied at 500,000 (125). From a million on it is 0,
    // so any count within the limits is very satisfied.
    const double distance = std::abs(postsPerYear - kIdeal) * (1 - longslowslope(followers));
    if (distance < 90)
        return very_satisfied;
    if (distance < 225)
        return satisfied;
    return distance < 315 ? neutral : disatisfied;
}

Sentiment engagementSentiment(double averageEngagement, double commentsPerPost, Sentiment fanInterest) {
    // Keeps the division below from dividing by zero.
    const double average = averageEngagement == 0 ? 1 : averageEngagement;
    // Both halves reach 50 at most. An average of 1,000 with 5 comments per post gives 22.5; with
    // satisfied fans (40) the mean is 31.25, which is satisfied against 40.
    const double fromComments = std::min(4500 * commentsPerPost / average, 50.0);
    return againstOptimum((fromComments + pick(fanInterest, {0, 10, 25, 40, 50})) / 2, 40);
}

Sentiment averageSentiment(std::initializer_list<Sentiment> sentiments) {
    double sum = 0;
    for (const Sentiment sentiment : sentiments)
        sum += int(sentiment);
    // Rounds up, in the account's favour: 4, 3 and 3 average 3.33 and become 4. The sum is 0 only
    // for an empty list, which must not reach the division.
    return sum == 0 ? neutral : Sentiment(int(std::ceil(sum / double(sentiments.size()))));
}

Sentiment calcRateAvgSentiment(double ratingAverage) {
    // The limits themselves belong to the lower grade, so exactly 4.5 is neutral.
    if (ratingAverage > 4.8)
        return very_satisfied;
    if (ratingAverage > 4.5)
        return satisfied;
    if (ratingAverage > 4)
        return neutral;
    return ratingAverage > 3 ? disatisfied : very_disatisfied;
}

QString calcRateAvgLayman(Sentiment sentiment) {
    return "has a " + lowNormalOrHigh(sentiment) + " ratio of likes to dislikes";
}

double calculatePicsPerYear(std::span<const PostFigures> posts, qint64 now) {
    if (posts.empty())
        return 0;
    // The last post is the oldest, as the list runs from the newest. Ten posts going back 876
    // hours, a tenth of a year, give 100 a year. A timestamp at or after `now` counts as one hour,
    // which avoids a zero or negative span.
    const double hours = (double(now) - posts.back().timestamp) / kHourSeconds;
    return std::ceil(double(posts.size()) / ((hours > 0 ? hours : 1) / kHoursPerYear));
}

QString calculatePicslayman(double postsPerYear) {
    const auto timesPer = [postsPerYear](const QString& period, double periodsPerYear) {
        return "posts about " + numberText(std::ceil(postsPerYear / periodsPerYear)) + " times per " + period;
    };
    if (postsPerYear == 0)
        return "no posts";
    // 730 a year reads as 2 times per day. Exactly 365 falls to weeks and reads as 8, since 365 /
    // 52 is rounded up.
    if (postsPerYear > 365)
        return timesPer("day", 365);
    return postsPerYear > 52 ? timesPer("week", 52) : timesPer("month", 12);
}

double socialStrength(Sentiment overall, double followers, bool verified, double averageEngagement) {
    // The four parts can reach 20, 20, 20 and 40, so the result stays within 100. Followers count
    // in full from 100 million, engagement from 5 million.
    return roundHalfUp(pick(overall, {4, 5, 20.0 / 3, 10, 20}) + 20 * logcurve(followers, 100000000) +
                           (verified ? 20 : 0) + 40 * logcurve(averageEngagement, 5000000),
                       2);
}

PostValue postValue(double followers, bool verified, double averageEngagement, Sentiment fanInterest,
                    const Edition& edition) {
    const double boost = pick(fanInterest, {-1.5, 0, 1, 2, 3}) * (edition.isYoutube() ? 0.5 : 1);
    // Outside YouTube, 20,000 followers, unverified, with neutral fans give 5 + 0.02 + 1 + 1 =
    // 7.02 dollars per thousand. An average engagement of 2,000 counts as 10,000 impressions, so
    // 70.20 dollars, and the range is 52.65 to 87.75.
    const double perThousand =
        5 + longslowslope(followers) + (verified ? 2 : 0) + (followers > 10000 ? 1 : 0) + boost;
    const double impressions = averageEngagement * (edition.isYoutube() ? 1 : 5);
    const double dollars = impressions / 1000 * perThousand;
    return {roundHalfUp(dollars * 0.75, 2), roundHalfUp(dollars * 1.25, 2)};
}

StatsAndSentiments getStatsAndSentiments(const AccountFigures& account, const Edition& edition, qint64 now) {
    // An account without followers counts as having one, which keeps the divisions by followers
    // finite.
    const double followers = account.followers == 0 ? 1 : account.followers;
    const double perYear = calculatePicsPerYear(account.posts, now);
    const auto [average, engagementLayman, reactions] = calculateavgengagament(account.posts, edition);
    const double ratePercent = average / followers * 100;

    const Sentiment frequency = picFrequencySentiment(perYear, followers);
    const Sentiment fans = faninterestSentiment(ratePercent, followers);
    const Sentiment engagement = engagementSentiment(average, reactions, fans);
    const Sentiment overall = averageSentiment({frequency, fans, engagement});
    const double strength = socialStrength(overall, followers, account.verified, average);

    StatsAndSentiments stats;
    stats.pics = {{frequency, calculatePicslayman(perYear)}, perYear};
    stats.fans = {{fans, "this account has " + lowNormalOrHigh(fans) + " fan engagement"},
                  fixedText(ratePercent, 2)};
    stats.engagement = {{engagement, engagementLayman}, average};
    stats.strength = {{overall, "Has more social influence than " + numberText(strength) + "% of similar " +
                                    edition.social_network + " Accounts"},
                      strength};
    stats.value = postValue(followers, account.verified, average, fans, edition);
    // Without a rating the default verdict of `StatsAndSentiments` stands.
    if (account.rating_average) {
        const Sentiment rating = calcRateAvgSentiment(*account.rating_average);
        stats.rating_average = {rating, calcRateAvgLayman(rating)};
    }
    return stats;
}

Json StatsAndSentiments::toJson() const {
    return Json::object({
        {"pics", verdictJson(pics, Json::object({{"peryear", pics.peryear}}))},
        {"fans", verdictJson(fans, Json::object({{"interest", fans.interest}}))},
        {"engagement", verdictJson(engagement, Json::object({{"average", engagement.average}}))},
        {"strength", verdictJson(strength, Json::object({{"overall", strength.overall}}))},
        {"value", Json::object({{"min", value.min}, {"max", value.max}})},
        {"rating_average", verdictJson(rating_average)},
    });
}

}  // namespace vl
