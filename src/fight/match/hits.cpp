// What a match makes of a landed hit: the next round of the script, and the show that goes with it.

#include "engine/base/log.h"
#include "engine/base/loop.h"
#include "engine/display/stage.h"
#include "fight/kit/globals.h"
#include "fight/match/match.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

constexpr double kNumberAboveFeet = 280;
constexpr int kAmazingRun = 7;
constexpr int kPsychoRun = 14;
constexpr int kComboEvery = 3;
constexpr int kEndlessShake = 100000;

// Turns an x measured from the middle of the content into one measured from its left edge: 0
// becomes half the content's width.
double contentX(double x) {
    return x + kContentSize.width() / 2;
}

}  // namespace

// Side 1's hit is carried out before side 2 is tested, so side 2 meets what that hit has changed.
// A ground impact is charged to the tested side itself, any other hit to its opponent.
void Match::testStrikes() {
    std::array<HitResponse, 2> responses;
    for (const int side : {1, 2}) {
        const HitResponse& response = responses[side - 1] = fighter(side).testCollision(opponentOf(side));
        if (response.hitGround)
            handle_collision_with_ground(response, side);
        else if (response.hit)
            handle_collision(response, otherSide(side));
    }
    const auto& [first, second] = responses;
    wantsFreeze_ = first.isFreezeHit || second.isFreezeHit;
    if (first.isFinalHit || second.isFinalHit)
        effects_.StopFloatText();

    using enum HitResponse::Shake;
    // Start wins when the two sides disagree. Stop sets the counter one short of the duration
    // rather than clearing the shake outright.
    if (first.shakeScreen == Start || second.shakeScreen == Start)
        effects_.StartShakeEffect(kEndlessShake, 2, 5);
    else if (first.shakeScreen == Stop || second.shakeScreen == Stop)
        effects_.screenShake.counter = effects_.screenShake.duration - 1;
}

void Match::testItems(int victim) {
    const throwing_weapon& items = launcher(otherSide(victim));
    // Weapon indexes begin at 1. The count is read again on each pass, because a hit reaches back
    // into the launcher through HitTarget.
    for (int index = 1; index <= items.GetTotalWeaponInScreen(); ++index) {
        Item* item = items.GetWeapon(index);
        const HitResponse response =
            item ? fighter(victim).playerWeaponCollision(*item, opponentOf(victim)) : HitResponse();
        if (response.hit)
            handle_collision(response, victim);
        if (response.isFinalHit)
            effects_.StopFloatText();
    }
}

void Match::handle_collision(const HitResponse& hit, int victim) {
    // The round is consumed before the damage is applied. Presence is what counts, so statistic 0
    // is reported too, and when no round comes back the hit still plays out. The callback may
    // close the show, hence the second check below.
    if (const std::optional<int> statistic = playback_.consumeRound(); statistic && !hasEnded())
        call(options_.makefightmove, *statistic, false);
    if (hasEnded())
        return;

    const int attacker = otherSide(victim);
    announce(hit, attacker);
    if (const double damage = ApplyDamage(victim); damage > 0)
        effects_.NewFloatDamageText(arena_.playerLayer(),
                                    fighter(victim).state.position() - QPointF(0, kNumberAboveFeet), damage);
    if (!hit.isGrappleMove)
        showSplash(hit, attacker);

    // The knockout takes its share picture only if a hit has been recorded here, and centres the
    // square on this x as far as the screen allows.
    lastHitX_ = contentX(hit.point.x());
    if (hit.specialMoveOwner.isEmpty())
        UpdatePlayerRage(attacker, 0);
    if (hit.weaponIndexInArray)
        corner(attacker).launcher.HitTarget(*hit.weaponIndexInArray);
}

// Unlike handle_collision, this asks for no round and shows neither splash nor hit text. The
// body's own position serves as the place of the hit.
void Match::handle_collision_with_ground(const HitResponse& impact, int victim) {
    const FighterState& thrown = fighter(victim).state;
    NG().audio.playSFX(SFX_Hit_Ground);
    NG().audio.playSFX(SFX_Get_Hit_Random(character_data::IS_SHE(thrown.ID)));
    const double damage = ApplyDamage(victim);
    if (impact.specialMoveOwner.isEmpty())
        UpdatePlayerRage(otherSide(victim), 0);
    lastHitX_ = contentX(thrown.x);
    effects_.NewFloatDamageText(arena_.playerLayer(), thrown.position(), damage);
}

