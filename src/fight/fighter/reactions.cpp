// What happens to a fighter when its animation changes, ends or fires an event, and when it is hit.

#include "fight/fighter/movement.h"
#include "fight/fighter/player.h"
#include "fight/kit/globals.h"
#include "fight/rules/character_data.h"

namespace vl::fight {
namespace {

using enum Anim;
using Tally = playerFightMemory::Tally;

// Speed at which a blocked hit pushes the fighter backwards.
constexpr double kBlockRecoil = 22;
constexpr int kGlowDelayFrames = 8;
constexpr int kKnockdownsToDizziness = 3;
constexpr int kDizzyLoops = 4;
constexpr double kLosingPoseMs = 2000;

BodyPart chargedLimb(Anim charge) {
    switch (charge) {
    case PunchPower: return BodyPart::LeftHand;
    case KickPower: return BodyPart::RightFoot;
    case DuckPunchPower: return BodyPart::RightHand;
    default: return BodyPart::LeftFoot;
    }
}

// How many tries an attack adds to the tally. An explicit total in the rules wins; otherwise only
// specials look at the table. VARNO QBX's special then counts 20, a fighter without a row 1.
int strikesIn(const AnimConstraints& attack, const QString& id) {
    static const QHash<QString, int> volleys{{"VARNO QBX", 20}, {"ZEV RAMBLERS", 5}, {"SENATRIX", 7}};
    return attack.totalAttackInAnimation.value_or(attack.anim == SpecialAttack ? volleys.value(id, 1) : 1);
}

// Recognized by what follows it: an animation that leads to standing up.
bool isKnockdown(const AnimConstraints& rules) {
    return rules.nextAnim && isStandup(*rules.nextAnim);
}

// Asks for party mode too, because anim_completed() uses the same test before it puts the hat back
// on.
bool losesHatInSpecial(const QString& id) {
    const std::optional<PartyHat> hat = character_data::CHAR_PARTY_HAT_ATTACHMENT(id);
    return NG().isPartyMode && hat && hat->hideWhenSpecialMove;
}

}  // namespace

// The one way into a new animation. Proposing the current one again does not restart it, and a
// fighter without health cannot stand up.
void player::animation_update(Anim next, bool isFinalHit) {
    if (next == state.lastAnimationState || (state.health <= 0 && isStandup(next)))
        return;
    const AnimConstraints& left = state.rules();
    const AnimConstraints& rules = character_rules::get_constraints(next);
    sounds.playSoundEffect(next);
    // Has to come before the new charge is set below, since it ends or releases the old one.
    leaveAnimation(left, rules);

    if (rules.isAttack)
        enterAttack(rules);
    if (rules.isHoldPower)
        charge_ = {Charge::Phase::Hold, chargedLimb(next), kGlowDelayFrames};
    if (!rules.isAir && !isJumpStart(next))
        state.isAirMove = AirMove::OnGround;
    // Only a jump from the ground gets the upward push; one that starts from an air animation
    // keeps its motion.
    if (isAnyOf(next, {Jump, JumpFlip, JumpFlipBackwards}) && !left.isAir)
        SetForceToJumpUp(state, kJumpSpeed, kJumpGravity, kJumpLift);
    if (!isThrown(next))
        state.isOpponentGrappleMove = false;
    if (next == Run) {
        // Otherwise the timer of an earlier run could permit the running attack too soon in this
        // one.
        runTimer_.cancel();
        state.ableToRunPunch = false;
        runTimer_ = after(TIME_TO_ABLE_RUN_ATTACK, [this] { state.ableToRunPunch = true; });
    }
    state.begin(next);

    const double fallDamage = rules.isHitGround ? std::exchange(tempGrappleDamage_, 0) : 0;
    // Standing up is normally queued behind a knockdown. It is skipped after the final hit or when
    // health does not exceed the fall's damage: health 10 against 12 stays down.
    const bool staysDown = isKnockdown(rules) && (isFinalHit || state.health <= fallDamage);
    playerSkeleton.changeAnim(next,
                              staysDown ? FighterBody::FollowUps::Skipped : FighterBody::FollowUps::Queued);
}

void player::leaveAnimation(const AnimConstraints& left, const AnimConstraints& next) {
    effects.StopHitEffect(left.anim);
    // Lets the first hit of the next combo sound even if it bears the same number as the last one.
    lastComboTriggered_ = 0;
    // A charge that turns into an attack is released by the next updateCharge(); any other exit
    // just drops it.
    if (left.isHoldPower)
        charge_.phase = next.isAttack ? Charge::Phase::Release : Charge::Phase::None;
    if (isCombo(left.anim))
        memory.ResetComboCount();
    if (left.anim == Swing && state.weaponUsedCount > 0)
        --*state.weaponUsedCount;
    if (left.anim == SpecialAttack)
        showSpecialAttachments(false);
    if (const AnimConstraints& before = character_rules::get_constraints(state.previousAnimation);
        before.isHurt || before.isAttack)
        playerSkeleton.move_x_ended();
}

void player::enterAttack(const AnimConstraints& attack) {
    texture.toFront();
    memory.AddAttackCount(Tally::Try, strikesIn(attack, state.ID));
    // A combo shows its effects hit by hit in on_event(), other attacks show theirs once, here.
    if (isCombo(attack.anim)) {
        memory.AddComboCount(Tally::Try);
    } else {
        memory.SetLastAttackTime();
        effects.ShowHitEffect(hitEffectLayer, {}, state.direction, attack.anim, 1);
    }
    if (attack.anim == SpecialAttack)
        enterSpecial();
}

void player::enterSpecial() {
    // Stops approachSpecial() from planning another approach for the same special.
    state.prepareForSpecialMove = false;
    memory.AddSpecialMoveUsed(1);
    effects.SpecialMoveScreenEffect();
    if (losesHatInSpecial(state.ID))
        wearPartyHat(false);
    showSpecialAttachments(true);
    // Empties the hand but leaves `activeWeapon` as it is, so that anim_completed() knows what to
    // give back.
    if (!state.isSimpleAnimation)
        playerSkeleton.UseAttachment({});
    requests.isTargetingOpponent = state.ID == u"PRANK PIXEL PLAYER";
    if (state.ID == u"PIP LOWRY")
        NG().audio.loadPlaySFX(LOAD_SPLAT_REEL);
}

void player::showSpecialAttachments(bool isShown) {
    const SpecialMoveAttachments props = character_data::SPECIAL_MOVE_ATTACHMENT(state.ID);
    if (props.ONLY_IN_SIMPLE_ANIMATION && !state.isSimpleAnimation)
        return;
    for (const SlotAttachment& prop : props.rows) {
        // The props are optional: a skeleton without their slots does its special move bare-handed.
        if (playerSkeleton.group.skeleton().data().findSlot(prop.slotName))
            playerSkeleton.UseAttachment(isShown ? prop.fileName : QString(), prop.slotName);
    }
}

void player::got_hit(std::optional<Anim> reaction, bool isFinalHit) {
    state.got_hit_animation = reaction;
    // No reaction means a block: the fighter is pushed back and its animation goes on.
    if (!reaction) {
        state.recoilSpeed = -ahead(state.direction) * kBlockRecoil;
        return;
    }
    // Dropped so that an action planned before the hit cannot replace the reaction.
    state.queuedAction.reset();
    state.next_anim_overwrite.reset();
    // A throw begins in the next frame, once the grappler has put its victim in place.
    if (!isThrown(*reaction)) {
        // Starts the reaction and steps the body at once, without waiting for the next update_2().
        animation_update(*reaction, isFinalHit);
        playerSkeleton.updateAnim();
    }
    const AnimConstraints& rules = character_rules::get_constraints(*reaction);
    // The two recoils exclude each other; with both in the rules, the one along the ground wins.
    if (rules.isHurtRecoil > 0)
        state.recoilSpeed = -ahead(state.direction) * rules.isHurtRecoil;
    else if (rules.yRecoil > 0)
        GotHitInAir(state, rules.yRecoil);
}

void player::anim_completed(Anim completed) {
    // The losing pose is held for a while before it is reported as complete.
    if (completed == Lose)
        after(kLosingPoseMs, [this] { state.animComplete = true; });
    else
        state.animComplete = true;

    const AnimConstraints& rules = character_rules::get_constraints(completed);
    // Without health the fighter goes on lying on the side it fell on, in place of standing up.
    if (isKnockdown(rules) && state.health <= 0) {
        state.next_anim_overwrite = rules.nextAnim == StandupBack ? LyingBack : LyingFront;
    } else if (isKnockdown(rules) && ++state.onGroundCount == kKnockdownsToDizziness) {
        // Only knockdowns survived count, and the third starts the count again from 0.
        state.onGroundCount = 0;
        state.next_anim_overwrite = Dizzy;
    } else if (completed == Dizzy && ++state.dizzyCount == kDizzyLoops) {
        state.RecoverFromDizzy();
    } else if (completed == SpecialAttack) {
        // Taking the same weapon again also refills its use count, if it has one.
        if (state.activeWeapon > 0)
            UseWeapon(state.activeWeapon);
        if (losesHatInSpecial(state.ID))
            wearPartyHat(true);
    }
}

void player::on_event(const SkeletonEvent& event) {
    if (event.stringValue.isEmpty())
        return;
    // An event that fires twice before the events are taken keeps its latest number.
    events_[event.stringValue] = event.intValue;

    const Anim current = state.lastAnimationState;
    if (event.stringValue == u"hit" && isCombo(current)) {
        effects.ShowHitEffect(hitEffectLayer, {}, state.direction, current, event.intValue);
        // The effect is shown for each event, the sound only when the number changes: 1, 1, 2
        // sounds twice.
        if (std::exchange(lastComboTriggered_, event.intValue) != event.intValue)
            NG().audio.playSFX(event.intValue == kLastComboHit ? SFX_KICK : SFX_PUNCH);
    } else if (event.stringValue == u"hit" && isGunfire(current)) {
        NG().audio.loadPlaySFX(LOAD_MAVERICK);
    } else if (current == SpecialAttack && state.ID == u"PRANK PIXEL PLAYER") {
        if (event.stringValue == u"hold") {
            // Has neither limb nor delay, so the glow appears at the muzzle without waiting.
            charge_ = {Charge::Phase::Hold};
        } else if (event.stringValue == u"release") {
            charge_.phase = Charge::Phase::Release;
            if (state.isSimpleAnimation)
                call(onEvent_, event.stringValue, state.ID);
        }
    }
}

// An event that fired with number 0 still counts as found, since callers test the optional and not
// its value.
std::optional<int> player::GetEvent(const QString& name) const {
    const auto found = events_.find(name);
    return found == events_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace vl::fight
