#pragma once

#include "data/records/collections_record.h"

namespace vl {

/// The statistics that two accounts are compared over are numbered from 1 to this.
inline constexpr int NUMBEROFSTATS = 25;

/// The first of them, which asks only who is verified and gives no points.
inline constexpr int kAccountStat = 1;

enum class Outcome { WIN, LOSE, TIE };

/// One statistic, as one of the two accounts fares in it.
struct ComparedStat {
    QString title;
    /// A file name in the icon pack.
    QString icon;
    QString valueText;
    Outcome outcome = Outcome::TIE;
    /// What the side that wins gains: how many times the other's value its own is.
    double points = 0;
    /// Whether this is the statistic "Account", and the account is verified.
    bool isVerifiedMark = false;
};

/// Two accounts, seen from the side of the first.
class Matchup {
public:
    Matchup(AccountRecord own, AccountRecord other, const CollectionsRecord& collections);

    /// The same pair from the other account's side.
    Matchup reversed() const;

    ComparedStat getStat(int index) const;

    /// Whether a fight has a round for the statistic.
    bool applies(int index) const;

    /// Whether a column of the first account's values has a row for it.
    bool isListed(int index) const;

    /// Notes in each record how many collections list the account.
    void writeCollectionCounts() const;

private:
    struct Side {
        AccountRecord account;
        int collections = 0;
    };

    void countCollections(const CollectionsRecord& collections);
    static Json valueOf(const Side& side, int index);

    Side own_;
    Side other_;
};

}  // namespace vl
