/*
 * Turns the animation a fighter enters, or a hit that lands, into at most one sound.
 * playSoundEffect ends the previous dizzy loop, then tries the ready effects, the sound files and
 * the special cases in turn, so the first match wins. The dizzy loop's channel number is the state
 * shared by the pause, resume and stop methods, while delayed sounds wait in the fighter's own
 * timers until clean cancels them.
 */
#include "fight/fighter/fighter_sounds.h"

#include "engine/base/loop.h"
#include "fight/kit/globals.h"
#include "fight/rules/character_data.h"
#include "fight/rules/character_rules.h"

namespace vl::fight {
namespace {

using enum Anim;

constexpr double kSwingWindUpMs = 200;

std::optional<Sfx> effectOf(Anim state) {
    if (isAnyOf(state, {PunchLight, PunchHigh, PunchLow, PunchRun, DuckPunch, PunchAir, VariationSmash}))
        return SFX_PUNCH;
    if (isAnyOf(state, {KickLight, KickHigh, KickLow, DuckKick, KickAir, VariationSomersault, VariationTackle,
                        VariationTripleKickPart1, VariationTripleKickPart2}))
        return SFX_KICK;
    if (isAnyOf(state, {Block, BlockDuck, VariationAirSwim}))
        return SFX_Block;
    if (isAnyOf(state, {DamageAirLand, DamageCombo3}))
        return SFX_Hit_Ground;
    return std::nullopt;
}

const char* soundFileOf(Anim state) {
    if (isAnyOf(state, {PunchHeavy, KickHeavy, DuckPunchHeavy, DuckKickHeavy}))
        return LOAD_POWER_SWOOSH;
    if (isAnyOf(state, {JumpStartFlip, JumpFlipBackwards, Jump}))
        return LOAD_FLIP;
    if (state == VariationMadClown)
        return PSYCHO_LAUGH;
    return state == VariationBoulderAttack ? BOULDER_ATTACK : nullptr;
}

// Being thrown is left out along with two particular hurt animations, so these stay silent even
// though their rules say isHurt.
bool mayGrunt(Anim state) {
    return character_rules::get_constraints(state).isHurt && !isThrown(state) && state != DamageOrib &&
           state != DamageLarch;
}

}  // namespace

// The old loop must stop first: entering Dizzy twice would otherwise overwrite the only record of
// the first channel. The random draw comes last in its condition, so fightRng advances only for
// animations that may grunt.
void FighterSounds::playSoundEffect(Anim state) {
    stopLoop();
    NRV_Audio& audio = NG().audio;
    if (const std::optional<Sfx> effect = effectOf(state))
        audio.playSFX(*effect);
    else if (const char* file = soundFileOf(state))
        audio.loadPlaySFX(file);
    else if (state == Swing)
        timers_.after(kSwingWindUpMs, [] { NG().audio.playSFX(SFX_Swing_Weapon); });
    else if (state == Dizzy)
        dizzyChannel_ = audio.playSFX_Repeating(SFX_Dizzy);
    else if (state == SpecialAttack && id_ != u"JOSSA")
        playSpecialVoice();
    else if (mayGrunt(state) && fightRng().chance(0.5))
        audio.playSFX(SFX_Get_Hit_Random(character_data::IS_SHE(id_)));
}

void FighterSounds::playHitSoundEffect(std::optional<Anim> attack) const {
    if (attack == SpecialAttack && id_ == u"PIP LOWRY")
        NG().audio.loadPlaySFX(LOAD_PipLowry_Puff);
    else
        NG().audio.playSFX(SFX_Get_Body_Hit_Random());
}

void FighterSounds::playSpecialVoice() const {
    if (const std::optional<QString> voice = character_data::GetSpecialMoveSound(id_))
        NG().audio.loadPlaySFX(*voice);
}

void FighterSounds::pauseLoopingSFX() const {
    if (dizzyChannel_)
        NG().audio.pauseChannel(*dizzyChannel_);
}

void FighterSounds::resumeLoopingSFX() const {
    if (dizzyChannel_)
        NG().audio.resumeChannel(*dizzyChannel_);
}

// The channel is forgotten as it is stopped, so a second call, or a later pause or resume, does
// nothing.
void FighterSounds::stopLoop() {
    if (const std::optional<int> channel = std::exchange(dizzyChannel_, std::nullopt))
        NG().audio.stopChannel(*channel);
}

// Cancelling the timers keeps a swing sound still in its 200 ms wind-up from playing afterwards.
void FighterSounds::clean() {
    timers_.cancelAll();
    stopLoop();
}

}  // namespace vl::fight
