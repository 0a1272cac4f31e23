#pragma once

#include <functional>
#include <limits>
#include <map>

#include "engine/display/group.h"
#include "fight/kit/constants.h"
#include "fight/kit/node_list.h"
#include "fight/rules/character_rules.h"

namespace vl::fight {

class ChargeParticles;
class Confetti;
class Flying;
class RageAura;
struct Weapon;

/// A landed hit, as far as its splash depends on it.
struct Splash {
    QPointF point;
    Facing direction = IS_FACING_RIGHT;  ///< The attacker's.
    const Weapon* swingWeapon = nullptr;
    const Weapon* thrownWeapon = nullptr;
    QString specialOwner;  ///< The attacker's id when the hit is its special move.
    bool isBlocked = false;
    bool isHeavy = false;
    bool isWhiteSplash = false;
    bool isLastHit = false;
};

struct ParticleBurst {
    enum class Type { spit, objectBreak };

    Type type = Type::spit;
    QPointF point;
    std::optional<int> particleCount;  ///< 10 to 15 without it.
    Facing direction = IS_FACING_RIGHT;
};

struct Flash {
    double durationOn = 50;
    double durationOff = 100;
    double alpha = 1;
    Color color = kWhite;
    std::optional<QPointF> centre;  ///< The screen's without it.
};

inline constexpr Color kRed{1, 0, 0};

/// How far above its given y a dust cloud has its foot.
inline constexpr double kDustLift = 153;

/// The match applies the shake and counts its frames.
struct ScreenShake {
    int counter = -1;  ///< The frame within the shake; 0 or less for no shake.
    int duration = -1;
    int min = 0;
    int max = 0;
};

enum class HitText { firsthit, amazing, psycho, critical, counter, headhit, combo, powerkick, powerpunch };

/// The short-lived visual feedback of a match, drawn into the caller's layers. The match has one of these for
/// the hits and the screen, and each fighter one for its own body. Transitions and sprites run on the clock;
/// only `Update` stands still in a hit-stop.
class FightEffects {
public:
    enum class Place { Match, Menu };
    enum class Cheer { Sometimes, Always };
    enum class Aura { Shown, Hidden, Collapsing };

    /// Pieces flung into a layer whose origin is the middle of a match's view are removed once they lie
    /// wholly farther to either side than `farthestSeen`, or below the screen; without a view, only below the
    /// screen.
    explicit FightEffects(double farthestSeen = std::numeric_limits<double>::infinity());
    ~FightEffects();
    FightEffects(const FightEffects&) = delete;
    FightEffects& operator=(const FightEffects&) = delete;

    /// Moves the particles, the debris and, in party mode or a menu, the confetti by one frame.
    void Update(Place place = Place::Match);

    /// Removes the splashes, hit texts and confetti, and allows damage numbers again.
    void Reset();

    /// Removes all but the dust, sparks and puffs, which end by themselves. `Reset` starts afresh.
    void clean();

    // At a hit point.
    void ShowSplashEffect(Group& layer, const Splash& splash);
    void ShowDustEffect(Group& layer, double x, std::optional<double> y = std::nullopt);
    void NewPuff(Group& layer, QPointF point);
    void ShowParticleEffect(Group& layer, const ParticleBurst& burst);
    void CreateConfettiHitEffect(Group& layer, QPointF point, Cheer cheer = Cheer::Sometimes);

    /// Throws `count` small copies of the picture ahead; 15 to 25 without a count.
    void ShowBreakingObject(Group& layer, QPointF point, const QString& image, Facing direction,
                            std::optional<int> count = std::nullopt);

    /// The spark of hit `hitNumber` (from 1) of the attack, once until the attack is stopped.
    void ShowHitEffect(Group& layer, QPointF point, Facing direction, Anim attack, int hitNumber);
    void StopHitEffect(Anim attack);

    // Over the screen.
    void StartShakeEffect(int duration, int min, int max) { screenShake = {1, duration, min, max}; }
    void ShowWhiteFlash(Group& layer, const Flash& flash);

    /// Slides the text in from the edge of `side` (1 or 2). Only "combo" shows the number.
    void ShowTextEffect(Group& layer, int side, HitText text, std::optional<int> number = std::nullopt);
    /// Those on show at the edge of `side`.
    std::vector<Node*> hitTexts(int side) const;
    void NewFloatDamageText(Group& layer, QPointF point, double damage);

    /// Removes the damage numbers, and shows none until `Reset`.
    void StopFloatText();

    /// A pulsing star on top of everything that the app shows.
    void SpecialMoveScreenEffect();
    void CreateBrokenScreenEffect(Group& layer);

    // On a fighter.
    void NewRageEffect(Group& frontLayer, Group& backLayer);
    void SetRageVisibility(Aura aura);
    bool GetRageVisibility() const;

    /// One frame of a charge: another particle sets off for the point.
    void UpdateHoldPowerEffect(Group& layer, QPointF point);
    void ReleaseHoldPowerEffect();
    void RemoveHoldPowerEffect();

    void NewCursorEffect(Group& layer, QPointF position);
    void UpdateCursorEffect(QPointF position);
    void DestroyCursorEffect() { cursor_.clean(); }

    ScreenShake screenShake;

private:
    static constexpr int kTextRows = 6;

    void removeAura();
    std::function<bool(const Node& piece)> outOfSight() const;

    const double farthestSeen_;
    NodeList<> splashes_;
    NodeList<Flying> debris_;
    NodeList<Flying> bursts_;
    NodeList<Confetti> confetti_;
    std::map<Anim, std::map<int, Weak<Node>>> sparks_;

    Weak<Node> flash_;
    std::array<std::array<Weak<Node>, kTextRows>, 2> hitTexts_;
    NodeList<> damageNumbers_;
    bool numbersStopped_ = false;
    NodeList<> stars_;
    Weak<Node> brokenScreen_;

    Weak<RageAura> auraFront_;
    Weak<RageAura> auraBack_;
    Weak<ChargeParticles> charge_;
    bool isCharging_ = false;
    Weak<Node> cursor_;
};

}  // namespace vl::fight
