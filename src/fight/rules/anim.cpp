/*
 * Ties each animation to its name in the skeleton data, in both directions. One table, built at
 * first use, serves all three public functions: the list of animations comes from its keys, a name
 * from a direct lookup, and an animation from a search through its values. Nothing changes the
 * table afterwards, so references and spans into this data stay valid.
 */
#include "fight/rules/anim.h"

#include <map>
#include <vector>

namespace vl::fight {
namespace {

// Kept inside a function so that the table exists as soon as anyone asks, even while other static
// objects are still being set up.
const std::map<Anim, QString>& names() {
    using enum Anim;
    // Each enumerator needs an entry here: without one it is missing from allAnims, and animName
    // throws for it. The names must also differ from one another, or animNamed could return only
    // the first. Their spelling is not uniform, as "Variation-tackle" shows, so they cannot be
    // derived from the enumerators.
    static const std::map<Anim, QString> table{
        {Idle, "Idle"},
        {Run, "Run"},
        {WalkBackwards, "Walk-Backwards"},
        {Duck, "Duck"},
        {Block, "Block"},
        {BlockDuck, "Block-Duck"},
        {JumpStart, "Jump-Start"},
        {JumpStartFlip, "Jump-Start-Flip"},
        {JumpStartFlipBackwards, "Jump-Start-Flip-Backwards"},
        {Jump, "Jump"},
        {JumpFlip, "Jump-Flip"},
        {JumpFlipBackwards, "Jump-Flip-Backwards"},
        {JumpEnd, "Jump-End"},
        {Dizzy, "Dizzy"},
        {StandupBack, "Standup-Back"},
        {StandupFront, "Standup-Front"},
        {LyingBack, "Lying-Back"},
        {LyingFront, "Lying-Front"},
        {Win, "Win"},
        {WinIdle, "Win-Idle"},
        {Lose, "Lose"},
        {LoseIdle, "Lose-Idle"},
        {PunchLight, "Punch-Light"},
        {PunchHeavy, "Punch-Heavy"},
        {PunchHigh, "Punch-High"},
        {PunchLow, "Punch-Low"},
        {PunchRun, "Punch-Run"},
        {PunchAir, "Punch-Air"},
        {PunchPower, "Punch-Power"},
        {KickLight, "Kick-Light"},
        {KickHeavy, "Kick-Heavy"},
        {KickHigh, "Kick-High"},
        {KickLow, "Kick-Low"},
        {KickAir, "Kick-Air"},
        {KickPower, "Kick-Power"},
        {DuckPunch, "Duck-Punch"},
        {DuckPunchHeavy, "Duck-Punch-Heavy"},
        {DuckPunchPower, "Duck-Punch-Power"},
        {DuckKick, "Duck-Kick"},
        {DuckKickHeavy, "Duck-Kick-Heavy"},
        {DuckKickPower, "Duck-Kick-Power"},
        {ComboPunch, "Combo-Punch"},
        {ComboKarate, "Combo-Karate"},
        {Grapple1, "Grapple1"},
        {Grapple2, "Grapple2"},
        {Swing, "Swing"},
        {Throw, "Throw"},
        {SpecialAttack, "Special-Attack"},
        {VariationPixelDrops, "Variation-PixelDrops"},
        {VariationBoulderAttack, "Variation-Boulder-Attack"},
        {VariationMadClown, "Variation-Mad-Clown"},
        {VariationMaverick, "Variation-Maverick"},
        {VariationSmash, "Variation-Smash"},
        {VariationSomersault, "Variation-Somersault"},
        {VariationTackle, "Variation-tackle"},
        {VariationTripleKickPart1, "Variation-triple-kick-part1"},
        {VariationTripleKickPart2, "Variation-triple-kick-part2"},
        {VariationGlock17, "Variation-Glock17"},
        {VariationPunchGun, "Variation-Punch-Gun"},
        {VariationAirSwim, "Variation-Air-Swim"},
        {VariationSanta, "Variation-Santa"},
        {VariationBounce, "Variation-Bounce"},
        {DamageLFace, "Damage-L-Face"},
        {DamageLGut, "Damage-L-Gut"},
        {DamageLGutKick, "Damage-L-Gut-Kick"},
        {DamageHFace, "Damage-H-Face"},
        {DamageHGut, "Damage-H-Gut"},
        {DamageHGutKick, "Damage-H-Gut-Kick"},
        {DamageHForwards, "Damage-H-Forwards"},
        {DuckDamageLForwards, "Duck-Damage-L-Forwards"},
        {DuckDamageLBackwards, "Duck-Damage-L-Backwards"},
        {DuckDamageHForwards, "Duck-Damage-H-Forwards"},
        {DuckDamageHBackwards, "Duck-Damage-H-Backwards"},
        {DamageAirFall, "Damage-Air-Fall"},
        {DamageAirLand, "Damage-Air-Land"},
        {DamageCombo1, "Damage-Combo-1"},
        {DamageCombo2, "Damage-Combo-2"},
        {DamageCombo3, "Damage-Combo-3"},
        {DamageGrapple1, "Damage-Grapple1"},
        {DamageGrapple2, "Damage-Grapple2"},
        {DamageOrib, "Damage-Orib"},
        {DamageLarch, "Damage-Larch"},
        {DamageJossa, "Damage-Jossa"},
        {DamageHailstrikeVariationTripleKick, "Damage-Hailstrike-Variation-TripleKick"},
        {KO, "KO"},
    };
    return table;
}

}  // namespace

std::span<const Anim> allAnims() {
    static const std::vector<Anim> all = [] {
        std::vector<Anim> anims;
        // The map is sorted by key, so the list follows the order in which the enum declares its
        // values, whatever the order of the entries above.
        for (const auto& [anim, name] : names())
            anims.push_back(anim);
        return anims;
    }();
    return all;
}

const QString& animName(Anim anim) {
    // Returns a reference into the static table, so callers may keep it. A value without an entry
    // makes at() throw.
    return names().at(anim);
}

std::optional<Anim> animNamed(const QString& name) {
    // The table is sorted by animation, not by name, so this walks it from the start. The match is
    // exact: "Punch-Light" is found, "punch-light" gives an empty result.
    for (const auto& [anim, known] : names()) {
        if (known == name)
            return anim;
    }
    return std::nullopt;
}

}  // namespace vl::fight
