// Single blows between two fighters whose buttons the test presses.

#include "core/metrics.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "fight/rules/character_data.h"
#include "match_fixture.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using enum Anim;
using enum ATTACKS;

// Gives every strike a round to use up: the script holds forty rounds of 10 damage, so even if
// each were dealt twice they would take 800 of a fighter's 1000 health. A test that counts hits
// therefore doesn't run into the end of the match, whose own callbacks would be counted too.
class Exchange : public MatchTest {
protected:
    void begin(double distance, const QString& left = "RYX") {
        // Some tests begin once for each case, so the match before has to be gone before the next
        // one starts.
        show.clean();
        start({.rounds = std::vector<FightScript::Round>(40, {1, 1, 10}), .WINNER = 1},
              [&](FightShowOptions& options) { options.gender1 = left; });
        takeOver(distance);
    }

    /// Presses the button, lets both come to rest, and gives the number of hits that landed.
    int hitsOf(int side, ATTACKS action) {
        // The fixture logs one entry for each round that a hit uses, so after this the length of
        // the log is the number of hits.
        calls.clear();
        press(side, action);
        // The press has already run one frame, so the strike is under way at the first check. A
        // fighter is at rest once no animation is due to follow and it stands on the ground; an
        // item still flying from the striker's launcher might yet land, so that is waited for as
        // well.
        runUntil([&] {
            const auto isBusy = [&](int who) {
                return state(who).rules().nextAnim || state(who).rules().isAir;
            };
            return !isBusy(1) && !isBusy(2) && match().launcher(side).GetTotalWeaponInScreen() == 0;
        });
        return int(calls.size());
    }
};

TEST_F(Exchange, EveryStrikeLandsFromWhereTheEngineStartsIt) {
    // A punch from 294 lands and one from 420 must not, which shows that the count can also be
    // zero. Nearer still, at 180, the same button starts a grapple instead. The cases add up to 14
    // hits a side, 28 in all, within the forty rounds of the single match that they share.
    const struct {
        ATTACKS action;
        double distance;
        int hits;
    } cases[] = {{PUNCH, 294, 1},       {KICK, 294, 1},         {PUNCHHIGH, 224, 1},  {PUNCHLOW, 160, 1},
                 {KICKHIGH, 160, 1},    {KICKLOW, 224, 1},      {PUNCHHEAVY, 224, 1}, {KICKHEAVY, 160, 1},
                 {PUNCH_COMBO, 380, 3}, {KARATE_COMBO, 380, 3}, {PUNCH, 420, 0}};
    begin(300);
    for (const auto& c : cases) {
        for (const int side : {1, 2}) {
            place(c.distance);
            // Knockdowns add up, and the third one dazes. Starting from zero keeps a daze out of
            // the later cases.
            state(otherSide(side)).onGroundCount = 0;
            EXPECT_EQ(hitsOf(side, c.action), c.hits) << int(c.action) << " of side " << side;
        }
    }
}

TEST_F(Exchange, EveryUniqueMoveThatAnEngineUsesCanLand) {
    for (const QString& id : character_data::CHARACTER_SELECT_LIST()) {
        for (const UniqueMove& move : character_data::getUniqueMovesForChar(id)) {
            // The fighters are placed 350 apart, so a move whose range leaves that distance out
            // can't be judged here.
            if (!move.DISTANCE.holds(350))
                continue;
            begin(350, id);
            EXPECT_GE(hitsOf(1, UNIQUE1), 1) << qPrintable(id);
        }
    }
}

TEST_F(Exchange, ABlockedHitUsesARoundAndPushesTheBlockerBack) {
    begin(280);
    // Held rather than pressed, since a press lasts one frame and the guard must still be up when
    // the kick arrives. The press of side 1 clears only its own command.
    held(2).actionbtn = BLOCK;
    EXPECT_EQ(hitsOf(1, KICK), 1);
    core.wait(500);
    EXPECT_EQ(state(2).lastAnimationState, Block);
    // Placed 280 apart, side 2 starts at 140, and the blocked kick slides it 172.5 farther from
    // its opponent.
    EXPECT_EQ(state(2).x, 140 + 172.5);
    // The kick used a round, but a blocked one doesn't count towards the attacker's run of hits.
    EXPECT_EQ(match().fighter(1).memory.GetAttackInRow(), 0);
}

TEST_F(Exchange, AGrappleDealsItsRoundAgainOnLanding) {
    begin(180);
    // From 180 the punch button grapples. One round is reported but its 10 is taken twice, at the
    // grab and on landing: 1000 - 10 - 10 = 980.
    EXPECT_EQ(hitsOf(1, PUNCH), 1);
    EXPECT_EQ(state(2).health, 980);
}

