/*
 * Moves fighters frame by frame without a stage and holds the forecasts of height, travel and
 * landing against the movement that really follows. A flight first gets its force from
 * SetForceToJumpUp or GotHitInAir; then test_move_y yields each new height, and moveTo sets an x
 * that may differ from the one asked for, because of a push or an animation's root. Height is
 * negative y, with the ground at 0. The last tests cover the corrections of x near an opponent or
 * a wall.
 */
#include "fight/fighter/movement.h"

#include <gtest/gtest.h>

#include "fight/fighter/move_choice.h"

namespace vl::fight {
namespace {

using enum Anim;

FighterState fighterAt(double x, Anim anim = Idle) {
    return {.ID = "RYX", .x = x, .leftWall = -588, .rightWall = 588, .lastAnimationState = anim};
}

struct Flight {
    int frames = 0;
    double peak = 0;
    std::optional<Anim> landing;
};

// Writes each returned y back, as the next step starts from it. The landing frame is counted too,
// since frames goes up before the loop looks at landing. The limit of 100 makes a flight that
// never lands end with an empty landing rather than hang the run.
Flight fly(FighterState& fighter) {
    Flight flight;
    for (; !flight.landing && flight.frames < 100; ++flight.frames) {
        const VerticalStep step = test_move_y(fighter);
        fighter.y = step.y;
        flight.peak = std::max(flight.peak, -step.y);
        flight.landing = step.newState;
    }
    return flight;
}

TEST(Movement, JumpsAndKnockUpsComeDownAgain) {
    FighterState jumper = fighterAt(0, Jump);
    SetForceToJumpUp(jumper, 50, 0.1, 50);
    moveTo(jumper, {}, {});
    const Flight jump = fly(jumper);
    EXPECT_EQ(jump.frames, 19);
    EXPECT_NEAR(jump.peak, 396, 1);
    EXPECT_EQ(jump.landing, JumpEnd);

    FighterState victim = fighterAt(0, DamageCombo2);
    GotHitInAir(victim, 70);
    EXPECT_EQ(victim.isAirMove, AirMove::Left);
    const Flight knockUp = fly(victim);
    EXPECT_EQ(knockUp.frames, 20);
    EXPECT_NEAR(knockUp.peak, 506, 1);
    EXPECT_EQ(knockUp.landing, DamageCombo3);
    EXPECT_EQ(victim.y, 0);
    EXPECT_EQ(victim.isAirMove, AirMove::OnGround);
}

TEST(Movement, ForeseesHowHighAFlightRisesAndHowFarAPushOrADriftCarries) {
    FighterState victim = fighterAt(0, DamageCombo2);
    GotHitInAir(victim, 70);
    victim.recoilSpeed = 10;
    // Both forecasts have to be taken before the loop, which changes the speeds and the position
    // they start from.
    const double rise = riseAhead(victim, 8);
    const double travel = travelAhead(victim, 8);
    const double x = victim.x;
    for (int frame = 0; frame < 8; ++frame) {
        victim.y = test_move_y(victim).y;
        moveTo(victim, {.x = victim.x - kAirStep, .y = victim.y, .state = DamageCombo2}, {});
    }
    EXPECT_DOUBLE_EQ(rise, -victim.y);
    EXPECT_DOUBLE_EQ(travel, victim.x - x) << "ten, eight and a half, ... back, and 30 a frame ahead";
    // Thirty frames outlast the flight of 20, so the forecast has to stop at the peak and leave
    // out the way down.
    EXPECT_NEAR(riseAhead(victim, 30), 506 - rise, 1) << "to the peak and no farther";
    EXPECT_EQ(riseAhead(fighterAt(0), 8), 0);
    EXPECT_EQ(travelAhead(fighterAt(0), 8), 0);
}

TEST(Movement, AKnockUpInTheAirRisesByTheWholeKnockUpFromWhereTheBodyIs) {
    for (const double height : {0.0, 130.0, 396.0, 600.0}) {
        FighterState victim = fighterAt(0, DamageCombo2);
        victim.y = -height;
        victim.direction = IS_FACING_LEFT;
        GotHitInAir(victim, 70);
        EXPECT_EQ(victim.jumpSpeed, 70) << height;
        EXPECT_EQ(victim.grav, 1) << height;
        EXPECT_EQ(victim.isAirMove, AirMove::Right) << height << ", away from the opponent it faces";
        // knockUpRise takes no fighter, so one value has to fit each starting height: struck at
        // 130, the body peaks at 636.
        EXPECT_NEAR(knockUpRise(), riseAhead(victim, 30), 1e-9) << height << ", as the camera foresees it";
        const Flight knockUp = fly(victim);
        EXPECT_NEAR(knockUp.peak, height + 506, 1) << height;
        EXPECT_EQ(knockUp.landing, DamageCombo3) << height;
    }
}

TEST(Movement, ForeseesWhereALeapLandsAndWhereAFallFromTheAirEnds) {
    // A leap's whole flight is known from its crouch: a backward flip from the middle drifts to the wall.
    FighterState leaper = fighterAt(-200, JumpStartFlipBackwards);
    leaper.isAirMove = AirMove::Left;
    const int frames = framesToLanding(leaper);
    EXPECT_EQ(frames, 19);
    // This is not cut off at the wall: 19 frames of 30 make -570, which from -200 would lead to
    // -770, past the wall at -588. driftOfFall, further down, does stop there.
    EXPECT_DOUBLE_EQ(travelAhead(leaper, frames), -kAirStep * 19);
    leaper.begin(JumpFlipBackwards);
    SetForceToJumpUp(leaper, kJumpSpeed, kJumpGravity, kJumpLift);
    moveTo(leaper, {.x = leaper.x, .state = JumpFlipBackwards}, {});
    const int framesLeft = framesToLanding(leaper);
    EXPECT_EQ(framesLeft, fly(leaper).frames) << "and so is what is left of it in the air";

    // Struck in the air, a fighter falls back from where it is to where it lands, as far as the wall.
    const struct {
        Anim anim;
        double x, height;
        Leap leap;
        std::optional<double> drift;
    } cases[] = {
        {Jump, 0, 300, Leap::Foreseen, -360},        {Jump, -450, 300, Leap::Foreseen, -138},
        {JumpStartFlip, 0, 0, Leap::Foreseen, -210}, {Idle, 0, 0, Leap::Possible, -210},
        {Idle, 0, 0, Leap::Foreseen, std::nullopt},  {DamageLFace, 0, 0, Leap::Possible, std::nullopt},
    };
    // From 0 at a height of 300 the fall lasts 12 frames of 30, so -360; from -450 the wall leaves
    // just -138. On the ground, Foreseen needs a leap already in its crouch, while Possible also
    // counts the one an idle fighter could start. A fighter in DamageLFace gets no value even
    // then.
    for (const auto& c : cases) {
        FighterState fighter = fighterAt(c.x, c.anim);
        fighter.y = -c.height;
        EXPECT_EQ(driftOfFall(fighter, c.leap), c.drift) << animName(c.anim) << " at " << c.x;
    }
    FighterState struck = fighterAt(0, DamageAirFall);
    struck.y = -300;
    const double drift = *driftOfFall(struck);
    GotHitInAir(struck, 1);
    EXPECT_DOUBLE_EQ(drift, -kAirStep * fly(struck).frames) << "as the fall really drifts";
}

TEST(Movement, AnAirAttackThatHasNotBegunIsDroppedOnLanding) {
    FighterState jumper = fighterAt(0, Jump);
    SetForceToJumpUp(jumper, 50, 0.1, 0);
    determine_move(jumper, MOVES::IDLE, ATTACKS::KICK, {});
    // Without a kick really waiting, the Idle at the end would prove nothing, so the test stops
    // here if there is none.
    ASSERT_EQ(jumper.next_anim_overwrite, KickAir);
    jumper.begin(*fly(jumper).landing);
    jumper.animComplete = true;
    EXPECT_EQ(determine_move(jumper, MOVES::IDLE, {}, {}), Idle);
}

TEST(Movement, PushBackDiesAway) {
    FighterState blocker = fighterAt(0, Block);
    blocker.recoilSpeed = -22;
    // The push shrinks by 1.5 a frame and ends before it would change sign: 22 + 20.5 + ... + 1
    // over 15 frames makes 172.5, and the last five frames add nothing.
    for (int frame = 0; frame < 20; ++frame)
        moveTo(blocker, {blocker.x}, {});
    EXPECT_EQ(blocker.x, -172.5);
}

TEST(Movement, ALightPunchKeepsAPartOfItsLungeWhicheverWayItFaces) {
    for (const Facing direction : {IS_FACING_RIGHT, IS_FACING_LEFT}) {
        FighterState fighter = fighterAt(0);
        fighter.direction = direction;
        fighter.begin(PunchLight);
        // The first root is still that of the animation before.
        for (const double rootX : {-70, 0, -100, 0})
            moveTo(fighter, {fighter.x}, {rootX, 0});
        EXPECT_DOUBLE_EQ(fighter.x, 30 * ahead(direction));
    }
}

TEST(Movement, BodiesKeepApartEvenAtAWall) {
    const struct {
        Anim anim;
        double x, opponentX, expectedX, shove;
    } cases[] = {
        {Idle, 0, 100, -60, 0},        {Idle, -570, -470, -588, 10}, {JumpEnd, 560, 528, 368, 0},
        {JumpEnd, 560, 488, 588, -10}, {Jump, 0, 100, 0, 0},         {Grapple1, 0, 100, 0, 0},
    };
    // Bodies are kept 160 apart: 100 - 160 gives -60. From -570 that would lead to -630, so the
    // wall stops the fighter at -588 and the opponent is shoved by 10. Landing at 560 near 528,
    // the right side would need 688, so the fighter goes to 368 on the left; near 488 it would
    // need 648 and is stopped at 588. Jump and Grapple1 may overlap the opponent.
    for (const auto& c : cases) {
        FighterState fighter = fighterAt(c.x, c.anim);
        FighterState opponent = fighterAt(c.opponentX);
        keepApart(fighter, opponent);
        EXPECT_EQ(fighter.x, c.expectedX);
        EXPECT_EQ(opponent.recoilSpeed, c.shove) << c.expectedX;
    }
}

TEST(Movement, AFighterDownAtAWallSlidesInUntilItsBodyFits) {
    FighterState fighter = fighterAt(588, LyingBack);
    const auto frame = [&](double reach) {
        noteReach(fighter, QRectF(fighter.x - 100, -50, 100 + reach, 50));
        keepReachInside(fighter);
    };
    std::vector<double> steps;
    for (int count = 0; count < 40; ++count) {
        const double before = fighter.x;
        // A lying body that breathes: the widest reach of the animation counts.
        frame(kWidestReach + (count % 2 == 0 ? 120 : 95));
        steps.push_back(before - fighter.x);
    }
    // A lying body may stand out past the wall by kWidestReach, so a reach of 120 more pulls it in
    // by 120. The frames that reach 95 more would be content with 493 but do not move it back. At
    // 6 a frame at most, the slide needs at least 20 of the 40 frames.
    EXPECT_EQ(fighter.x, 588 - 120);
    EXPECT_TRUE(std::ranges::all_of(steps, [](double step) { return step >= 0 && step <= 6; }))
        << "it glides, never back and never by a leap";

    fighter.begin(Idle);
    frame(120);
    EXPECT_EQ(fighter.x, 468) << "standing up, it stays where it is";
    fighter.x = 588;
    frame(kWidestReach + 120);
    EXPECT_EQ(fighter.x, 588) << "a standing fighter is never pulled in";

    FighterState apart = fighterAt(200, LyingBack);
    for (int count = 0; count < 40; ++count) {
        noteReach(apart, QRectF(100, -50, 100 + kWidestReach + 120, 50));
        keepReachInside(apart);
    }
    EXPECT_EQ(apart.x, 200) << "away from the walls it lies where it fell";
}

}  // namespace
}  // namespace vl::fight
