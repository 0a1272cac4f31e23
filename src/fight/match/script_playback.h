#pragma once

#include <array>

#include "engine/base/random.h"
#include "fight/rules/fight_script.h"

namespace vl::fight {

/// Side 1 starts on the left and side 2 on the right.
constexpr int otherSide(int side) {
    return 3 - side;
}

/// Plays a script round by round: says who must strike, and what each landed hit does to the two healths.
class ScriptPlayback {
public:
    struct Orders {
        bool toHit = false;
        bool toBlock = false;
    };

    /// The outcome of one damage step.
    struct Damage {
        /// The side that took `amount`. Without one, both healths have been set to their final values.
        std::optional<int> victim;
        double amount = 0;
        /// The side whose opponent has no health left.
        std::optional<int> finisher;
    };

    ScriptPlayback(FightScript script, Random& random);

    /// Gives the coming round its orders, unless it has them already.
    void chooseHitter();
    const Orders& orders(int side) const { return orders_.at(side - 1); }

    /// A hit has landed, whoever struck. Gives the statistic of the round that it plays, if one was left.
    std::optional<int> consumeRound();

    /// Deals the damage of the round played last to its loser, or past the last round settles the match.
    Damage ApplyDamage(int struckSide);
    double health(int side) const { return health_.at(side - 1); }

    /// Skips to the end, where the winner must strike once more. Gives the statistics of the skipped rounds.
    std::vector<int> ko_game();
    bool KOGAME() const { return KOGAME_; }

    const FightScript& script() const { return script_; }

private:
    void order(int winner);
    Damage FightOverDamage(int struckSide);
    void setHealth(int side, double health);

    const FightScript script_;
    Random& random_;
    size_t moveIndex_ = 0;
    bool moveStarted_ = false;
    bool KOGAME_ = false;
    std::array<Orders, 2> orders_;
    std::array<double, 2> health_;
};

}  // namespace vl::fight
