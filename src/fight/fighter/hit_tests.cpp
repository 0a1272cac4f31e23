// Whether a fighter's attack or a flying item lands, and what it does to both fighters. The damage worked out
// here only judges final hits: the health follows the script.

#include "engine/base/loop.h"
#include "fight/fighter/movement.h"
#include "fight/fighter/player.h"
#include "fight/kit/globals.h"
#include "fight/rules/character_data.h"
#include "fight/rules/damage_mapping.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

using enum Anim;
using Tally = playerFightMemory::Tally;

// While an attack's count in damageCounter_ is above zero, isHitRefused turns that same attack
// down; other attacks have their own counts.
constexpr int kRehitLockFrames = 7;
constexpr double kCorneredWithin = 50;
constexpr double kWallBounce = 25;
constexpr double kGrabDistance = 150;
constexpr double kCloseGrabDistance = 130;
constexpr double kBounceSpeed = 60;
constexpr QPointF kSpecialHitPoint{30, -160};

bool drawCritical() {
    return fightRng().between(1, 100) >= 95;
}

const QString& specialTitle(const QString& id) {
    return character_data::character(id).SPECIAL_MOVE_NAME;
}

// The special moves of these two fighters count as grapples, so landHit holds the victim and puts
// off the damage until it reaches the ground.
bool isGrappleOf(const QString& id, Anim attack) {
    return isGrapple(attack) || (attack == SpecialAttack && (id == u"ORI-B" || id == u"GIDEON LARCH"));
}

bool standsFirmIn(const QString& id, Anim attack) {
    static const QStringList specials{"WES CORRIGAN", "BRAWNY ZEV BOLT",    "GIDEON LARCH",
                                      "ORI-B",        "PRANK PIXEL PLAYER", "JOSSA",
                                      "ROOK VALDEN",  "FENNICK DALE",       "ARLO SKYLARK"};
    return isGunfire(attack) || isAnyOf(attack, {VariationTripleKickPart1, VariationTripleKickPart2}) ||
           (attack == SpecialAttack && specials.contains(id));
}

// Touches only the two memories, not the health: a clean hit is credited to the attacker's streaks
// and reported as false to the victim's.
void FullDamage(playerFightMemory& attacker, playerFightMemory& victim) {
    attacker.AddCombo(true);
    attacker.AddAttackInRow(true);
    attacker.AddAttackCount(Tally::Hit);
    victim.AddCombo(false);
    victim.AddAttackInRow(false);
}

// The first matching source wins: special move, then unique move, then the thrower's weapon. An
// unset fullDamage counts as not full, and an unknown weapon does 0.
double baseDamage(const Item& item, const QString& throwerId) {
    if (!item.specialMoveOwner.isEmpty())
        return item.fullDamage == true ? damage_mapping::normalHitDamage(SpecialAttack, throwerId)
                                       : damage_mapping::minimumSpecialMoveDamage;
    if (item.uniqueMove)
        return damage_mapping::normalHitDamage(*item.uniqueMove);
    const Weapon* weapon = weapon_data::getWeaponForChar(throwerId, item.indexWeapon);
    return weapon ? weapon->throwDamage() : 0;
}

/// The kids run along the ground, so any part will do for them.
std::span<const BodyPart> partsHitBy(const Item& item) {
    static constexpr std::array kTrunk{BodyPart::Body, BodyPart::Head};
    if (item.specialMoveOwner == specialTitle("ZEV RAMBLERS"))
        return kBodyParts;
    return kTrunk;
}

}  // namespace

// Tests one frame of this fighter's attack, using the events its animation has raised. A ground
// event takes precedence over a hit, so a fighter that lands from a throw cannot strike in the
// same frame. A forced hit needs no event, and since only landHit clears aForceDamage, a refused
// one is tried again in the next frame.
HitResponse player::testCollision(player& opponent) {
    HitResponse response;
    if (events_.empty() && !aForceDamage)
        return response;

    const Anim attack = aForceDamage ? SpecialAttack : state.lastAnimationState;
    if (GetEvent("ground")) {
        response = takeGroundImpact(opponent);
    } else if ((GetEvent("hit") || aForceDamage) && !isHitRefused(attack, opponent)) {
        if (const std::optional<FighterBody::Strike> strike = findStrike(attack, opponent))
            response = landHit(attack, *strike, opponent);
    }
    if (GetEvent("startShake"))
        response.shakeScreen = HitResponse::Shake::Start;
    else if (GetEvent("stopShake"))
        response.shakeScreen = HitResponse::Shake::Stop;
    // Events last for one test; left in place, the same hit or shake would be reported again in
    // the next frame.
    events_.clear();
    return response;
}

