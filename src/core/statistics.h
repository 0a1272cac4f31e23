#pragma once

#include <span>

#include "core/edition.h"
#include "core/json.h"
#include "core/sentiment.h"

// The formulas that judge an account by its followers and recent posts. They need no running app.

namespace vl {

/// A comment's weight in a post's engagement.
inline constexpr double COMMENTS_WORTH = 3;
/// The weight of the smaller of views and likes.
inline constexpr double VIEWS_PLUS_LIKES_WORTH = 0.25;

/// What the formulas read of a post. A figure that the post lacks is 0.
struct PostFigures {
    double likes = 0;
    double comments = 0;
    double views = 0;
    double ratings = 0;
    /// On a scale of 5.
    double rating_average = 0;
    double timestamp = 0;
};

struct AccountFigures {
    /// Newest first.
    std::vector<PostFigures> posts;
    double followers = 0;
    bool verified = false;
    std::optional<double> rating_average;
};

struct Verdict {
    Sentiment sentiment = Sentiment::neutral;
    /// The same in a plain sentence.
    QString layman;
};

/// Estimated earnings per post, in dollars.
struct PostValue {
    double min = 0;
    double max = 0;
};

struct StatsAndSentiments {
    struct : Verdict {
        double peryear = 0;
    } pics;
    struct : Verdict {
        /// The engagement rate in percent, with two decimals.
        QString interest;
    } fans;
    struct : Verdict {
        double average = 0;
    } engagement;
    struct : Verdict {
        double overall = 0;
    } strength;
    PostValue value;
    Verdict rating_average{Sentiment::neutral, "has a high ratio of likes to dislikes"};

    /// As an account record holds it under "sentiments".
    Json toJson() const;
};

/// The engagement of one post. On YouTube it first works out the post's likes from its ratings.
double engagementFunc(PostFigures& post, const Edition& edition);

/// Expects posts that have been through `engagementFunc`.
StatsAndSentiments getStatsAndSentiments(const AccountFigures& account, const Edition& edition, qint64 now);

// The steps.

Sentiment faninterestSentiment(double ratePercent, double followers);
Sentiment picFrequencySentiment(double postsPerYear, double followers);
Sentiment engagementSentiment(double averageEngagement, double commentsPerPost, Sentiment fanInterest);
Sentiment averageSentiment(std::initializer_list<Sentiment> sentiments);
Sentiment calcRateAvgSentiment(double ratingAverage);
QString calcRateAvgLayman(Sentiment sentiment);
double calculatePicsPerYear(std::span<const PostFigures> posts, qint64 now);
QString calculatePicslayman(double postsPerYear);
double socialStrength(Sentiment overall, double followers, bool verified, double averageEngagement);
PostValue postValue(double followers, bool verified, double averageEngagement, Sentiment fanInterest,
                    const Edition& edition);

}  // namespace vl
