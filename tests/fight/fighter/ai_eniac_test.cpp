/*
 * Drives the fight AI tick by tick with handmade snapshots of both fighters and looks at the
 * commands it returns. In the fighter's own snapshot toHit and toBlock carry orders, and an unset
 * toBlock leaves guarding to the AI. ticksUntil() repeats get_move() with unchanged snapshots and
 * tells on which tick a wanted command came. The AI keeps state between calls, so tests that
 * compare cases build a fresh one for each.
 */
#include "fight/fighter/ai_eniac.h"

#include <gtest/gtest.h>

namespace vl::fight {
namespace {

class Engine : public testing::Test {
protected:
    /// The first of so many ticks whose command is the wanted one.
    std::optional<int> ticksUntil(const std::function<bool(AiCommand)>& isWanted, int limit) {
        return ticksUntil(isWanted, limit, engine);
    }
    std::optional<int> ticksUntil(const std::function<bool(AiCommand)>& isWanted, int limit, ai_eniac& ai) {
        // Ticks count from 1. The calls made here have already changed the AI, so a later search
        // goes on from that state.
        for (int tick = 1; tick <= limit; ++tick) {
            if (isWanted(ai.get_move(me, opp)))
                return tick;
        }
        return std::nullopt;
    }

    static bool presses(AiCommand command) { return command.actionbtn.has_value(); }
    static bool moves(AiCommand command) { return command.dpad.has_value(); }
    static bool blocks(AiCommand command) { return command.actionbtn == ATTACKS::BLOCK; }

