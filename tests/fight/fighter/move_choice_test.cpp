/*
 * Checks which animation determine_move answers to a current animation, a pad move, an optional
 * button and a snapshot of the opponent, and where GetPositionForSpecial puts the start of a
 * special. The state goes in by reference and carries pending hits, result poses and the progress
 * out of dizziness from one call to the next, so the order of calls within a test matters.
 */
#include "fight/fighter/move_choice.h"

#include <gtest/gtest.h>

namespace vl::fight {
namespace {

using enum Anim;
using enum ATTACKS;

FighterState fighterIn(Anim anim) {
    return {.ID = "RYX", .leftWall = -588, .rightWall = 588, .lastAnimationState = anim};
}

// The default opponent stands at 300, beyond the 200 within which a punch turns into a grapple, so
// tests that pass no opponent are not caught by that rule.
QString choice(FighterState& fighter, MOVES move, std::optional<ATTACKS> action = {},
               const FighterSnapshot& opponent = {.x = 300}) {
    return animName(determine_move(fighter, move, action, opponent));
}

TEST(MoveChoice, AnswersThePadAndButtonByTheCurrentAnimation) {
    const struct {
        Anim current;
        MOVES move;
        std::optional<ATTACKS> action;
        const char* expected;
    } cases[] = {
        {Idle, MOVES::RIGHT, {}, "Run"},
        {Idle, MOVES::LEFT, PUNCH, "Walk-Backwards"},
        {Idle, MOVES::JUMP_LEFT, {}, "Jump-Start-Flip-Backwards"},
        {Idle, MOVES::DUCK, KICK, "Duck"},
        {Idle, MOVES::IDLE, UNIQUE1, "Variation-Boulder-Attack"},
        {Duck, MOVES::DUCK, BLOCK, "Block-Duck"},
        {DuckPunchPower, MOVES::DUCK, {}, "Duck"},
        {Block, MOVES::IDLE, KICKLOW, "Kick-Low"},
        {Block, MOVES::IDLE, {}, "Idle"},
        {JumpEnd, MOVES::IDLE, {}, "Jump-End"},
        {JumpEnd, MOVES::IDLE, KICK, "Kick-Light"},
        {PunchLight, MOVES::DUCK, {}, "Punch-Light"},
        {PunchLight, MOVES::IDLE, KICK, "Punch-Light"},
        {DamageLFace, MOVES::RIGHT, {}, "Damage-L-Face"},
        {Dizzy, MOVES::RIGHT, {}, "Dizzy"},
    };
    for (const auto& c : cases) {
        FighterState fighter = fighterIn(c.current);
        EXPECT_EQ(choice(fighter, c.move, c.action), c.expected) << qPrintable(animName(c.current));
    }
}

TEST(MoveChoice, APendingHitComesBeforeTheFollowUpAndThatBeforeTheResultPose) {
    FighterState fighter = fighterIn(PunchLight);
    fighter.got_hit_animation = DamageLGut;
    fighter.animComplete = true;
    fighter.changeToResultAnimation = true;
    fighter.my_winStatus = ResultPose::Win;
    // One fighter answers three calls in turn: the pending hit is used up first, then the finished
    // punch goes back to Idle, and the pose waits until Idle has begun.
    EXPECT_EQ(choice(fighter, MOVES::IDLE), "Damage-L-Gut");
    EXPECT_EQ(choice(fighter, MOVES::IDLE), "Idle");
    fighter.begin(Idle);
    EXPECT_EQ(choice(fighter, MOVES::IDLE), "Win");
    // The pose has been given once, so raising the flag again brings Idle, and the punch is not
    // answered either.
    fighter.changeToResultAnimation = true;
    EXPECT_EQ(choice(fighter, MOVES::IDLE, PUNCH), "Idle");
}

TEST(MoveChoice, APunchBecomesAGrappleOrUsesTheWeapon) {
    FighterState fighter = fighterIn(Idle);
    // The reach of a grapple includes 200 and ends before 201; an opponent that runs or is being
    // pushed back is punched instead.
    EXPECT_EQ(choice(fighter, MOVES::IDLE, PUNCH, {.x = 200}), "Grapple1");
    EXPECT_EQ(choice(fighter, MOVES::IDLE, PUNCH, {.x = 201}), "Punch-Light");
    EXPECT_EQ(choice(fighter, MOVES::IDLE, PUNCH, {.x = 200, .ANIM = Anim::Run}), "Punch-Light");
    EXPECT_EQ(choice(fighter, MOVES::IDLE, PUNCH, {.x = 200, .recoilSpeed = 4}), "Punch-Light");
    fighter.activeWeapon = 1;
    EXPECT_EQ(choice(fighter, MOVES::IDLE, PUNCH, {.x = 200}), "Throw");
    fighter.activeWeapon = 2;
    EXPECT_EQ(choice(fighter, MOVES::IDLE, PUNCH, {.x = 200}), "Swing");
}

TEST(MoveChoice, AFighterWhoseOpponentIsBeatenComesToRest) {
    for (const Anim loop : {Anim::Run, WalkBackwards, Block, BlockDuck, PunchPower, DuckKickPower}) {
        FighterState fighter = fighterIn(loop);
        fighter.isOpponentHealthFinish = true;
        EXPECT_EQ(choice(fighter, MOVES::RIGHT, BLOCK), "Idle") << qPrintable(animName(loop));
        fighter.begin(Idle);
        EXPECT_EQ(choice(fighter, MOVES::IDLE, KICK), "Idle");
    }
}

TEST(MoveChoice, TenChangesOfButtonEndDizziness) {
    FighterState fighter = fighterIn(Dizzy);
    fighter.animComplete = true;
    // The button changes on presses 0, 2, 4 and so on, so the tenth change, counting the first
    // press, falls on press 18, and the next call answers Idle.
    for (int press = 0; press < 20; ++press)
        EXPECT_EQ(choice(fighter, MOVES::IDLE, press % 4 < 2 ? PUNCH : KICK), press < 19 ? "Dizzy" : "Idle");
}

TEST(MoveChoice, TheSpecialStartsOnTheSideThatHasRoom) {
    const auto start = [](const char* id, double x, double opponentX) {
        FighterState fighter = fighterIn(Idle);
        fighter.ID = id;
        fighter.x = x;
        fighter.direction = IS_FACING_LEFT;
        return GetPositionForSpecial(fighter, opponentX);
    };
    // Both answers for this fighter lie 220 from the opponent: 0 + 220, and 500 - 220, since 720
    // would be past the right wall at 588. The other fighter starts at a wall instead.
    EXPECT_EQ(start("GIDEON LARCH", 500, 0), 220);
    EXPECT_EQ(start("GIDEON LARCH", 560, 500), 280);
    EXPECT_EQ(start("SENATRIX", 100, 0), 588);
    EXPECT_EQ(start("SENATRIX", 300, 50), -588);
}

}  // namespace
}  // namespace vl::fight
