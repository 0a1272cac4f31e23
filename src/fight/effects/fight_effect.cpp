/*
 * Holds the shared life cycle of the effects: it loads the atlases up front, steps the flying
 * pieces frame by frame and takes effects down. `Reset` clears what must not carry over and lets
 * damage numbers appear again, while `clean` goes further and also runs on destruction.
 */
#include "fight/effects/fight_effect.h"

#include "fight/effects/particles.h"
#include "fight/kit/globals.h"
#include "fight/kit/sheets.h"

namespace vl::fight {

FightEffects::FightEffects(double farthestSeen) : farthestSeen_(farthestSeen) {
    // Decoding an atlas at the first hit would make the match stutter.
    for (const char* atlas :
         {kEffectData, kEffectData2, kEffectData3, kEffectData10, kEffectExplode, kGameplayData2})
        sheet(atlas);
}

FightEffects::~FightEffects() {
    clean();
}

std::function<bool(const Node& piece)> FightEffects::outOfSight() const {
    // The distance is copied, so the test stays valid apart from this object.
    return [farthest = farthestSeen_](const Node& piece) { return isOutOfSight(piece, farthest); };
}

void FightEffects::Update(Place place) {
    bursts_.forEach(&Flying::Update);
    debris_.forEach(&Flying::Update);
    if (NG().isPartyMode || place == Place::Menu)
        confetti_.forEach(&Confetti::Update);
}

void FightEffects::Reset() {
    numbersStopped_ = false;
    splashes_.clear();
    debris_.clear();
    confetti_.clear();
    for (const auto& rows : hitTexts_)
        std::ranges::for_each(rows, &Weak<Node>::clean);
}

void FightEffects::clean() {
    // Must come before `StopFloatText`, since `Reset` lifts the stop on damage numbers.
    Reset();
    StopFloatText();
    bursts_.clear();
    stars_.clear();
    flash_.clean();
    brokenScreen_.clean();
    removeAura();
    RemoveHoldPowerEffect();
    DestroyCursorEffect();
}

}  // namespace vl::fight
