/*
 * Puts an account's social strength into words and pictures. StrengthFigures::of gathers the
 * posts, the insight and the statistics, and the StrengthReport constructor turns them into a
 * score, a list of lines and a conclusion. Lines that rest on a verdict go through `judged`, which
 * takes picture and tint from the sentiment, while plain facts go through `described`. The running
 * network decides the wording and which lines follow the first three.
 */
#include "screens/profile/strength_lines.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "data/insights.h"
#include "kit/base/styles.h"

namespace vl {
namespace {

constexpr QSizeF kFaceSize{42, 42};
// Stands in when there is no insight at all, not when an insight lacks a rating.
constexpr double kUnknownRating = 4;

// `layman` is used only when the verdict is missing; a verdict that exists is returned whole, with
// its own words.
Verdict orNeutral(const std::optional<Verdict>& verdict, const QString& layman) {
    return verdict.value_or(Verdict{Sentiment::neutral, layman});
}

StrengthLine judged(const QString& title, const Verdict& verdict) {
    return {title, verdict.layman, getSentimentIcon(verdict.sentiment), kFaceSize,
            getSentimentColor(verdict.sentiment)};
}

// `detail` has to continue the sentence begun here: "posts mostly photos" becomes "this account
// posts mostly photos". The tint is the plain text colour, as no sentiment is involved.
StrengthLine described(const QString& title, const QString& detail, const QString& icon, QSizeF iconSize) {
    return {title, "this account " + detail, appImage(icon), iconSize, setup().COLOR_TEXT};
}

// Hidden followers take precedence over the statistics, which are then not read.
StrengthLine fanInterest(const Sentiments& statistics, bool followersHidden) {
    if (followersHidden)
        return judged("Can not calculate",
                      {Sentiment::very_disatisfied, "this account has hidden subscribers"});
    return judged(statistics.interestText().value_or("0") + " fan interest",
                  orNeutral(statistics.fans(), "this account has normal fan engagement"));
}

// Three cases: without an insight the title shows kUnknownRating, with a rated insight its rating,
// and with an unrated one just "Rating average".
StrengthLine ratingAverage(const Sentiments& statistics, const std::optional<Metrics>& insight) {
    const auto rating = insight ? insight->rating_average() : kUnknownRating;
    StrengthLine line =
        judged(rating ? numberText(*rating) + " rating avg" : "Rating average",
               orNeutral(statistics.rating_average(), "has a high ratio of likes to dislikes"));
    // Replaces the face that `judged` chose but keeps the tint of its sentiment.
    line.icon = appImage("icon_likeratio.png");
    line.iconSize = {44, 44};
    return line;
}

/// Videos against photos, or on Twitter media against text: one kind prevails when it has over twice the
/// other.
StrengthLine postMix(const QString& title, const std::vector<PostRecord>& posts) {
    const bool tweets = setup().is(Network::Twitter);
    const auto rich = std::ranges::count_if(posts, [&](const PostRecord& post) {
        return tweets ? post.image_url().has_value() : post.is_video();
    });
    // The signed size matches the signed count, so the comparisons below do not mix signedness.
    const auto plain = std::ssize(posts) - rich;
    // With 7 rich and 3 plain posts, 7 > 6 makes rich prevail; with 6 and 3, 6 > 6 fails and the
    // result is a mix. No posts at all also end as a mix.
    if (rich > 2 * plain)
        return described(title, tweets ? "tweets mostly media" : "posts mostly videos", "icon_videe.png",
                         {43, 43});
    if (plain > 2 * rich) {
        return tweets ? described(title, "tweets mostly text", "icon_text.png", {43, 43})
                      : described(title, "posts mostly photos", "icon_photo.png", {43, 43});
    }
    return tweets ? described(title, "tweets a mix of text and media", "icon_textmixed.png", {48, 43})
                  : described(title, "posts a mix of pics and videos", "icon_mixed.png", {47, 43});
}

StrengthLine postType(const std::vector<PostRecord>& posts) {
    const bool isMusic = setup().is(Network::Soundcloud);
    const QString title = isMusic ? "Account Genre" : "Post type";
    // Soundcloud without posts falls through to the general path and keeps only its title.
    if (isMusic && !posts.empty())
        return described(title, "is mostly " + commonestGenre(posts).value_or("unkown"), "icon_textmixed.png",
                         {48, 43});
    StrengthLine line = postMix(title, posts);
    // Overrides the mix that postMix reports for an empty list; the mixed picture stays.
    if (posts.empty())
        line.detail = "this account has not posted";
    return line;
}

StrengthLine sponsoredPosts(const Metrics& insight) {
    StrengthLine line =
        described("Sponsored Posts", "does not use sponsored posts", "icon_chart.png", {44, 43});
    // The default sentence stands at 100 percent. With 80, the line names 80% organic and 20%
    // purchased.
    if (const int organic = organicPercent(insight); organic < 100) {
        line.detail = QString("%1% of the likes are organic and %2% are purchased via post ads")
                          .arg(numberText(organic), numberText(100 - organic));
    }
    return line;
}

}  // namespace

// The insight stays empty unless the account has one, a difference that ratingAverage depends on.
StrengthFigures StrengthFigures::of(const AccountRecord& account, std::optional<Sentiments> statistics) {
    return {account.posts(), account.followers_hidden(),
            account.hasInsight() ? std::optional(account.insight()) : std::nullopt, std::move(statistics)};
}

StrengthReport::StrengthReport(const StrengthFigures& figures) {
    // Missing statistics become a default object, so each part below needs only its own fallback.
    const Sentiments statistics = figures.stats_and_sentiment.value_or(Sentiments());
    score = statistics.overallStrength().value_or(0);
    lines = {judged("About " + numberText(statistics.peryear().value_or(0)) + ' ' + setup().POSTS.toLower() +
                        " a year",
                    orNeutral(statistics.pics(), "post about so often")),
             judged(pretty_number(statistics.averageEngagement().value_or(0)) + " average engagement",
                    orNeutral(statistics.engagement(), "gets x likes/views and x comments per post")),
             fanInterest(statistics, figures.followers_hidden)};

    // Each branch adds exactly one entry, so the fourth place is always taken; TikTok fills it
    // with nothing instead of leaving it out.
    if (setup().isYoutube())
        lines.emplace_back(ratingAverage(statistics, figures.insight));
    else if (setup().is(Network::TikTok))
        lines.emplace_back(std::nullopt);
    else
        lines.emplace_back(postType(figures.user_posts));
    if (setup().is(Network::Instagram))
        lines.emplace_back(sponsoredPosts(figures.insight.value_or(Metrics())));

    const Verdict rank = orNeutral(statistics.strength(), "Has more social influence than x num of similar " +
                                                              setup().social_network + " Accounts");
    // The verdict's words become the title and the detail is left empty, while the sentiment still
    // sets picture and tint.
    conclusion = judged(rank.layman, {rank.sentiment, {}});
}

}  // namespace vl