void Match::announce(const HitResponse& hit, int attacker) {
    const player& fighter = this->fighter(attacker);
    const int run = fighter.memory.GetAttackInRow();
    const int combo = fighter.memory.GetCombo();
    const Anim attack = fighter.state.lastAnimationState;
    // Building the table sets hasFirstHit_, so firsthit applies just once. Runs match exactly, at
    // 7 and 14, while combos match multiples of 3; combo 0 needs its own test because 0 % 3 is
    // also 0. One hit can show several texts: a head hit at combo 6 shows headhit and combo, and
    // only combo gets the number.
    const std::pair<HitText, bool> texts[] = {
        {HitText::firsthit, !std::exchange(hasFirstHit_, true)},
        {HitText::amazing, run == kAmazingRun},
        {HitText::psycho, run == kPsychoRun},
        {HitText::critical, hit.isCritical},
        {HitText::counter, hit.isCounter},
        {HitText::headhit, hit.isHeadHit},
        {HitText::combo, combo > 0 && combo % kComboEvery == 0},
        {HitText::powerkick, attack == Anim::KickHeavy},
        {HitText::powerpunch, attack == Anim::PunchHeavy},
    };
    for (const auto& [text, applies] : texts) {
        if (applies)
            effects_.ShowTextEffect(ui_, attacker, text,
                                    text == HitText::combo ? std::optional(combo) : std::nullopt);
    }
    if (hit.isHeadHit)
        effects_.ShowParticleEffect(arena_.playerLayer(), {.point = hit.point,
                                                           .particleCount = fightRng().between(5, 8),
                                                           .direction = fighter.state.direction});
}

void Match::showSplash(const HitResponse& hit, int attacker) {
    const FighterState& state = fighter(attacker).state;
    // Must follow ApplyDamage, since isLastHit reads the health that the hit has left. For a
    // special move the attacker's ID is passed on, not the owner named in the hit.
    effects_.ShowSplashEffect(arena_.playerLayer(),
                              {.point = hit.point,
                               .direction = state.direction,
                               .swingWeapon = weapon_data::getWeaponForChar(state.ID, hit.activeWeapon),
                               .thrownWeapon = weapon_data::getWeaponForChar(state.ID, hit.weaponIndex),
                               .specialOwner = hit.specialMoveOwner.isEmpty() ? QString() : state.ID,
                               .isBlocked = hit.isBlocked,
                               .isHeavy = hit.isHeavySplash,
                               .isWhiteSplash = hit.isNeedWhiteFlashEffect,
                               .isLastHit = playback_.health(otherSide(attacker)) <= 0});
    if (hit.isBlocked)
        return;
    const bool isBright = hit.isCritical || hit.isNeedWhiteFlashEffect;
    effects_.ShowWhiteFlash(flashLayer_, isBright ? Flash{.durationOff = 250}
                                                  : Flash{.durationOff = 250, .alpha = 0.2, .color = kRed});
}

// The playback decides the amount and who loses it, and this copies the outcome to the fighters
// and the HUD. Both healths are refreshed, but a bar only for the named victim: with victim 2,
// side 1 fails the test and side 2 passes. With no victim named, value_or(side) equals side on
// both passes, so both bars are set.
double Match::ApplyDamage(int struck) {
    using Hud = overlay_game_info;
    const ScriptPlayback::Damage damage = playback_.ApplyDamage(struck);
    if (playback_.KOGAME())
        logLine((struck == 2 ? options_.name1 : options_.name2) + " DID HIT");
    for (const int side : {1, 2}) {
        fighter(side).state.health = playback_.health(side);
        if (damage.victim.value_or(side) == side)
            hud_.SetHealthBar(side, playback_.health(side), Hud::Change::Animated,
                              damage.amount > 0 ? Hud::Number::Shown : Hud::Number::Hidden);
    }
    if (damage.finisher)
        fighter(*damage.finisher).state.isOpponentHealthFinish = true;
    return damage.amount;
}

}  // namespace vl::fight
