#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

#include "fight/rules/anim.h"
#include "fight/rules/body_list.h"

namespace vl::fight {

/// Where and when one hit of an attack shows its spark, for an attacker facing right.
struct HitProperty {
    double x = 0;
    double y = 0;
    double delay = 0;  ///< Milliseconds.
    double rotation = 0;
    std::optional<double> yScale;
};

/// The attacker's parts that its hit test leaves out. A head strikes only where a row says so.
struct SkipBodyPart {
    bool HEAD = true;
    bool LEFT_HAND = false;
    bool RIGHT_HAND = false;
    bool LEFT_FOOT = false;
    bool RIGHT_FOOT = false;

    /// The torso never strikes, so it always counts as skipped.
    bool contains(BodyPart part) const;
};

/// What kind of animation one is, what follows it, and how its hits look and land.
struct AnimConstraints {
    Anim anim = Anim::Idle;
    bool isLoop = false;
    std::optional<Anim> nextAnim;

    bool isAttack = false;
    bool isDefense = false;
    bool isHoldPower = false;
    bool isCrouched = false;
    bool isAir = false;
    bool isHurt = false;
    bool isHitGround = false;     ///< Knocked down: the fighter cannot move and is not hit.
    bool isMultipleHurt = false;  ///< Although down it can be hit, and keeps this animation.
    double isHurtRecoil = 0;      ///< Push-back speed on entering the reaction.
    double yRecoil = 0;           ///< Upward speed on entering it, when there is no push-back.

    std::vector<HitProperty> hitAnimationProperty;  ///< One entry per hit, in order.
    bool heavy_effect = false;
    bool isFreezeHit = false;
    SkipBodyPart skipBodyPart;
    /// Up to this distance between the fighters, the hit test takes the overlap on that axis for granted.
    std::optional<double> collisionBasedOnDistance;
    std::optional<double> collisionBasedOnDistanceY;
    std::optional<Anim> afterHitAnimation;
    std::optional<int> totalAttackInAnimation;

    bool ignoreAnimationPosition_X_Update = false;
    bool animationPosition_Y_Update = false;
    bool isSkipSkin = false;
};

/// A landed hit, as far as the victim's reaction depends on it.
struct HurtParams {
    /// The attacker's animation; empty for a hit by a thrown item.
    std::optional<Anim> attacker_state = Anim::KickLight;
    QString attacker_name;
    bool heavy_damage = false;
    bool victim_inAir = false;
    bool victim_isDucked = false;
    bool victim_isBlock = false;
    std::optional<int> combo_count;  ///< Which hit of a combo this is, from 1.
    bool isFinalHit = false;
    QString isSpecialMove;             ///< The special-move title that a thrown item carries.
    std::optional<Anim> isUniqueMove;  ///< The unique move that launched a thrown item.
    bool isFullDamage = false;
};

namespace character_rules {

const std::map<Anim, AnimConstraints>& getAnims();
const AnimConstraints& get_constraints(Anim anim);

/// Throws std::invalid_argument, naming it, when no animation has that name.
const AnimConstraints& get_constraints(const QString& name);

/// Whether a guarding victim stops the attack.
bool IsBlocked(Anim attacker_state, bool victim_inAir, bool victim_isDucked);

/// The reaction that a hit puts its victim into; nothing when the attack was blocked.
std::optional<Anim> get_hurt_animation(const HurtParams& params);

}  // namespace character_rules
}  // namespace vl::fight
