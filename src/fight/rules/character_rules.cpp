/*
 * Decides how a victim reacts to a landed hit and whether a guard stops an attack.
 * get_hurt_animation() first reduces a hit, whether by a fighter or by a thrown item, to a Blow,
 * then reactionTo() chooses the animation from the blow and the victim's stance, and a final hit
 * may turn that into a KO. IsBlocked() is a separate question: its answer is not consulted here,
 * as the reaction reads victim_isBlock from the parameters.
 */
#include "fight/rules/character_rules.h"

#include <stdexcept>

namespace vl::fight {
namespace {

using enum Anim;

/// The blow that a victim reacts to, and which hit of it.
struct Blow {
    Anim anim;
    // Read only for ComboPunch and ComboKarate; 0 when no hit number was given.
    int hitIndex = 0;
};

// Items borrow the reaction of an ordinary blow. The unique move is tested first, so it wins when
// a special title is set too. A special item at full damage counts as the last combo hit and so
// leads to DamageCombo2.
Blow blowOfItem(const HurtParams& params) {
    if (params.isUniqueMove)
        return {params.isUniqueMove == VariationPunchGun ? PunchLight : KickLight};
    if (!params.isSpecialMove.isEmpty())
        return {ComboPunch, params.isFullDamage ? kLastComboHit : 1};
    return {PunchLight};
}

Anim reactionToSpecial(const QString& attacker) {
    static const std::map<QString, Anim> reactions{
        {"ORI-B", DamageOrib},
        {"GIDEON LARCH", DamageLarch},
        {"JOSSA", DamageJossa},
        {"ROOK VALDEN", DamageHGutKick},
    };
    const auto found = reactions.find(attacker);
    return found == reactions.end() ? DamageCombo2 : found->second;
}

Anim reactionTo(Blow blow, const HurtParams& params) {
    const auto byWeight = [&](Anim light, Anim heavy) { return params.heavy_damage ? heavy : light; };
    // Cases that bypass this, such as grapples, specials and the last combo hit, keep their own
    // reaction even in the air.
    const auto unlessInAir = [&](Anim anim) { return params.victim_inAir ? DamageAirFall : anim; };
    switch (blow.anim) {
    case KickLight:
    case KickHeavy:
    case KickAir: return unlessInAir(byWeight(DamageLGutKick, DamageHGutKick));
    case PunchLight:
    case PunchHeavy:
    case PunchHigh:
    case PunchRun:
    case KickHigh:
    case PunchAir:
    case Swing:
    case VariationBoulderAttack:
    case VariationMadClown:
    case VariationSmash:
    case VariationSomersault:
    case VariationAirSwim: return unlessInAir(byWeight(DamageLFace, DamageHFace));
    case DuckKick:
    case KickLow:
    case DuckKickHeavy:
    case VariationTackle: {
        const Anim swept = byWeight(DuckDamageLForwards, DuckDamageHForwards);
        // A ducking victim is tested first, so the air fall applies only when it is not ducked.
        return params.victim_isDucked ? swept : unlessInAir(swept);
    }
    case DuckPunch:
    case PunchLow:
    case DuckPunchHeavy:
        return params.victim_isDucked ? byWeight(DuckDamageLBackwards, DuckDamageHBackwards)
                                      : unlessInAir(byWeight(DamageLGut, DamageHGut));
    case Grapple1: return DamageGrapple1;
    case Grapple2: return DamageGrapple2;
    case VariationMaverick:
    case VariationGlock17: return unlessInAir(DamageCombo1);
    case ComboPunch:
    case ComboKarate: return blow.hitIndex < kLastComboHit ? unlessInAir(DamageCombo1) : DamageCombo2;
    case VariationTripleKickPart1: return unlessInAir(DamageHailstrikeVariationTripleKick);
    case SpecialAttack: return reactionToSpecial(params.attacker_name);
    // Reached by animations without a case, such as VariationPunchGun, whose thrown item is
    // handled by blowOfItem() instead.
    default: return Idle;
    }
}

}  // namespace

bool SkipBodyPart::contains(BodyPart part) const {
    switch (part) {
    case BodyPart::Head: return HEAD;
    case BodyPart::LeftHand: return LEFT_HAND;
    case BodyPart::RightHand: return RIGHT_HAND;
    case BodyPart::LeftFoot: return LEFT_FOOT;
    case BodyPart::RightFoot: return RIGHT_FOOT;
    case BodyPart::Body: break;
    }
    return true;
}

namespace character_rules {

// Uses at(), so an animation missing from the table throws std::out_of_range.
const AnimConstraints& get_constraints(Anim anim) {
    return getAnims().at(anim);
}

const AnimConstraints& get_constraints(const QString& name) {
    const std::optional<Anim> anim = animNamed(name);
    if (!anim)
        throw std::invalid_argument("No animation is named \"" + name.toStdString() + '"');
    return get_constraints(*anim);
}

// The groups are attacks that any guard stops, those only a ducked guard stops, and those only a
// standing guard stops. The rest, grapples and SpecialAttack among them, go through a guard.
bool IsBlocked(Anim attacker_state, bool /*victim_inAir*/, bool victim_isDucked) {
    switch (attacker_state) {
    case KickLight:
    case KickHeavy:
    case PunchLight:
    case PunchHeavy:
    case ComboPunch:
    case ComboKarate:
    case Swing:
    case VariationBoulderAttack:
    case VariationMadClown:
    case VariationMaverick:
    case VariationSomersault:
    case VariationTripleKickPart1:
    case VariationGlock17:
    case VariationAirSwim: return true;
    case DuckKick:
    case DuckPunch:
    case DuckKickHeavy:
    case DuckPunchHeavy:
    case PunchLow:
    case KickLow:
    case VariationTackle: return victim_isDucked;
    case PunchAir:
    case KickAir:
    case PunchHigh:
    case PunchRun:
    case KickHigh:
    case VariationSmash: return !victim_isDucked;
    default: return false;
    }
}

std::optional<Anim> get_hurt_animation(const HurtParams& params) {
    // A guard does not suppress the final hit, which still needs a reaction to end on.
    if (params.victim_isBlock && !params.isFinalHit)
        return std::nullopt;

    // attacker_state defaults to KickLight, so a caller reporting an item hit must clear it, or
    // the item fields are ignored.
    Blow blow = params.attacker_state ? Blow{*params.attacker_state} : blowOfItem(params);
    blow.hitIndex = params.combo_count.value_or(blow.hitIndex);
    const Anim reaction = reactionTo(blow, params);

    const bool isSpecialItem = !params.attacker_state && !params.isSpecialMove.isEmpty();
    // A reaction that already knocks the victim down is kept instead of KO, and so is any reaction
    // to a special item.
    if (params.isFinalHit && !isSpecialItem && !get_constraints(reaction).isHitGround)
        return KO;
    return reaction;
}

}  // namespace character_rules
}  // namespace vl::fight