// Collects the damage that grab stored on this fighter. The exchange zeroes it, so a second ground
// event from the same throw costs nothing.
HitResponse player::takeGroundImpact(const player& opponent) {
    if (state.grappleDamage <= 0)
        return {};
    state.queue_damage(std::exchange(state.grappleDamage, 0));
    requests.groundImpact = true;
    const bool isSpecial = opponent.state.lastAnimationState == SpecialAttack;
    return {.hitGround = true, .specialMoveOwner = isSpecial ? opponent.state.ID : QString()};
}

// A fighter held by a special or grapple cannot hit, nor can anyone hit a grounded opponent unless
// its animation allows multiple hurts. When both are grappling, the hit goes through only if the
// opponent has a hit event pending too. The lock is looked up with find, so an attack without an
// entry is simply not locked.
bool player::isHitRefused(Anim attack, const player& opponent) const {
    const AnimConstraints& theirs = opponent.state.rules();
    const auto lock = damageCounter_.find(attack);
    return state.isOpponentSpecialMove || state.isOpponentGrappleMove ||
           (lock != damageCounter_.end() && lock->second > 0) ||
           !character_rules::get_constraints(attack).isAttack ||
           (theirs.isHitGround && !theirs.isMultipleHurt) ||
           (isGrapple(attack) && isGrapple(theirs.anim) && !opponent.GetEvent("hit")) ||
           opponent.state.isTagTransition != TagTransition::None || NG().timeScale == FINAL_HIT_SLOW_MOTION;
}

// A special move needs no contact: it yields a strike at a point worked out from the target's x
// and the attacker's ground line. Where ahead gives 1, a target at x 500 and ground at 400 make
// (530, 240). Other attacks must touch the opponent's collision box.
std::optional<FighterBody::Strike> player::findStrike(Anim attack, player& opponent) {
    const FighterState& target = opponent.state;
    if (attack == SpecialAttack && state.ID == u"PRANK PIXEL PLAYER") {
        opponent.effects.DestroyCursorEffect();
        return FighterBody::Strike{{target.x, state.baseY}};
    }
    if (attack == SpecialAttack)
        return FighterBody::Strike{
            {target.x + ahead(target.direction) * kSpecialHitPoint.x(), state.baseY + kSpecialHitPoint.y()}};

    const AnimConstraints& rules = state.rules();
    // An axis without a configured reach is not forced. With a reach of 120, a gap of -100 counts
    // as within and one of -130 does not.
    const auto isWithin = [](double gap, std::optional<double> reach) {
        return reach && std::abs(gap) <= *reach;
    };
    return playerSkeleton.collision(opponent.playerSkeleton.getCollisionBody(), state.direction,
                                    rules.skipBodyPart,
                                    {isWithin(state.x - target.x, rules.collisionBasedOnDistance),
                                     isWithin(state.y - target.y, rules.collisionBasedOnDistanceY)});
}

