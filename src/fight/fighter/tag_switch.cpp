/*
 * Moves a fighter off the stage and its partner on, by a claw or a hole. The claw works through
 * the fighter's switchMotion, moving a little at each call, while the hole runs on timed node
 * animations. What SwitchOff hands to onGone, the way and the hole's rotation, is what SwitchOn
 * takes to bring in the partner. SetPropertyForSwitch copies the partner's state, including the y
 * from which the claw lowers the fighter, so it belongs before that descent.
 */
#include "fight/fighter/tag_switch.h"

#include "core/metrics.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "fight/fighter/player.h"
#include "fight/kit/globals.h"

namespace vl::fight {
namespace {

constexpr double kInFront = 20;
constexpr double kGripY = -160;
constexpr double kClawSpeed = 70;
constexpr double kLiftSpeed = 1.3 * kClawSpeed;

Node& addClaw(player& fighter, double y) {
    return fighter.hitEffectLayer
        .add<Image>("app_source_folder/ZIV/Images/Effect/dingdong-picker.png", 100, 384)
        .anchored(anchor::bottom)
        .at(ahead(fighter.state.direction) * kInFront, y);
}

Node& addTurningHole(player& fighter, double rotation) {
    Node& hole = fighter.backLayer.add<Image>("app_source_folder/ZIV/Images/Effect/blackhole.png", 500)
                     .at(ahead(fighter.state.direction) * kInFront, -140)
                     .rotated(rotation);
    // The tag names this animation, so that the arrival can stop the turning.
    hole.animate(hole, {.rotation = 360, .time = 20000, .tag = "turn"});
    return hole;
}

// Runs in two stages: the claw drops to the grip, then rise takes over switchMotion and lifts claw
// and fighter together. With a ScreenHeight of 1000 the claw goes from -1000 to -160 in 12 calls
// of 70, and is past -1000 again after 10 calls of 91.
void liftByClaw(player& fighter, const std::function<void(TagExit)>& onGone) {
    NG().audio.loadPlaySFX(LOAD_ARCADE_PICKER);
    Node& claw = addClaw(fighter, -metrics().ScreenHeight);
    const auto rise = [&fighter, &claw, onGone] {
        claw.moveBy(0, -kLiftSpeed);
        fighter.state.y -= kLiftSpeed;
        if (claw.y() > -metrics().ScreenHeight)
            return;
        claw.clean();
        fighter.state.isTagTransition = TagTransition::None;
        call(onGone, TagExit{TagExit::Type::Claw});
    };
    fighter.switchMotion = [&fighter, &claw, rise] {
        claw.setY(std::min(claw.y() + kClawSpeed, kGripY));
        // std::min gives kGripY itself on the last step, so the exact comparison holds. Nothing
        // may follow the assignment, since it replaces the function that is running.
        if (claw.y() == kGripY)
            fighter.switchMotion = rise;
    };
}

void lowerByClaw(player& fighter, const Callback& onArrived) {
    Node& claw = addClaw(fighter, kGripY);
    fighter.switchMotion = [&fighter, &claw, onArrived] {
        FighterState& state = fighter.state;
        // y grows downwards, and std::min keeps the fighter from sinking below baseY: from 100
        // above it, the calls move it by 70 and then by 30.
        state.y = std::min(state.y + kClawSpeed, state.baseY);
        if (state.y < state.baseY)
            return;
        // The switch ends here, before onArrived and without waiting the 100 ms that the claw
        // takes to leave.
        state.isTagTransition = TagTransition::None;
        claw.animate(claw,
                     {.y = -metrics().ScreenHeight, .time = 100, .onComplete = [&claw] { claw.clean(); }});
        call(onArrived);
    };
}

void vanishInHole(player& fighter, const std::function<void(TagExit)>& onGone) {
    NG().audio.loadPlaySFX(LOAD_BLACKHOLE);
    Node& hole = addTurningHole(fighter, 0);
    hole.setAlpha(0);
    hole.setScale(0.1);
    hole.animate(hole, {.scale = 1, .alpha = 1, .time = 200});
    Node& body = fighter.playerSkeleton.group;
    // The delay lets the hole open first, so the body is gone after 400 ms. Its alpha then returns
    // to 1, because an arrival by claw does not restore it.
    hole.animate(body, {.alpha = 0, .time = 200, .delay = 200, .onComplete = [&hole, &body, onGone] {
                            body.setAlpha(1);
                            hole.clean();
                            call(onGone, TagExit{TagExit::Type::BlackHole, hole.rotation()});
                        }});
}

void appearFromHole(player& fighter, double rotation, const Callback& onArrived) {
    Node& hole = addTurningHole(fighter, rotation);
    const auto arrive = [&fighter, &hole, onArrived] {
        hole.cancel("turn");
        hole.animate(hole, {.alpha = 0, .time = 300, .onComplete = [&hole] { hole.clean(); }});
        fighter.state.isTagTransition = TagTransition::None;
        call(onArrived);
    };
    Node& body = fighter.playerSkeleton.group;
    body.setAlpha(0);
    hole.animate(body, {.alpha = 1, .time = 100, .delay = 100, .onComplete = arrive});
}

}  // namespace

void SwitchOff(player& fighter, std::function<void(TagExit)> onGone) {
    fighter.state.isTagTransition = TagTransition::Leaving;
    // Drops any earlier motion. This must come before the choice, because the claw sets a motion
    // of its own and the hole sets none.
    fighter.switchMotion = {};
    if (fightRng().chance(0.5))
        liftByClaw(fighter, onGone);
    else
        vanishInHole(fighter, onGone);
}

void SwitchOn(player& fighter, TagExit exit, Callback onArrived) {
    fighter.state.isTagTransition = TagTransition::Arriving;
    fighter.switchMotion = {};
    if (exit.type == TagExit::Type::Claw)
        lowerByClaw(fighter, onArrived);
    else
        appearFromHole(fighter, exit.rotation, onArrived);
    fighter.playerSkeleton.SetBigger();
    fighter.UpdatePlayerEffect();
}

void SetPropertyForSwitch(player& fighter, const player& partner) {
    FighterState& state = fighter.state;
    const FighterState& from = partner.state;
    state.x = from.x;
    state.y = from.y;
    state.rage = from.rage;
    state.health = from.health;
    state.isAirMove = from.isAirMove;
    state.jumpSpeed = from.jumpSpeed;
    state.grav = from.grav;
    state.grappleDamage = from.grappleDamage;
    state.my_winStatus = from.my_winStatus;
    state.isOpponentSpecialMove = from.isOpponentSpecialMove;
    state.readyToGameover = from.readyToGameover;
    fighter.bonusMultiplier = partner.bonusMultiplier;
    fighter.opponentBonusMultiplier = partner.opponentBonusMultiplier;

    // Reads the x and y copied above, so it must come after them.
    fighter.playerSkeleton.group.setPosition(state.position());
    fighter.SetDirection(from.direction, player::Turn::Forced);
    // The aura has to follow the copied rage: at 100 it starts, and at 99 it is hidden.
    if (state.rage == RAGE.MAX)
        fighter.StartRageAnimation();
    else
        fighter.effects.SetRageVisibility(FightEffects::Aura::Hidden);
    fighter.texture.setAlpha(1);
    fighter.dropCharge();
}

}  // namespace vl::fight
