/*
 * Walks the script with moveIndex_, which counts the rounds already played. For each round
 * chooseHitter hands out the orders, consumeRound moves the count on once a hit lands, and
 * ApplyDamage then charges the round just counted, so it has to come after consumeRound. Past the
 * last round, damage no longer comes from the rounds and both healths jump to their final values.
 */
#include "fight/match/script_playback.h"

#include "fight/kit/constants.h"

namespace vl::fight {

ScriptPlayback::ScriptPlayback(FightScript script, Random& random)
    : script_(std::move(script)), random_(random), health_{HEALTH.MAX, HEALTH.MAX} {}

void ScriptPlayback::chooseHitter() {
    if (moveStarted_)
        return;
    if (script_.rounds.empty())
        order(script_.WINNER);
    else if (moveIndex_ < script_.rounds.size())
        order(script_.rounds[moveIndex_].winner);
}

// In a tie either side may be drawn to strike while the other is told to block. With a winner of
// 2, side 2 strikes and side 1 gets neither order.
void ScriptPlayback::order(int winner) {
    const bool isTie = winner == FightScript::kTie;
    const int hitter = isTie ? random_.between(1, 2) : winner;
    orders_.at(hitter - 1).toHit = true;
    orders_.at(otherSide(hitter) - 1) = {.toHit = false, .toBlock = isTie};
    moveStarted_ = true;
}

std::optional<int> ScriptPlayback::consumeRound() {
    moveStarted_ = false;
    if (++moveIndex_ > script_.rounds.size())
        return std::nullopt;
    return script_.rounds[moveIndex_ - 1].index;
}

ScriptPlayback::Damage ScriptPlayback::ApplyDamage(int struckSide) {
    // With moveIndex_ still 0, before any consumeRound, this settles the match too.
    if (KOGAME_ || moveIndex_ == 0 || moveIndex_ > script_.rounds.size())
        return FightOverDamage(struckSide);
    const FightScript::Round& round = script_.rounds[moveIndex_ - 1];
    const int victim = round.winner == FightScript::kTie ? struckSide : otherSide(round.winner);
    setHealth(victim, health(victim) - round.damage);
    return {victim, round.damage, health(victim) <= 0 ? std::optional(otherSide(victim)) : std::nullopt};
}

ScriptPlayback::Damage ScriptPlayback::FightOverDamage(int struckSide) {
    const int winner = script_.WINNER;
    if (winner == FightScript::kTie) {
        health_ = {0, 0};
        return {.finisher = otherSide(struckSide)};
    }
    setHealth(otherSide(winner), 0);
    setHealth(winner, HEALTH.MAX - (winner == 1 ? script_.player2 : script_.player1).damage);
    return {.finisher = winner};
}

void ScriptPlayback::setHealth(int side, double health) {
    // A grapple deals its round twice, which must not bring down the side that is to win.
    health_.at(side - 1) = side == script_.WINNER ? std::max(health, HEALTH.MIN + 1) : health;
}

std::vector<int> ScriptPlayback::ko_game() {
    KOGAME_ = true;
    std::vector<int> skipped;
    while (moveIndex_ < script_.rounds.size())
        skipped.push_back(script_.rounds[moveIndex_++].index);
    // The count now equals the number of rounds, so the next consumeRound gives nothing.
    order(script_.WINNER);
    return skipped;
}

}  // namespace vl::fight
