#pragma once

#include "fight/effects/fight_effect.h"
#include "fight/effects/item.h"
#include "fight/effects/kids.h"
#include "fight/effects/player_bubble_text.h"
#include "fight/fighter/fight_memory.h"
#include "fight/fighter/fighter_body.h"
#include "fight/fighter/fighter_sounds.h"
#include "fight/fighter/fighter_state.h"
#include "fight/fighter/hit_response.h"

namespace vl::fight {

class overlay_player_indicator;

/// One of the two fighters of a match. It joins its `state` to its body, effects and sounds: it carries out
/// the move that the match proposes, reacts to its skeleton's events, and deals and takes hits.
class player : public Owner {
public:
    /// For a fighter that is shown alone, outside a match. It stays in place and its special starts at once.
    struct SimpleAnimation {
        bool isTrue = false;
        /// Told when the special's charge is released.
        std::function<void(const QString& event, const QString& id)> OnEvent;
    };

    struct Options {
        QString id;
        Facing direction = IS_FACING_RIGHT;
        QPointF basePosition;
        double leftWall = 0;
        double rightWall = 0;
        bool isPlayerOne = true;
        int skin = 1;
        Weak<Node> headImage;
        SimpleAnimation simpleAnimation;
    };

    enum class Indicator { None, Shown };
    enum class Turn { WhenFree, Forced };

    /// What the last update asks of the match. Whoever serves a request takes it away.
    struct Requests {
        bool isThrowing = false;
        QString specialThrowingItem;
        int specialMoveThrowingInt = 0;
        bool isTargetingOpponent = false;
        bool cinematic = false;
        bool groundImpact = false;
    };

    /// Makes its display in `layer`. Throws SkeletonError when the fighter's data is unusable.
    player(Group& layer, const Options& options);

    /// Stands it up, unhurt and unarmed, for a new match.
    void Reset(Facing direction, double maxHealth, Indicator indicator);
    void clean();

    /// One frame: steps the body, starts the proposed animation and moves. Without an opponent it stays put.
    void update_2(const FighterInput& input, player* opponent);

    /// Brings the effect layers to where the fighter now is.
    void UpdatePlayerEffect();

    /// The x after one step of walking or drifting that way, 1 being right and -1 left.
    double get_x_value(double way);
    double getForCameraX() const;

    /// Its nominal size, whatever its figure.
    static constexpr double getWidth() { return 60; }
    static constexpr double getHeight() { return 100; }

    void SetDirection(Facing direction, Turn turn = Turn::WhenFree);

    /// Turns both fighters to face each other.
    void CheckDirection(player& opponent, Turn turn = Turn::WhenFree);

    /// Trembles around the place of the last hit, during a hit-stop.
    void Shake();
    void StopShake();

    /// Whether this fighter's attack lands in this frame; if so, the opponent takes it.
    HitResponse testCollision(player& opponent);

    /// Whether an item of the opponent's hits this fighter; if so, this fighter takes it.
    HitResponse playerWeaponCollision(Item& item, player& opponent);

    /// Takes a hit with that reaction, or without one blocks it.
    void got_hit(std::optional<Anim> reaction, bool isFinalHit);

    /// The hit of the item that its attack under way throws at the opponent, a weapon or a unique move's, if
    /// it throws one: the item may strike sooner after it leaves the hand than the camera could follow.
    std::optional<HurtParams> itemToThrow() const;

    /// Takes the weapon at that position of its list in hand; 0 puts it away.
    void UseWeapon(int position);
    ItemLaunchData GetHoldingWeaponData() const;

    void UpdateRage(double delta) { state.rage = std::clamp(state.rage + delta, RAGE.MIN, RAGE.MAX); }
    void StartRageAnimation() { showAura(FightEffects::Aura::Shown); }
    void AddCursorEffect();
    void dropCharge() { charge_ = {}; }

    /// Lets a group fighter show its next member every second.
    void UpdateSkin();
    int GetSkin() const { return skinIndex_; }

    FighterState state;
    Requests requests;
    /// Makes the next hit test land the finisher's special hit, wherever the fighters are.
    bool aForceDamage = false;
    /// On the melee damage that fighter 2 deals, and on the item damage that fighter 1 takes.
    double bonusMultiplier = 1;
    double opponentBonusMultiplier = 1;

    /// The root of its display, at the fight layer's origin, and what lies in it from the bottom up.
    Group& texture;
    Group& backLayer;
    FighterBody playerSkeleton;
    Group& hitEffectLayer;
    Group& frontLayer;

    FightEffects effects;
    FighterSounds sounds;
    playerFightMemory memory;

    /// Moves it in place of the walls, during a tag-team switch.
    Callback switchMotion;

    /// The marker of a tracked channel's fighter; null for another.
    overlay_player_indicator* indicator() const { return indicator_.get(); }

private:
    /// The glow that gathers at a limb while an attack is charged.
    struct Charge {
        enum class Phase { None, Hold, Release };

        Phase phase = Phase::None;
        std::optional<BodyPart> limb;  ///< Without one it sits at the muzzle of a gun.
        int delay = 0;
    };

    // player.cpp
    void noteLaunches();
    void updateCharge();
    void approachSpecial(const player& opponent);
    void showAura(FightEffects::Aura aura);
    void applySkin();
    void wearPartyHat(bool isWorn);

    // reactions.cpp
    void animation_update(Anim next, bool isFinalHit = false);
    void leaveAnimation(const AnimConstraints& left, const AnimConstraints& next);
    void enterAttack(const AnimConstraints& attack);
    void enterSpecial();
    void showSpecialAttachments(bool isShown);
    void anim_completed(Anim completed);
    void on_event(const SkeletonEvent& event);
    std::optional<int> GetEvent(const QString& name) const;

    // hit_tests.cpp
    HitResponse takeGroundImpact(const player& opponent);
    std::optional<FighterBody::Strike> findStrike(Anim attack, player& opponent);
    bool isHitRefused(Anim attack, const player& opponent) const;
    HitResponse landHit(Anim attack, const FighterBody::Strike& strike, player& opponent);
    void bounceOffWall(Anim attack, int hitIndex, double opponentX);
    double damageOf(Anim attack, int hitIndex, const HitResponse& hit) const;
    /// Puts the opponent into its reaction to a hit that `params` describes as far as the attack goes.
    void hurt(player& opponent, const FighterSnapshot& victim, HurtParams params) const;
    /// Takes the health, or grabs, and keeps the score of the hit in both memories.
    void dealDamage(player& opponent, Anim attack, const HitResponse& hit, double damage);
    void grab(player& opponent, double damage) const;
    void AfterHitCheck(bool isBlocked, bool victimInAir);

    const bool isPlayerOne_;
    const std::function<void(const QString& event, const QString& id)> onEvent_;
    int skinIndex_;
    int skinCounter_ = 0;
    player_bubble_text bubbles_;
    ramblers_kids_display_mode kids_;
    Weak<overlay_player_indicator> indicator_;

    /// The skeleton's events since the last hit test, with their numbers.
    std::map<QString, int> events_;
    /// For each attack, the frames until it can land again.
    std::map<Anim, int> damageCounter_;
    /// The damage of the grapple that holds it, until its fall begins.
    double tempGrappleDamage_ = 0;
    QPointF positionBeforeShake_;
    Charge charge_;
    bool hasAura_ = false;
    int lastComboTriggered_ = 0;
    Task runTimer_;
    Task specialWait_;
};

}  // namespace vl::fight