// Applies a strike that has already been accepted. The order matters: the hit's flags feed the
// damage, the damage decides whether the hit is final, and that in turn picks the hurt animation.
HitResponse player::landHit(Anim attack, const FighterBody::Strike& strike, player& opponent) {
    // Taken before anything changes the opponent, so health, stance and position below are those
    // from before the hit, even after hurt and grab have altered the live state.
    const FighterSnapshot victim = opponent.state.get_data_for_AI();
    // A forced hit has no event to carry an index. It gets 0, which bounceOffWall treats as a
    // complete strike; this must be read before aForceDamage is cleared.
    const int hitIndex = aForceDamage ? 0 : GetEvent("hit").value_or(0);
    const bool isSpecial = attack == SpecialAttack;
    const bool isHeavy = !isSpecial && drawCritical();
    aForceDamage = false;
    damageCounter_[attack] = kRehitLockFrames;
    CheckDirection(opponent, attack == VariationSmash ? Turn::WhenFree : Turn::Forced);
    bounceOffWall(attack, hitIndex, victim.x);

    HitResponse hit{.hit = true, .point = strike.point};
    hit.isGrappleMove = isGrappleOf(state.ID, attack);
    hit.isBlocked = victim.DEFENSE && character_rules::IsBlocked(attack, victim.AIR, victim.CROUCHED);
    hit.isCritical = isHeavy && !hit.isGrappleMove;
    hit.isHeadHit = strike.headHit && !hit.isBlocked && !hit.isGrappleMove;
    // Both must be attacking, and the attacker's last attack time must be the larger one.
    hit.isCounter = victim.ATTACK && memory.GetLastAttackTime() > opponent.memory.GetLastAttackTime();
    hit.isHeavySplash =
        isCombo(attack) ? hitIndex == kLastComboHit : !isSpecial && state.rules().heavy_effect;
    hit.isNeedWhiteFlashEffect = isSpecial;
    hit.specialMoveOwner = isSpecial ? specialTitle(state.ID) : QString();
    hit.activeWeapon = attack == Swing ? state.activeWeapon : 0;
    const double damage = damageOf(attack, hitIndex, hit);
    // Compares this strike alone with the health, without damage queued earlier. At 8 health, 8
    // damage is final and 7.5 is not.
    hit.isFinalHit = victim.HEALTH <= damage;
    hit.isFreezeHit = state.rules().isFreezeHit || (hit.isFinalHit && !isSpecial && !hit.isGrappleMove);

    if (isSpecial && state.ID == u"JOSSA")
        sounds.playSpecialVoice();
    sounds.playHitSoundEffect(attack);
    // A victim in a multiple-hurt animation keeps playing it, but still takes the damage below.
    if (!victim.isMultipleHurt)
        hurt(opponent, victim,
             {.attacker_state = attack,
              .heavy_damage = isHeavy,
              .victim_isBlock = hit.isBlocked,
              .combo_count = hitIndex,
              .isFinalHit = hit.isFinalHit});
    texture.toFront();
    dealDamage(opponent, attack, hit, damage);
    // Stored after dealDamage, because a grapple moves the opponent; earlier, this would record
    // the place it was grabbed from.
    positionBeforeShake_ = state.position();
    opponent.positionBeforeShake_ = opponent.state.position();
    AfterHitCheck(hit.isBlocked, victim.AIR);
    return hit;
}

void player::hurt(player& opponent, const FighterSnapshot& victim, HurtParams params) const {
    params.attacker_name = state.ID;
    params.victim_inAir = victim.AIR;
    params.victim_isDucked = victim.CROUCHED;
    opponent.got_hit(character_rules::get_hurt_animation(params), params.isFinalHit);
}

// Grapple damage is parked on the victim until its ground event, while other damage is queued at
// once. Both memories record the attack either way, but a blocked one leaves the streaks and hit
// counts alone.
void player::dealDamage(player& opponent, Anim attack, const HitResponse& hit, double damage) {
    if (hit.isGrappleMove)
        grab(opponent, damage);
    else
        opponent.state.queue_damage(damage);
    memory.StoreAttack({attack, damage, hit.isBlocked});
    opponent.memory.StoreDamage({attack, damage, hit.isBlocked});
    if (!hit.isBlocked)
        FullDamage(memory, opponent.memory);
    if (!hit.isBlocked && isCombo(attack))
        memory.AddComboCount(Tally::Hit);
}

// Pushes the attacker back when the victim is cornered. Middle strikes of a combo are skipped so
// that it keeps its distance until the last one. With the right wall at 1000, a victim at 960
// gives a recoil of -25 and one at 940 gives none from that wall.
void player::bounceOffWall(Anim attack, int hitIndex, double opponentX) {
    const bool isLastStrike = hitIndex == 0 || (isCombo(attack) && hitIndex == kLastComboHit);
    const bool isAtRightWall = opponentX > state.rightWall - kCorneredWithin;
    const bool isAtLeftWall = opponentX < state.leftWall + kCorneredWithin;
    if (!isLastStrike || standsFirmIn(state.ID, attack) || !(isAtRightWall || isAtLeftWall))
        return;
    state.forceBack = true;
    state.recoilSpeed = isAtRightWall ? -kWallBounce : kWallBounce;
}

double player::damageOf(Anim attack, int hitIndex, const HitResponse& hit) const {
    const Weapon* weapon = weapon_data::getWeaponForChar(state.ID, hit.activeWeapon);
    const double damage = damage_mapping::modifiedDamage(
        weapon ? weapon->swingDamage() : damage_mapping::strikeDamage(attack, state.ID, hitIndex), attack,
        {.isHeadHit = hit.isHeadHit,
         .isCounter = hit.isCounter,
         .isCritical = hit.isCritical,
         .isBlock = hit.isBlocked});
    // The bonus applies to the second player's ordinary attacks only; specials and player one's
    // hits keep their plain value.
    return isPlayerOne_ || attack == SpecialAttack ? damage : damage * bonusMultiplier;
}

