/*
 * Checks how ScriptPlayback turns a FightScript into orders and health, with no match running. The
 * steps follow one another as in a fight: chooseHitter gives the orders, consumeRound takes the
 * next round and ApplyDamage deals it.
 */
#include "fight/match/script_playback.h"

#include <gtest/gtest.h>

namespace vl::fight {
namespace {

class Playback : public testing::Test {
protected:
    Random random{1};
    FightScript script{.rounds = {{1, 1, 300}, {0, 2, 0}, {2, 3, 600}, {1, 5, 700}},
                       .WINNER = 1,
                       .player1 = {1000},
                       .player2 = {600}};
};

TEST_F(Playback, TheRoundsLoserTakesItsDamageWhoeverWasStruck) {
    ScriptPlayback playback(script, random);
    playback.chooseHitter();
    EXPECT_TRUE(playback.orders(1).toHit);
    EXPECT_FALSE(playback.orders(2).toHit || playback.orders(2).toBlock);
    EXPECT_EQ(playback.consumeRound(), 1);
    EXPECT_EQ(playback.ApplyDamage(1).victim, 2);
    EXPECT_EQ(playback.health(2), 700);

    // The next round has winner 0, so either side may be picked; repeated calls must keep that
    // pick.
    playback.chooseHitter();
    const int hitter = playback.orders(1).toHit ? 1 : 2;
    for (int frame = 0; frame < 10; ++frame) {
        playback.chooseHitter();
        EXPECT_TRUE(playback.orders(otherSide(hitter)).toBlock);
        EXPECT_FALSE(playback.orders(otherSide(hitter)).toHit);
    }
}

TEST_F(Playback, ARoundDealtTwiceNeverFellsTheWinnerButMayOverdrawTheLoser) {
    ScriptPlayback playback(script, random);
    for (int round = 0; round < 4; ++round) {
        playback.consumeRound();
        // Dealt twice, side 2 goes 1000 - 600 - 1400 = -1000, while side 1 would reach -200 and is
        // held at 1.
        playback.ApplyDamage(1);
        EXPECT_EQ(playback.ApplyDamage(1).finisher, round == 3 ? std::optional(1) : std::nullopt);
    }
    EXPECT_EQ(playback.health(1), 1);
    EXPECT_EQ(playback.health(2), -1000);

    // With the rounds used up, a blow settles health by the script's totals: 1000 - 600 = 400 and
    // 1000 - 1000 = 0.
    EXPECT_FALSE(playback.consumeRound());
    playback.ApplyDamage(1);
    EXPECT_EQ(playback.health(1), 400);
    EXPECT_EQ(playback.health(2), 0);
}

TEST_F(Playback, WithoutRoundsTheWinnerStrikesAndStaysUp) {
    ScriptPlayback playback({.WINNER = 2, .player1 = {1000}}, random);
    playback.chooseHitter();
    EXPECT_TRUE(playback.orders(2).toHit);
    playback.consumeRound();
    // Side 1's total of 1000 would empty side 2 as well, yet the winner keeps 1.
    EXPECT_EQ(playback.ApplyDamage(1).finisher, 2);
    EXPECT_EQ(playback.health(1), 0);
    EXPECT_EQ(playback.health(2), 1);
}

}  // namespace
}  // namespace vl::fight
