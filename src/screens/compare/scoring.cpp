/*
 * Makes the rounds first and the damage second, since a hit's size depends on the final number of
 * wins and on who wins the fight. scoreFight() collects rounds, wins and points in one pass and
 * settles the winner. calculateFightDamage() then goes through the same rounds in order, keeping a
 * running total for each side.
 */
#include "screens/compare/scoring.h"

#include "core/numbers.h"
#include "data/matchup.h"
#include "engine/base/random.h"
#include "fight/kit/constants.h"

namespace vl {
namespace {

using fight::FightScript;
using fight::HEALTH;

// In per cent of an even share of the full health.
constexpr int kWeakestHit = 70;
constexpr int kWinnersStrongestHit = 130;
constexpr int kOthersStrongestHit = 100;

// Takes every number but 1 as player 2, so a tie must be ruled out before the call.
FightScript::Totals& totalsOf(FightScript& script, int player) {
    return player == 1 ? script.player1 : script.player2;
}

int winnerOf(Outcome outcome) {
    if (outcome == Outcome::TIE)
        return FightScript::kTie;
    return outcome == Outcome::WIN ? 1 : 2;
}

// An even share is the full health divided by the larger number of wins. With 100 of health and 4
// wins it is 25, and the winner's draws run from 17.5 to 32.5 before rounding. If all rounds are
// ties the divisor is 0, but then nothing is drawn.
void calculateFightDamage(FightScript& script, Random& random) {
    const int mostWins = std::max(script.player1.wins, script.player2.wins);
    const auto draw = [&](int strongest) {
        return roundHalfUp(random.between(kWeakestHit, strongest) * HEALTH.MAX / (100 * mostWins));
    };
    std::array hitsToCome{script.player1.wins, script.player2.wins};
    for (FightScript::Round& round : script.rounds) {
        if (round.winner == FightScript::kTie)
            continue;
        FightScript::Totals& totals = totalsOf(script, round.winner);
        // With 100 of health, 60 taken and two hits to follow, the room is 38.
        const int laterHits = --hitsToCome[round.winner - 1];
        // The most that this hit may take if every later one is to take something.
        const double room = HEALTH.MAX - totals.damage - laterHits;
        if (script.WINNER == FightScript::kTie) {
            round.damage = draw(kOthersStrongestHit);
        } else if (round.winner != script.WINNER) {
            // One below the room, so that even after the last hit at least 1 of health is left.
            round.damage = std::min(draw(kOthersStrongestHit), room - 1);
        } else if (laterHits > 0) {
            // Counts the winner's hits before the last. As it starts at 1, it ends equal to the
            // winner's wins.
            round.damage = std::min(draw(kWinnersStrongestHit), room);
            ++totals.hitCounter;
        } else {
            // The last hit takes whatever is left, which brings the total to exactly HEALTH.MAX.
            round.damage = room;
        }
        totals.damage += round.damage;
    }
}

}  // namespace

FightScript scoreFight(const Matchup& matchup, Random& random) {
    FightScript script{.player1 = {.hitCounter = 1}, .player2 = {.hitCounter = 1}};
    std::array<double, 2> points{};
    for (int index = 1; index <= NUMBEROFSTATS; ++index) {
        if (!matchup.applies(index))
            continue;
        const ComparedStat stat = matchup.getStat(index);
        const int winner = winnerOf(stat.outcome);
        script.rounds.push_back({.winner = winner, .index = index});
        if (winner != FightScript::kTie) {
            ++totalsOf(script, winner).wins;
            points[winner - 1] += stat.points;
        }
    }

    // Pairs compare wins first and points on equal wins: 5 wins with 10 points beat 4 wins with
    // 30.
    const std::pair first(script.player1.wins, points[0]);
    const std::pair second(script.player2.wins, points[1]);
    if (first != second)
        script.WINNER = first > second ? 1 : 2;
    calculateFightDamage(script, random);
    return script;
}

}  // namespace vl
