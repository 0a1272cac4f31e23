// What `FightEffects` draws on a fighter: the rage aura, the charge particles and the crosshair.

#include "engine/base/loop.h"
#include "fight/effects/fight_effect.h"
#include "fight/kit/globals.h"
#include "fight/kit/pictures.h"
#include "fight/kit/sheets.h"
#include "fight/kit/utils.h"

namespace vl::fight {
namespace {

// A gathering particle is taken for 700 ms. With one sent per frame at 60 frames a second, about
// 42 are in use at once, which fits the pool.
constexpr int MAX_POWER_HOLD_PARTICLE = 50;
constexpr Color kChargeColor{1, 1, 0.44};
constexpr double kAuraY = -150;

/// A glowing dot that gathers into the charging hand or foot. It is free for use while it is hidden.
class ChargeParticle : public Group {
public:
    ChargeParticle() {
        add<Circle>(20, kChargeColor).withAlpha(0.4);
        add<Circle>(13, kChargeColor).withAlpha(0.8);
        setVisible(false);
    }

    // Fades in over 300 ms, stays until 500, is transparent by 600 and reaches the point at 700,
    // where `flyTo` hides it and so frees it.
    void gatherAt(QPointF point) {
        appearAt_ = point + appearOffset();
        setPosition(appearAt_);
        setScale(fightRng().between(5, 10) / 10.0);
        setAlpha(0);
        setVisible(true);
        animate(*this, {.alpha = 1, .time = 300});
        animate(*this, {.alpha = 0, .time = 100, .delay = 500});
        flyTo(point, 0.01, 700);
    }

    // Flies back to where it appeared. The fade is over after 150 ms, before the flight ends at
    // 200.
    void disperse() {
        animate(*this, {.alpha = 0, .time = 50, .delay = 100});
        flyTo(appearAt_, 0.1, 200);
    }

private:
    /// Never right on the point.
    static QPointF appearOffset() {
        // At least one axis ends up 30 or more from the point: (12, 20) becomes (42, 20) or (12,
        // 50) before the signs are drawn.
        QPointF offset{double(fightRng().between(0, 90)), double(fightRng().between(0, 90))};
        if (offset.x() < 30 && offset.y() < 30)
            (fightRng().chance(0.5) ? offset.rx() : offset.ry()) += 30;
        return {offset.x() * randomSign(), offset.y() * randomSign()};
    }

    void flyTo(QPointF point, double scale, double time) {
        // Hiding is what returns the particle to the pool, so animations still running are
        // cancelled first and cannot touch its next use.
        const auto rest = [this] {
            cancelAll();
            setVisible(false);
        };
        animate(*this, {.x = point.x(), .y = point.y(), .scale = scale, .time = time, .onComplete = rest});
    }

    QPointF appearAt_;
};

}  // namespace

class ChargeParticles : public Group {
public:
    ChargeParticles() {
        for (ChargeParticle*& particle : pool_)
            particle = &add<ChargeParticle>();
    }

    void sendOneTo(QPointF point) {
        // With all particles in flight, this one is skipped.
        if (const auto free = std::ranges::find(pool_, false, &Node::isVisible); free != pool_.end())
            (*free)->gatherAt(point);
    }

    void disperse() {
        for (ChargeParticle* particle : pool_) {
            if (particle->isVisible())
                particle->disperse();
        }
    }

private:
    std::array<ChargeParticle*, MAX_POWER_HOLD_PARTICLE> pool_;
};

/// The part of the aura before or behind the fighter.
class RageAura : public Sprite {
public:
    RageAura(const SheetInfo& info, const QString& stem)
        : Sprite(info.getSheet(),
                 {{.name = "auraSequence", .frames = info.series(stem, 1, 12), .timeMs = 700}}) {
        setBlend(Blend::Add);
        setAlpha(0.8);
        setY(kAuraY);
        setVisible(false);
    }