TEST_F(Exchange, AGrappleThatFellsItsVictimEmptiesItsBarButNoFurther) {
    show.clean();
    // One round of 1000 is enough to empty the bar at the grab, so the second dealing on landing
    // goes entirely below zero.
    start({.rounds = {{1, 1, 1000}}, .WINNER = 1, .player1 = {1000, 1}});
    takeOver(180);
    const auto isWritten = [](const std::function<bool(const QString&)>& isWanted) {
        return std::ranges::any_of(named(""), [&](const Node* node) {
            const auto* text = dynamic_cast<const Text*>(node);
            return text && isWanted(text->text());
        });
    };
    bool wasOverdrawn = false;
    bool wasShownAsNothing = false;
    press(1, PUNCH);
    // The condition is evaluated before each frame, so it doubles as a probe that watches the bar
    // and the numbers throughout the throw, not just at its end.
    runUntil([&] {
        // The mask over the bar stands at 293 when the bar is empty; anything more would draw it
        // past its end.
        wasOverdrawn = wasOverdrawn || maskOf(2) > 293 ||
                       isWritten([](const QString& text) { return text.startsWith('-'); });
        wasShownAsNothing = wasShownAsNothing || isWritten([](const QString& text) { return text == "0"; });
        return calls.contains("gameover");
    });
    // The health itself does go below zero, 1000 - 2 * 1000; only what is shown stops at nothing.
    EXPECT_EQ(state(2).health, -1000) << "the grapple dealt its round twice";
    EXPECT_EQ(state(1).health, 1000);
    EXPECT_FALSE(wasOverdrawn);
    EXPECT_TRUE(wasShownAsNothing);
}

TEST_F(Exchange, AMissedGrappleFreesItsVictim) {
    begin(180);
    press(1, PUNCH);
    ASSERT_EQ(state(1).lastAnimationState, Grapple1);
    // Moves the victim out of reach after the grapple has begun, so that the grab closes on
    // nothing.
    place(800);
    // While the grapple is still running the victim's buttons have no effect. Once side 1 is idle
    // again, the same kick must work.
    press(2, KICK);
    EXPECT_EQ(state(2).lastAnimationState, Idle);
    runUntilIn(1, Idle);
    press(2, KICK);
    EXPECT_EQ(state(2).lastAnimationState, KickLight);
}

TEST_F(Exchange, AHeavyHitFreezesBothForTwelveFrames) {
    begin(220);
    press(1, PUNCHHEAVY);
    // Stops in the frame in which the hit lands, from which the freeze is counted.
    runUntilCall("1");
    const QPointF victim = state(2).position();
    const QPointF fist = match().fighter(1).playerSkeleton.partPosition(BodyPart::LeftHand);
    for (int frame = 0; frame < 12; ++frame)
        loop().advance();
    EXPECT_EQ(state(2).position(), victim);
    EXPECT_EQ(match().fighter(1).playerSkeleton.partPosition(BodyPart::LeftHand), fist);
    // The thirteenth frame is the first in which the fist moves again.
    loop().advance();
    EXPECT_NE(match().fighter(1).playerSkeleton.partPosition(BodyPart::LeftHand), fist);
}

TEST_F(Exchange, EveryThirdKnockdownDazesAndTheLastKeepsTheFighterDown) {
    begin(600);
    player& victim = match().fighter(2);
    // The first two knockdowns end in getting up and the third in a daze. Each time the victim is
    // let back to idle, so that the next hit finds it standing.
    for (const Anim after : {StandupBack, StandupBack, Dizzy}) {
        victim.got_hit(DamageHFace, false);
        runUntil([&] { return victim.state.lastAnimationState != DamageHFace; });
        EXPECT_EQ(victim.state.lastAnimationState, after);
        runUntilIn(2, Idle);
    }
    // With no health left the same kind of fall must end lying down: four seconds later the
    // fighter still hasn't risen.
    victim.state.health = 0;
    victim.got_hit(DamageHGut, false);
    core.wait(4000);
    EXPECT_EQ(victim.state.lastAnimationState, LyingFront);
}

TEST_F(Exchange, AHitInTheAirCancelsTheAirAttack) {
    begin(600);
    press(2, {MOVES::JUMP});
    runUntilIn(2, Jump);
    press(2, KICK);
    // A kick pressed in mid-jump is stored as the animation to come next. If the hit left it
    // there, the struck fighter would still go on to kick.
    ASSERT_EQ(state(2).next_anim_overwrite, KickAir);
    match().fighter(2).got_hit(DamageAirFall, false);
    EXPECT_FALSE(state(2).next_anim_overwrite);
    runUntilIn(2, DamageAirLand);
}

TEST_F(Exchange, AVictimGrabbedInMidJumpIsThrownOnTheGround) {
    begin(600);
    press(2, {MOVES::JUMP_LEFT});
    runUntilIn(2, JumpFlip);
    // The grab comes while the body is off the ground, so the throw has to bring it back to its
    // base height and not leave it at the height where it was caught.
    match().fighter(2).got_hit(DamageGrapple1, false);
    runUntilIn(2, StandupBack);
    EXPECT_EQ(state(2).y, state(2).baseY);
}