    // The generator must be declared before the engine, which is built from it. The fixed seed
    // gives the same draws in each run.
    Random random{5};
    ai_eniac engine{{.character = *AI_Types::profile("RYX")}, random};
    FighterSnapshot me{.isLEFT = true, .toHit = false, .toBlock = false};
    FighterSnapshot opp{.x = 210};
};

TEST_F(Engine, StrikesAndBlocksOnlyOnOrders) {
    opp.ATTACK = true;
    EXPECT_FALSE(ticksUntil(presses, 300));
    me.toBlock = true;
    EXPECT_EQ(ticksUntil(blocks, 1), 1);

    opp.x = 400;
    EXPECT_FALSE(ticksUntil(blocks, 30));
    opp.ANIM = Anim::ComboPunch;
    EXPECT_EQ(ticksUntil(blocks, 1), 1);

    // A whole new snapshot also clears the attack and the animation set above.
    opp = {.x = 210};
    me.toHit = true;
    me.toBlock = false;
    // Presses come on every second tick, the first, third and fifth, with a tick without a button
    // between them.
    for (int tick = 0; tick < 6; ++tick)
        EXPECT_EQ(presses(engine.get_move(me, opp)), tick % 2 == 1);
}

TEST_F(Engine, ALosingBlockerWhoMustStrikeNextLowersItsGuard) {
    me.HEALTH = 300;
    me.toBlock = true;
    opp.ATTACK = true;
    ASSERT_TRUE(ticksUntil(blocks, 1));

    me.ANIM = Anim::Block;
    me.DEFENSE = true;
    me.toHit = true;
    opp = {.x = 180};
    EXPECT_EQ(ticksUntil(std::not_fn(blocks), 30), 1);
}

TEST_F(Engine, ALosingFighterJumpsOutOfTheCorner) {
    me.HEALTH = 300;
    me.leftWall = true;
    me.toBlock = true;
    EXPECT_EQ(engine.get_move(me, opp), AiCommand{MOVES::JUMP_RIGHT});
}

TEST_F(Engine, ALosingFighterAwayFromTheWallsNeitherEscapesNorGuards) {
    opp.ATTACK = true;
    me.toBlock.reset();
    for (const double health : {1000, 300}) {
        me.HEALTH = health;
        ai_eniac fresh({.character = *AI_Types::profile("RYX")}, random);
        const std::optional<int> guards = ticksUntil(blocks, 300, fresh);
        if (health < opp.HEALTH)
            EXPECT_FALSE(guards);
        else
            EXPECT_TRUE(guards) << "an even fighter guards now and then";
    }
}

TEST_F(Engine, TheEdgesOfTheFarBandsMakeNoMove) {
    for (const double distance : {374.5, 375.0, 375.5, 899.5, 900.0, 900.5}) {
        opp.x = distance;
        int moved = 0;
        // One seed may stand still for 60 ticks, so the results of 20 seeds are added up. At
        // exactly 375 and 900 the sum must be 0, and half a unit to either side it must not.
        for (int seed = 0; seed < 20; ++seed) {
            Random draws(seed);
            ai_eniac fresh({.character = *AI_Types::profile("PIP LOWRY")}, draws);
            moved += ticksUntil(moves, 60, fresh).has_value();
        }
        if (distance == 375 || distance == 900)
            EXPECT_EQ(moved, 0) << distance;
        else
            EXPECT_GT(moved, 0) << distance;
    }
}

// Bar the edges of the far bands, whoever must strike finds something to do.
TEST_F(Engine, NoDistanceLeavesAStrikerStanding) {
    me.toHit = true;
    for (const double distance : {160, 190, 225, 295, 460, 540, 1100}) {
        opp.x = distance;
        ai_eniac fresh({.character = *AI_Types::profile("PIP LOWRY")}, random);
        int tick = 0;
        while (tick < 200 && fresh.get_move(me, opp) == AiCommand())
            ++tick;
        EXPECT_LT(tick, 200) << distance;
    }
}

TEST_F(Engine, ChargesAgainstADizzyOpponent) {
    me.toHit = true;
    opp.ANIM = Anim::Dizzy;
    const auto charges = [](AiCommand command) {
        return command.actionbtn == ATTACKS::PUNCHSTART || command.actionbtn == ATTACKS::KICKSTART;
    };
    ASSERT_TRUE(ticksUntil(charges, 60));
    const std::optional<ATTACKS> release = engine.get_move(me, opp).actionbtn;
    EXPECT_TRUE(release == ATTACKS::PUNCHHEAVY || release == ATTACKS::KICKHEAVY);
    EXPECT_FALSE(ticksUntil(charges, 800));
}

TEST_F(Engine, LevelsUpWhileUnhurtAndThenFetchesAWeapon) {
    opp.x = 500;
    opp.ANIM = Anim::WinIdle;
    EXPECT_FALSE(ticksUntil(moves, 1000)) << "and its clock stands still meanwhile";

    opp.ANIM = Anim::Idle;
    // The 901 ticks are counted from here. Had the clock run during the 1000 ticks above, level 2
    // would have been reached within them.
    EXPECT_EQ(ticksUntil([&](AiCommand) { return engine.level() == 2; }, 2000), 901);
    EXPECT_EQ(ticksUntil([&](AiCommand) { return engine.level() == 4; }, 2000), 902);
    EXPECT_FALSE(engine.use_weapon());
    // use_weapon() gives its answer once: the predicate takes it, so the next call finds nothing.
    EXPECT_TRUE(ticksUntil([&](AiCommand) { return engine.use_weapon() >= 1; }, 2000));
    EXPECT_FALSE(engine.use_weapon());

    me.HURT = true;
    engine.get_move(me, opp);
    EXPECT_EQ(engine.level(), 1);
}

TEST_F(Engine, ReactsFasterAfterFourHitsInARow) {
    // HURT goes on and off, so each odd value of tick is a new hit. The fourth falls on the eighth
    // call, and only after it does the delay drop from 50 to 47.5, that is by 5 percent.
    for (int tick = 0; tick < 8; ++tick) {
        EXPECT_EQ(engine.reactionDelay(), 50);
        me.HURT = tick % 2 == 1;
        engine.get_move(me, opp);
    }
    EXPECT_EQ(engine.reactionDelay(), 47.5);
}

}  // namespace
}  // namespace vl::fight
