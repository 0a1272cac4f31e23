/*
 * Stacks the listed statistics of one account, judged against another's, in a single column and
 * counts the wins on both sides. Construction and update() both go through rebuild(), which lays
 * the column from the records held in options_ and reports the score. After an update the owner is
 * also told to resize.
 */
#include "screens/compare/card_compare.h"

#include "core/setup.h"
#include "data/matchup.h"
#include "screens/compare/stat_cell.h"

namespace vl {
namespace {

/// The first statistics of the three groups: the account's counts, its posts' sums, and the judgements.
constexpr std::array kGroupStarts{1, 11, 21};
constexpr double kSeparatorHeight = 2;
constexpr double kRowGap = 15;

}  // namespace

card_compare::card_compare(Options options)
    : Card("card_compare", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_compare::update(AccountRecord account) {
    options_.profile = std::move(account);
    rebuild();
    call(options_.resize);
}

void card_compare::createContent() {
    options_.profile.fillMissingCounts();
    const Matchup matchup(options_.profile, options_.otherProfile, storedCollections());
    add<Rect>(options_.width, options_.height, kClear).topAt(0);

    double bottom = 0;
    int myPoints = 0, otherPoints = 0;
    for (int index = 1; index <= NUMBEROFSTATS; ++index) {
        // The separator comes before the listing check, so a group keeps its line even when its
        // first statistic is left out.
        if (std::ranges::count(kGroupStarts, index) > 0)
            bottom = add<Rect>(options_.width, kSeparatorHeight, setup().SEP_COLOR).topAt(bottom).bottom();
        if (!matchup.isListed(index))
            continue;
        const ComparedStat stat = matchup.getStat(index);
        bottom = add<StatCell>(stat, options_.width).topAt(bottom + kRowGap).bottom();
        // A tie scores for neither side.
        if (stat.outcome != Outcome::TIE && index != kAccountStat)
            ++(stat.outcome == Outcome::WIN ? myPoints : otherPoints);
    }
    call(options_.onScore, myPoints, otherPoints);
}

}  // namespace vl
