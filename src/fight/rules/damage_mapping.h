#pragma once

#include <QString>

#include <array>
#include <optional>

#include "fight/rules/anim.h"

namespace vl::fight {

/// What raises or lowers the damage of one landed hit.
struct HitModifiers {
    bool isHeadHit = false;
    bool isCounter = false;
    bool isCritical = false;
    bool isBlock = false;
    bool isRun = false;  ///< The victim is running.
};

/// The damage that the fighters compute to judge final hits. The health bars follow the script instead.
namespace damage_mapping {

inline constexpr double blockEffect = 0.7;
inline constexpr double runEffect = 0.2;
inline constexpr double criticalMultiplier = 1.5;
inline constexpr double headHitBonus = 10;
inline constexpr double counterBonus = 10;
inline constexpr double minimumSpecialMoveDamage = 0;
inline constexpr std::array<double, 4> damageCategoryForFloatText{200, 100, 70, 45};

/// The base damage of an attack, 0 for an animation without one. Only a special move depends on the attacker.
double normalHitDamage(Anim attack, const QString& attackerId = {});

/// The damage of a combo's third hit; nothing for any other animation.
std::optional<double> lastHitComboDamage(Anim attack);

/// The base damage of hit number `hitIndex` of an unarmed attack.
double strikeDamage(Anim attack, const QString& attackerId, int hitIndex);

/// `base` with the bonuses added, then the critical factor, then the block or the run.
double modifiedDamage(double base, Anim attack, const HitModifiers& modifiers);

/// How large the floating number that shows this damage is drawn.
double floatTextScale(double damage);

}  // namespace damage_mapping
}  // namespace vl::fight
