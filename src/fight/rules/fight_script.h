#pragma once

#include <vector>

namespace vl::fight {

/// The course of a match, fixed before it starts: one round for each compared statistic.
struct FightScript {
    /// As a round's `winner` or as `WINNER`: neither side 1 nor side 2.
    static constexpr int kTie = 0;

    struct Round {
        int winner = kTie;
        int index = 0;      ///< The statistic's number, from 1.
        double damage = 0;  ///< What the round's loser takes; 0 in a tie.

        bool operator==(const Round&) const = default;
    };

    /// What one side achieves over all rounds.
    struct Totals {
        double damage = 0;  ///< The damage that it deals.
        int wins = 0;
        int hitCounter = 0;
    };

    std::vector<Round> rounds;
    int WINNER = kTie;
    Totals player1;
    Totals player2;
};

}  // namespace vl::fight