// Snaps the victim to a fixed distance so that the two figures line up: from x 400 with ahead at
// 1, it lands at 550, or at 530 for the close grab. It also takes the attacker's ground height,
// which ends any jump offset.
void player::grab(player& opponent, double damage) const {
    const bool isClose = state.lastAnimationState == SpecialAttack && state.ID == u"ORI-B";
    opponent.state.grappleDamage = opponent.tempGrappleDamage_ = damage;
    opponent.state.x = state.x + ahead(state.direction) * (isClose ? kCloseGrabDistance : kGrabDistance);
    opponent.state.y = state.baseY;
}

// The second part of the triple kick follows only a clean hit on a grounded victim, and
// animComplete stays false so the first part can run on. Any other follow-up marks the current
// animation complete at once.
void player::AfterHitCheck(bool isBlocked, bool victimInAir) {
    const std::optional<Anim> next = state.rules().afterHitAnimation;
    const bool isSecondKick = next == VariationTripleKickPart2;
    if (!next || (isSecondKick && (isBlocked || victimInAir)))
        return;
    state.next_anim_overwrite = next;
    state.animComplete = !isSecondKick;
    if (next == VariationBounce)
        GotHitInAir(state, kBounceSpeed);
}

// Here this fighter is the target and the opponent is the thrower. Setting isIgnore marks the item
// itself, so an item that meets a fighter during its special or a tag switch stays harmless to
// later tests as well.
HitResponse player::playerWeaponCollision(Item& item, player& opponent) {
    const FighterSnapshot me = state.get_data_for_AI();
    if (item.moveBack || me.HIT_GROUND)
        return {};
    if (me.ANIM == SpecialAttack || state.prepareForSpecialMove || me.isTagTransition != TagTransition::None)
        item.isIgnore = true;
    if (item.isHitted || item.isIgnore)
        return {};
    const std::optional<double> x = playerSkeleton.weaponCollision(item.bounds(), partsHitBy(item));
    if (!x)
        return {};

    // Special items can be neither critical nor blocked. For the rest, a low item is blocked only
    // by a crouching defender.
    const bool isSpecial = !item.specialMoveOwner.isEmpty();
    HitResponse hit{.hit = true,
                    .point = {*x, item.y()},
                    .isCritical = !isSpecial && drawCritical(),
                    .isBlocked = !isSpecial && me.DEFENSE && (!item.lowHit || me.CROUCHED),
                    .isNeedWhiteFlashEffect = isSpecial && item.fullDamage == true,
                    .specialMoveOwner = item.specialMoveOwner,
                    .weaponIndex = item.indexWeapon,
                    .weaponIndexInArray = item.indexInArray,
                    .isBackWeapon = item.specialMoveOwner == specialTitle("HAILSTRIKE")};
    const double damage =
        damage_mapping::modifiedDamage(baseDamage(item, opponent.state.ID), me.ANIM,
                                       {.isCritical = hit.isCritical, .isBlock = hit.isBlocked}) *
        (isPlayerOne_ && !isSpecial ? opponentBonusMultiplier : 1);
    state.queue_damage(damage);
    hit.isFinalHit = me.HEALTH <= damage;

    // The empty attacker_state tells the rules that an item struck, not an opponent's animation.
    // Stance comes from the snapshot taken before the hit.
    got_hit(character_rules::get_hurt_animation({.attacker_state = std::nullopt,
                                                 .victim_inAir = me.AIR,
                                                 .victim_isDucked = me.CROUCHED,
                                                 .victim_isBlock = hit.isBlocked,
                                                 .isFinalHit = hit.isFinalHit,
                                                 .isSpecialMove = item.specialMoveOwner,
                                                 .isUniqueMove = item.uniqueMove,
                                                 .isFullDamage = item.fullDamage == true}),
            hit.isFinalHit);
    if (!hit.isBlocked) {
        FullDamage(opponent.memory, memory);
        sounds.playHitSoundEffect(std::nullopt);
    }
    // Being struck discards this fighter's own pending events, so a testCollision later in the
    // same frame finds no hit of its own unless one is forced.
    events_.clear();
    return hit;
}

}  // namespace vl::fight