TEST_F(Exchange, AWinnerWhoIsJustTakingOffPosesOnTheGround) {
    begin(600);
    press(1, {MOVES::JUMP});
    // Stops when the current animation has run out, so that the winner check falls between the
    // take-off and the flight.
    runUntil([&] { return state(1).animComplete; });
    state(1).checkReadyAsWinner(0);
    runUntilIn(1, WinIdle);
    EXPECT_EQ(state(1).y, state(1).baseY);
}

TEST_F(Exchange, ABatLastsThreeSwings) {
    begin(300);
    match().fighter(2).UseWeapon(2);
    for (int swing = 0; swing < 3; ++swing) {
        EXPECT_EQ(state(2).activeWeapon, 2);
        // A hit moves the fighters, so each swing starts from a fresh 350.
        place(350);
        EXPECT_EQ(hitsOf(2, PUNCH), 1);
    }
    EXPECT_EQ(state(2).activeWeapon, 0);
}

TEST_F(Exchange, AFighterRunsToItsSpotBeforeItsSpecial) {
    begin(600, "GIDEON LARCH");
    press(1, SPECIAL);
    runUntilIn(1, SpecialAttack);
    // From 600 apart, side 1 has closed in to about 220 by the time the special begins; the
    // autopilot may stop short or over by its own tolerance.
    EXPECT_NEAR(state(2).x - state(1).x, 220, AUTO_PILOT_OFFSET);
    runUntilIn(1, Idle);
    EXPECT_FALSE(state(1).prepareForSpecialMove);
    EXPECT_EQ(match().fighter(1).memory.GetSpecialMoveUsed(), 1);
}

// A combo whose first blows pass under its victim's leap and whose last catches it high in the air: the body
// sets off at the blow's upward speed with a gravity of 1 and rises by the whole knock-up from there, and on
// the phone's screens the view glides out in time to hold it, or nearly where the screen is short.
TEST_F(Exchange, AComboKnocksALeapingBodyUpByTheWholeKnockUpAndTheViewHoldsIt) {
    const struct {
        QSizeF screen;
        /// How much of the body the screen may cut at the peak, in content units.
        double cut;
    } screens[] = {{{640, 1385}, 0.01}, {{640, 640 * 1280 / 720.0}, 0.01}, {{640, 960}, 30}};
    for (const auto& [screen, mayCut] : screens) {
        const QString name = QString("on %1 by %2").arg(screen.width()).arg(screen.height());
        stage().setScreen({.size = screen});
        begin(700);
        core.wait(1500);
        press(1, PUNCH_COMBO);
        // The press ran one frame and this runs three more, so the victim leaps four frames into
        // the combo.
        for (int frame = 1; frame < 4; ++frame)
            loop().advance();
        press(2, {MOVES::JUMP});
        std::optional<double> struckAt;
        double peak = 0, cut = 0, largestStep = 0;
        for (int frame = 0; frame < 90 && state(2).lastAnimationState != DamageCombo3; ++frame) {
            const double zoom = match().arena().zoom();
            loop().advance();
            largestStep = std::max(largestStep, std::abs(match().arena().zoom() - zoom));
            // Heights on screen grow downwards, so the body's rise is its base height less its
            // present one.
            const double height = state(2).baseY - state(2).y;
            // Only the first frame of this animation counts: it gives the height at which the last
            // blow caught the body, and the speed and gravity it sets off with.
            if (!struckAt && state(2).lastAnimationState == DamageCombo2) {
                struckAt = height;
                EXPECT_EQ(state(2).jumpSpeed, 70) << qPrintable(name);
                EXPECT_EQ(state(2).grav, 1) << qPrintable(name);
            }
            if (struckAt)
                peak = std::max(peak, height);
            cut = std::max(cut, bodiesOutside(match(), screenOpenBelow()));
        }
        ASSERT_TRUE(struckAt) << qPrintable(name);
        EXPECT_GT(*struckAt, 200) << qPrintable(name) << ", high in the leap";
        // The rise is measured from the point of the blow and not from the ground, so a body
        // already high in its leap gains the full knock-up on top.
        EXPECT_NEAR(peak - *struckAt, knockUpRise(), 1) << qPrintable(name);
        EXPECT_EQ(state(2).lastAnimationState, DamageCombo3) << qPrintable(name);
        EXPECT_LE(largestStep, camera::kLargestStep + 1e-9) << qPrintable(name);
        EXPECT_LT(cut, mayCut) << qPrintable(name);
    }
    stage().setScreen({});
}

}  // namespace
}  // namespace vl::fight
