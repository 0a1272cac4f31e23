/*
 * Finds the damage of a landed hit in two stages, then the size of the text that shows it.
 * strikeDamage chooses the base from a fixed table or, for the closing hit of a combo, from a
 * separate value; modifiedDamage applies the circumstances of the hit to that base. No result
 * depends on an earlier call.
 */
#include "fight/rules/damage_mapping.h"

#include <cmath>
#include <map>

namespace vl::fight::damage_mapping {

using enum Anim;

double normalHitDamage(Anim attack, const QString& attackerId) {
    static const std::map<Anim, double> damages{
        {PunchLight, 35},
        {PunchHeavy, 55},
        {PunchAir, 40},
        {PunchHigh, 40},
        {PunchLow, 40},
        {PunchRun, 40},
        {DuckPunch, 35},
        {DuckPunchHeavy, 55},
        {KickLight, 40},
        {KickHeavy, 60},
        {KickAir, 45},
        {KickHigh, 45},
        {KickLow, 45},
        {DuckKick, 40},
        {DuckKickHeavy, 60},
        {Grapple1, 80},
        {Grapple2, 80},
        {ComboPunch, 10},
        {ComboKarate, 10},
        {VariationPixelDrops, 15},
        {VariationBoulderAttack, 45},
        {VariationAirSwim, 45},
        {VariationMadClown, 45},
        {VariationMaverick, 5},
        {VariationGlock17, 8},
        {VariationSmash, 45},
        {VariationSomersault, 40},
        {VariationTackle, 45},
        {VariationTripleKickPart1, 0},
        {VariationTripleKickPart2, 40},
        {VariationPunchGun, 15},
        {VariationSanta, 10},
    };
    // The special move has no row in the table, because its value depends on the attacker; without
    // this test the lookup would give 0.
    if (attack == SpecialAttack)
        return attackerId == "ROOK VALDEN" ? 250 : 200;
    const auto found = damages.find(attack);
    return found == damages.end() ? 0 : found->second;
}

std::optional<double> lastHitComboDamage(Anim attack) {
    if (!isCombo(attack))
        return std::nullopt;
    return attack == ComboPunch ? 30 : 40;
}

double strikeDamage(Anim attack, const QString& attackerId, int hitIndex) {
    const double normal = normalHitDamage(attack, attackerId);
    // Outside a combo the last hit falls back to the table: ComboKarate rises from 10 to 40 here,
    // KickHeavy keeps its 60.
    return hitIndex == kLastComboHit ? lastHitComboDamage(attack).value_or(normal) : normal;
}

double modifiedDamage(double base, Anim attack, const HitModifiers& modifiers) {
    double damage =
        base + (modifiers.isHeadHit ? headHitBonus : 0) + (modifiers.isCounter ? counterBonus : 0);
    // The factor covers the bonuses too, and only this step rounds up: 35 with a head hit is 45,
    // then 67.5 becomes 68.
    if (modifiers.isCritical)
        damage = std::ceil(damage * criticalMultiplier);
    // Grapples and special moves keep bonuses and critical factor, but neither a block nor a run
    // changes them.
    if (isGrapple(attack) || attack == SpecialAttack)
        return damage;
    // A block takes precedence over a run: with both flags set, 40 becomes 40 - 28 = 12.
    if (modifiers.isBlock)
        return damage - damage * blockEffect;
    return modifiers.isRun ? damage + damage * runEffect : damage;
}

double floatTextScale(double damage) {
    // There is one scale more than there are thresholds, for damage below the last. The thresholds
    // must descend: 100 stops at index 1 and gives 2.0, 99 gives 1.5, and 44 passes them all and
    // gives 0.6.
    constexpr std::array kScales{2.5, 2.0, 1.5, 1.0, 0.6};
    size_t category = 0;
    while (category < damageCategoryForFloatText.size() && damage < damageCategoryForFloatText[category])
        ++category;
    return kScales[category];
}

}  // namespace vl::fight::damage_mapping
