/*
 * Compares two accounts statistic by statistic. A table describes each statistic by title, icon,
 * condition and the path to its field in an account record, and a few numbers get rules of their
 * own in the switches. The constructor counts each account's collections into its side, and
 * reversed() swaps the finished sides without counting again. getStat does not ask whether a
 * statistic applies, so a caller that wants only meaningful ones calls applies or isListed first.
 * It draws text and outcome from the same value.
 */
#include "data/matchup.h"

#include <cmath>

#include "core/numbers.h"
#include "core/setup.h"
#include "data/collection_lists.h"

namespace vl {
namespace {

/// The statistics that have a rule of their own.
enum : int {
    // Each number is a row's position in kStatistics counted from 1, so inserting or moving a row
    // means renumbering these. For example, "Organic Likes" is the fourteenth row and therefore
    // 14.
    kFollowers = 2,
    kPosts = 5,
    kFollowing = 6,
    kLikesGiven = 7,
    kCollections = 10,
    kOrganicLikes = 14,
    kComments = 15,
    kInterest = 22,
    kPostValue = 24,
    kStrength = 25,
};

/// What has to be there for a statistic to apply.
enum class Needs { Nothing, OwnField, OthersField, BothFields, BothSentiments };

// One row of the table: how a statistic is shown, when it applies and where its value lies.
struct Statistic {
    /// Null where the edition words it.
    const char* title;
    // A file name in the icon pack; iconOf replaces it for the posts when the edition calls them
    // "Videos".
    const char* icon;
    Needs needs;
    /// The keys that lead from a record to the field.
    std::array<const char*, 3> path;
};

// Row n - 1 holds statistic n. A path with fewer than three keys is filled up with null pointers,
// which fieldOf skips. The rows without a title are 2, 5 and 7, and titleOf must have a case for
// each of them.
constexpr std::array<Statistic, NUMBEROFSTATS> kStatistics{{
    {"Account", "Verified.png", Needs::Nothing, {"is_verified"}},
    {nullptr, "Channel.png", Needs::Nothing, {"metrics", metric::kFollowers}},
    {"Views", "Views.png", Needs::OthersField, {"metrics", metric::kViews}},
    {"Playlists", "Views.png", Needs::OthersField, {"metrics", metric::kPlaylists}},
    {nullptr, "Plus.png", Needs::OwnField, {"metrics", metric::kPosts}},
    {"Following", "Channel.png", Needs::OwnField, {"metrics", metric::kFollowing}},
    {nullptr, "Like.png", Needs::OwnField, {"metrics", metric::kLikes}},
    {"Digg", "Like.png", Needs::OwnField, {"metrics", metric::kDigg}},
    {"Listed", "Flag.png", Needs::OwnField, {"metrics", metric::kListed}},
    {"Collections", "Event.png", Needs::Nothing, {"collectionsCnt"}},
    {"Ratings", "Like.png", Needs::OwnField, {"insight", metric::kRatings}},
    {"Rating Average", "Like.png", Needs::OwnField, {"insight", metric::kRatingAverage}},
    {"Likes", "Like.png", Needs::OwnField, {"insight", metric::kLikes}},
    {"Organic Likes", "Like.png", Needs::BothFields, {"insight", metric::kOrganicLikes}},
    {"Comments", "Mail.png", Needs::OwnField, {"insight", metric::kComments}},
    {"Plays", "Views.png", Needs::OwnField, {"insight", metric::kPlays}},
    {"Reposts", "Share.png", Needs::OwnField, {"insight", metric::kReposts}},
    {"Shares", "Share.png", Needs::OwnField, {"insight", metric::kShares}},
    {"Retweets", "Share.png", Needs::OwnField, {"insight", metric::kRetweets}},
    {"Downloads", "History.png", Needs::OwnField, {"insight", metric::kDownloads}},
    {"Engagement", "Engagement.png", Needs::BothSentiments, {"sentiments", "engagement", "average"}},
    {"Interest", "ToolTip.png", Needs::BothSentiments, {"sentiments", "fans", "interest"}},
    {"Frequency", "History.png", Needs::BothSentiments, {"sentiments", "pics", "peryear"}},
    {"Post Value", "Restore.png", Needs::BothSentiments, {"sentiments", "value", "max"}},
    {"Strength", "Chart.png", Needs::BothSentiments, {"sentiments", "strength", "overall"}},
}};

// Turns the number counted from 1 into an array position. A number outside 1 to NUMBEROFSTATS
// makes at() throw std::out_of_range.
const Statistic& statistic(int index) {
    return kStatistics.at(index - 1);
}

// Walks down from the record's root, one key at a time. Statistic 21 goes through "sentiments" and
// "engagement" to "average"; statistic 1 takes the single step "is_verified".
Json fieldOf(const AccountRecord& account, int index) {
    Json field = account.json();
    for (const char* key : statistic(index).path) {
        if (key)
            field = field[key];
    }
    return field;
}

// Two statistics depend on the edition: "Following" is left out for YouTube, and "Comments" for
// YouTube and Twitter. The others pass here and are judged by their needs alone.
bool isInEdition(int index) {
    if (index == kFollowing)
        return !setup().isYoutube();
    return index != kComments || !(setup().isYoutube() || setup().is(Network::Twitter));
}

// The default case reads the table, so it may only be reached by rows that have a title there.
QString titleOf(int index) {
    switch (index) {
    case kFollowers: return setup().FOLLOWERS_ABRV;
    case kPosts: return setup().POSTS;
    case kLikesGiven:
        return setup().is(Network::Soundcloud) || setup().is(Network::Twitter) ? "Liked" : "Likes";
    default: return statistic(index).title;
    }
}

QString iconOf(int index) {
    return index == kPosts && setup().POSTS == "Videos" ? "Videos.png" : statistic(index).icon;
}

// The share of likes that are organic, rounded down: 200 of 300 gives 66. Without an organic count
// there is no value at all, whereas missing or zero likes give 0 and so avoid a division by zero.
std::optional<double> organicPercentage(const AccountRecord& account) {
    const auto organic = fieldOf(account, kOrganicLikes).asNumber();
    const double likes = account.insight().json()[metric::kLikes].asNumber().value_or(0);
    if (!organic)
        return std::nullopt;
    return likes == 0 ? 0 : std::floor(*organic / likes * 100);
}

// The text for a value already fetched by valueOf; a value without a number reads as 0. Hidden
// followers change only this text, since getStat still compares the number behind it. Interest and
// strength are shown as the text they hold, not as a formatted number.
QString valueText(const AccountRecord& account, int index, const Json& value) {
    const QString number = pretty_number(value.asNumber().value_or(0));
    switch (index) {
    case kAccountStat: return account.is_verified() ? "Verified" : "Unverified";
    case kFollowers: return account.followers_hidden() ? "hidden" : number;
    case kOrganicLikes: return number + '%';
    case kPostValue: return moneyText(value.asNumber().value_or(0));
    case kInterest:
    case kStrength: return value.asText().value_or("0");
    default: return number;
    }
}

}  // namespace

Matchup::Matchup(AccountRecord own, AccountRecord other, const CollectionsRecord& collections)
    : own_{std::move(own)}, other_{std::move(other)} {
    countCollections(collections);
}

/// An account that the backend lists twice sums both entries, up to where both accounts have been met.
void Matchup::countCollections(const CollectionsRecord& collections) {
    // The names are compared exactly, upper and lower case included.
    const QString ownName = own_.account.username();
    const QString otherName = other_.account.username();
    bool metOwn = false, metOther = false;
    for (const CollectionMember& member : collections.users()) {
        const QString name = member.user().username();
        if (name != ownName && name != otherName)
            continue;
        (name == ownName ? own_ : other_).collections += int(collectionsOf(collections, member).size());
        (name == ownName ? metOwn : metOther) = true;
        // Saves walking the rest of the list. When both accounts have the same name, metOther
        // stays false, so the loop then runs to the end.
        if (metOwn && metOther)
            break;
    }
    // With equal names every match went to the own side, which would leave the other at 0.
    if (ownName == otherName)
        other_.collections = own_.collections;
}

// The loop runs over copies of the two sides, so a count reaches the original records only through
// the Json that a copy shares with them. The key is the one from the table, which keeps writing
// and reading in step.
void Matchup::writeCollectionCounts() const {
    for (const Side& side : {own_, other_})
        side.account.json().set(statistic(kCollections).path.front(), side.collections);
}

Matchup Matchup::reversed() const {
    Matchup turned = *this;
    std::swap(turned.own_, turned.other_);
    return turned;
}

// The range is tested first, because the lookup in the table throws for a number outside it.
bool Matchup::applies(int index) const {
    if (index < 1 || index > NUMBEROFSTATS || !isInEdition(index))
        return false;
    // Asks whether the field is there, not whether it is above zero: a count of 0 still applies.
    const auto hasField = [index](const Side& side) { return !fieldOf(side.account, index).isAbsent(); };
    switch (statistic(index).needs) {
    case Needs::OwnField: return hasField(own_);
    case Needs::OthersField: return hasField(other_);
    case Needs::BothFields: return hasField(own_) && hasField(other_);
    case Needs::BothSentiments: return own_.account.sentiments() && other_.account.sentiments();
    default: return true;
    }
}

// A column shows the first account's own values, so a statistic that needs the other's field is
// asked from the reversed side. For "Views", applies looks for the other account's views and this
// looks for the own ones. The row is looked up before applies can test the range, so the number
// must be valid.
bool Matchup::isListed(int index) const {
    return statistic(index).needs == Needs::OthersField ? reversed().applies(index) : applies(index);
}

// The raw value to compare. Collections come from the count kept in the side, so they are right
// even if writeCollectionCounts was never called.
Json Matchup::valueOf(const Side& side, int index) {
    switch (index) {
    case kAccountStat: return side.account.is_verified() ? 1 : 0;
    case kCollections: return side.collections;
    case kOrganicLikes: return organicPercentage(side.account);
    default: return fieldOf(side.account, index);
    }
}

ComparedStat Matchup::getStat(int index) const {
    const Json value = valueOf(own_, index);
    ComparedStat stat{.title = titleOf(index),
                      .icon = iconOf(index),
                      .valueText = valueText(own_.account, index, value),
                      .isVerifiedMark = index == kAccountStat && own_.account.is_verified()};
    const auto own = value.asNumber();
    const auto other = valueOf(other_, index).asNumber();
    // A missing number on either side counts as a tie without points, just like equal values.
    if (!own || !other || *own == *other)
        return stat;

    stat.outcome = *own > *other ? Outcome::WIN : Outcome::LOSE;
    // std::minmax returns references to its arguments here, which is fine because both optionals
    // outlive their use. Passing temporaries instead would leave the references dangling.
    const auto [smaller, larger] = std::minmax(*own, *other);
    // The ratio is rounded up: 250 against 100 gives 3 points. Against 0 there is no ratio, so a
    // flat 1 is given. The losing side's result carries the same points as the winning side's, and
    // the outcome tells who gains them.
    if (index != kAccountStat)
        stat.points = smaller == 0 ? 1 : std::ceil(larger / smaller);
    return stat;
}

}  // namespace vl
