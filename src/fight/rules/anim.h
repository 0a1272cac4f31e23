/*
 * Names the animations of a fighter, offers their skeleton names in both directions and sorts them
 * into small groups. The rules, the names and the group tests share the enum as their key. The
 * tests are plain comparisons that hold no state, so a new animation joins a group only when its
 * test is extended.
 */
#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <span>

namespace vl::fight {

/// The animations that every fighter's skeleton has.
enum class Anim {
    // Standing, moving and the end of a match.
    Idle,
    Run,
    WalkBackwards,
    Duck,
    Block,
    BlockDuck,
    // Each jump start leads into the airborne loop of its own kind, as JumpStartFlip does into
    // JumpFlip.
    JumpStart,
    JumpStartFlip,
    JumpStartFlipBackwards,
    Jump,
    JumpFlip,
    JumpFlipBackwards,
    JumpEnd,
    Dizzy,
    StandupBack,
    StandupFront,
    LyingBack,
    LyingFront,
    Win,
    WinIdle,
    Lose,
    LoseIdle,

    // Attacks and their charges.
    PunchLight,
    PunchHeavy,
    PunchHigh,
    PunchLow,
    PunchRun,
    PunchAir,
    // A charge, held as a loop. The blow itself is a separate animation.
    PunchPower,
    KickLight,
    KickHeavy,
    KickHigh,
    KickLow,
    KickAir,
    KickPower,
    DuckPunch,
    DuckPunchHeavy,
    DuckPunchPower,
    DuckKick,
    DuckKickHeavy,
    DuckKickPower,
    ComboPunch,
    ComboKarate,
    Grapple1,
    Grapple2,
    Swing,
    Throw,
    SpecialAttack,

    // Unique moves and their follow-ups.
    VariationPixelDrops,
    VariationBoulderAttack,
    VariationMadClown,
    VariationMaverick,
    VariationSmash,
    VariationSomersault,
    VariationTackle,
    VariationTripleKickPart1,
    // Follows when the first part hits.
    VariationTripleKickPart2,
    VariationGlock17,
    VariationPunchGun,
    VariationAirSwim,
    VariationSanta,
    VariationBounce,

    // Reactions.
    DamageLFace,
    DamageLGut,
    DamageLGutKick,
    DamageHFace,
    DamageHGut,
    DamageHGutKick,
    DamageHForwards,
    DuckDamageLForwards,
    DuckDamageLBackwards,
    DuckDamageHForwards,
    DuckDamageHBackwards,
    // Loops during the fall, while DamageAirLand leads on to standing up.
    DamageAirFall,
    DamageAirLand,
    DamageCombo1,
    DamageCombo2,
    DamageCombo3,
    DamageGrapple1,
    DamageGrapple2,
    DamageOrib,
    DamageLarch,
    DamageJossa,
    DamageHailstrikeVariationTripleKick,
    KO,
};

// In the order of the enum. The span stays valid for the whole run.
std::span<const Anim> allAnims();

/// The animation's name in the skeleton data, such as "Punch-Light".
const QString& animName(Anim anim);
// Empty when no animation has exactly that name.
std::optional<Anim> animNamed(const QString& name);

/// The hits of a combo are numbered from 1.
inline constexpr int kLastComboHit = 3;

inline bool isCombo(Anim anim) {
    return anim == Anim::ComboPunch || anim == Anim::ComboKarate;
}

// The attacker's side of a grapple. isThrown tests the victim's.
inline bool isGrapple(Anim anim) {
    return anim == Anim::Grapple1 || anim == Anim::Grapple2;
}

/// The reactions to a grapple.
inline bool isThrown(Anim anim) {
    return anim == Anim::DamageGrapple1 || anim == Anim::DamageGrapple2;
}

inline bool isJumpStart(Anim anim) {
    return anim == Anim::JumpStart || anim == Anim::JumpStartFlip || anim == Anim::JumpStartFlipBackwards;
}

// VariationPunchGun does not count, and its rule has neither the three hits nor the long reach of
// these two.
inline bool isGunfire(Anim anim) {
    return anim == Anim::VariationMaverick || anim == Anim::VariationGlock17;
}

// An empty list gives false.
inline bool isAnyOf(Anim anim, std::initializer_list<Anim> anims) {
    return std::ranges::find(anims, anim) != anims.end();
}

inline bool isStandup(Anim anim) {
    return anim == Anim::StandupBack || anim == Anim::StandupFront;
}

}  // namespace vl::fight