    // A collapse stays visible until its animation ends, then comes back here as Hidden. The other
    // two states take effect at once, and the sequence is paused while nobody sees it.
    void become(FightEffects::Aura aura) {
        if (aura == FightEffects::Aura::Collapsing)
            return collapse();
        setVisible(aura == FightEffects::Aura::Shown);
        isVisible() ? play() : pause();
    }

private:
    // Squashes the aura flat and wide while it sinks by 180, from -150 to 30. Scale and height are
    // put back at the end, so that the same sprite can be shown again.
    void collapse() {
        const auto reset = [this] {
            setScale(1);
            setY(kAuraY);
            setAlpha(1);
            become(FightEffects::Aura::Hidden);
        };
        animate(*this,
                {.y = y() + 180, .xScale = 8, .yScale = 0.1, .alpha = 0, .time = 500, .onComplete = reset});
    }
};

void FightEffects::NewRageEffect(Group& frontLayer, Group& backLayer) {
    // A second call replaces the aura and never leaves two pairs in the layers.
    removeAura();
    auraFront_ = frontLayer.add<RageAura>(sheet(kEffectAuraFront), "aura_front_");
    auraBack_ = backLayer.add<RageAura>(sheet(kEffectAuraBack), "aura_back_");
}

void FightEffects::SetRageVisibility(Aura aura) {
    // Both halves must still exist. Asking for Shown while it is visible is ignored, so the sounds
    // do not start again on repeated calls.
    if (!auraFront_ || !auraBack_ || (aura == Aura::Shown && GetRageVisibility()))
        return;
    if (aura == Aura::Shown)
        NG().audio.loadPlaySFX(LOAD_FIGHT_BTN);
    // Shown plays both sounds, Collapsing this one alone and Hidden none.
    if (aura != Aura::Hidden)
        NG().audio.loadPlaySFX(LOAD_SpecialOn);
    auraFront_->become(aura);
    auraBack_->become(aura);
}

bool FightEffects::GetRageVisibility() const {
    // The front half speaks for both, as `SetRageVisibility` gives them the same state.
    return auraFront_ && auraFront_->isVisible();
}

void FightEffects::removeAura() {
    auraFront_.clean();
    auraBack_.clean();
}

void FightEffects::UpdateHoldPowerEffect(Group& layer, QPointF point) {
    // Called on each frame of a charge, so the flag limits the sound to the first;
    // `ReleaseHoldPowerEffect` arms it again.
    if (!std::exchange(isCharging_, true))
        NG().audio.playSFX(SFX_PowerUp);
    if (!charge_)
        charge_ = layer.add<ChargeParticles>();
    charge_->sendOneTo(point);
}

void FightEffects::ReleaseHoldPowerEffect() {
    isCharging_ = false;
    if (charge_)
        charge_->disperse();
}

void FightEffects::RemoveHoldPowerEffect() {
    charge_.clean();
}

void FightEffects::NewCursorEffect(Group& layer, QPointF position) {
    DestroyCursorEffect();
    // Starts ten times too large and transparent, waits 800 ms and shrinks into place by 1400 ms.
    // Position is not animated, so `UpdateCursorEffect` can move it meanwhile.
    auto& cursor = layer.add<Group>().at(position).scaled(10).withAlpha(0);
    cursor.add<Image>(gamePicture("fx_crosshair1"));
    cursor.animate(cursor, {.scale = 1, .alpha = 1, .time = 600, .delay = 800});
    auto& spinner = cursor.add<Group>();
    // The offset puts the picture's point (109, 111) on the spinner's origin, about which it turns
    // once a second.
    spinner.add<Image>(gamePicture("fx_crosshair2")).at(-109, -111);
    spinner.animate(spinner, {.rotation = 360, .time = 1000, .iterations = Owner::kForever});
    cursor_ = cursor;
}

void FightEffects::UpdateCursorEffect(QPointF position) {
    if (cursor_)
        cursor_->setPosition(position);
}

}  // namespace vl::fight
