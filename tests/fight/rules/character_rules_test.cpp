/*
 * Pins down the rules a match consults about animations: the row kept for each one, the guard that
 * stops a blow and the reaction a hit provokes. The first two tests sweep the whole table, so a
 * new row comes under their rules by itself. The last two walk lists of chosen cases, where each
 * row fixes one input and the answer expected for it.
 */
#include "fight/rules/character_rules.h"

#include <gmock/gmock.h>

namespace vl::fight {
namespace {

using namespace character_rules;
using enum Anim;

TEST(AnimationRules, EveryAnimationHasARowAndAChainThatEnds) {
    // The count is written out, so adding or removing an animation means changing it here as well.
    ASSERT_EQ(allAnims().size(), 85u);
    for (const Anim anim : allAnims()) {
        SCOPED_TRACE(animName(anim).toStdString());
        EXPECT_EQ(get_constraints(animName(anim)).anim, anim);
        std::optional<Anim> next = anim;
        // The bound turns a chain that loops back on itself into a failed expectation instead of a
        // hang. A chain may hold five animations at most, the first included.
        for (int step = 0; next && step < 5; ++step)
            next = get_constraints(*next).nextAnim;
        EXPECT_FALSE(next);
    }
}

TEST(AnimationRules, NoRowCanStrandAFighter) {
    for (const auto& [anim, row] : getAnims()) {
        SCOPED_TRACE(animName(anim).toStdString());
        const bool isLying = anim == LyingBack || anim == LyingFront;
        // An airborne row names no successor, and just two of these rows count as being hurt.
        if (row.isAir) {
            EXPECT_FALSE(row.nextAnim);
            EXPECT_EQ(row.isHurt, anim == DamageAirFall || anim == DamageCombo2);
        } else if (row.isAttack || row.isHurt || row.isHitGround) {
            // On the ground an attack, a hurt or a fall must lead somewhere. The two lying poses
            // are the exception and must have no successor.
            EXPECT_EQ(row.nextAnim.has_value(), !isLying);
        }
        EXPECT_FALSE(row.isLoop && row.nextAnim);
        // A hurt row that ends in a stand-up must be marked as hitting the ground, and one that
        // ends in anything else must not.
        if (row.isHurt && row.nextAnim) {
            EXPECT_EQ(row.isHitGround, isStandup(*row.nextAnim));
        }
    }
}

TEST(AnimationRules, AnUnknownNameIsReportedByName) {
    EXPECT_THAT([] { get_constraints(QString("Walk")); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("\"Walk\"")));
}

TEST(AnimationRules, AGuardStopsWhatComesAtItsHeight) {
    const struct {
        Anim attack;
        bool standing;
        bool crouched;
    } cases[] = {{PunchLight, true, true},
                 {KickLow, false, true},
                 {VariationTackle, false, true},
                 {PunchHigh, true, false},
                 {Grapple1, false, false},
                 {SpecialAttack, false, false},
                 {VariationTripleKickPart2, false, false}};
    for (const auto& [attack, standing, crouched] : cases) {
        SCOPED_TRACE(animName(attack).toStdString());
        // The last argument is the crouch. KickLow gets through a standing guard but not a
        // crouched one, and PunchHigh does the reverse.
        EXPECT_EQ(IsBlocked(attack, false, false), standing);
        EXPECT_EQ(IsBlocked(attack, false, true), crouched);
    }
}

TEST(AnimationRules, AHitChoosesItsReaction) {
    // An empty attacker_state differs from one left at its default: {} gives DamageLGutKick, while
    // this gives DamageLFace.
    constexpr std::nullopt_t item = std::nullopt;
    const std::vector<std::pair<HurtParams, std::optional<Anim>>> cases{
        {{}, DamageLGutKick},
        {{.victim_isBlock = true}, std::nullopt},
        {{.victim_isBlock = true, .isFinalHit = true}, KO},
        {{.attacker_state = KickHeavy, .heavy_damage = true}, DamageHGutKick},
        {{.attacker_state = KickHeavy, .heavy_damage = true, .victim_inAir = true}, DamageAirFall},
        {{.attacker_state = DuckKick, .victim_inAir = true, .victim_isDucked = true}, DuckDamageLForwards},
        {{.attacker_state = DuckKick, .victim_inAir = true}, DamageAirFall},
        {{.attacker_state = PunchLow, .victim_isDucked = true}, DuckDamageLBackwards},
        {{.attacker_state = PunchLow, .heavy_damage = true}, DamageHGut},
        {{.attacker_state = ComboKarate, .victim_inAir = true, .combo_count = 3, .isFinalHit = true},
         DamageCombo2},
        {{.attacker_state = ComboPunch, .combo_count = 1, .isFinalHit = true}, KO},
        {{.attacker_state = SpecialAttack, .attacker_name = "ORI-B"}, DamageOrib},
        {{.attacker_state = Throw}, Idle},
        {{.attacker_state = item}, DamageLFace},
        {{.attacker_state = item, .isFinalHit = true}, KO},
        {{.attacker_state = item, .isUniqueMove = VariationPunchGun}, DamageLFace},
        {{.attacker_state = item, .isUniqueMove = VariationPixelDrops}, DamageLGutKick},
        {{.attacker_state = item, .isSpecialMove = "ROAR", .isFullDamage = true}, DamageCombo2},
        {{.attacker_state = item, .isFinalHit = true, .isSpecialMove = "ROAR"}, DamageCombo1},
    };
    // The index counts from zero and is printed because the parameters alone would not tell which
    // case failed.
    for (size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(get_hurt_animation(cases[index].first), cases[index].second) << "case " << index;
}

}  // namespace
}  // namespace vl::fight
