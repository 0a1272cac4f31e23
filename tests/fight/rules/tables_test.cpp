/*
 * Checks the tables of fighters, skills, damage and weapons through the functions that read them.
 * The roster tests compare every table with the selectable pool, so a fighter added to only some
 * of them is caught. The damage and weapon tests pin worked results, and draws use a generator
 * with a fixed seed, which makes each run repeat the last.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/random.h"
#include "fight/rules/ai_types.h"
#include "fight/rules/body_list.h"
#include "fight/rules/character_data.h"
#include "fight/rules/damage_mapping.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

using namespace character_data;
using namespace damage_mapping;
using namespace weapon_data;
using testing::ElementsAre;

// Collects whom 400 draws produce. That is enough for each candidate to turn up, and the set drops
// repeats and sorts the names for the comparisons below.
std::set<QString> fightersDrawnFor(const QString& gender) {
    Random random(1);
    std::set<QString> drawn;
    for (int turn = 0; turn < 400; ++turn)
        drawn.insert(getRandomCharacter(gender, random));
    return drawn;
}

TEST(Roster, OnlyFightersOfThePoolAreDrawn) {
    const std::set<QString> pool(CHARACTER_SELECT_LIST().begin(), CHARACTER_SELECT_LIST().end());
    EXPECT_THAT(fightersDrawnFor("female"), ElementsAre("PERRI WYNCOTE", "SENATRIX"));
    EXPECT_EQ(fightersDrawnFor("male").size(), 14u);
    EXPECT_FALSE(fightersDrawnFor("male").contains("SENATRIX"));
    // A fighter's own name is accepted in place of a gender and draws only that fighter.
    EXPECT_THAT(fightersDrawnFor("RYX"), ElementsAre("RYX"));
    // Text that is neither a gender nor a fighter of the pool falls back to the whole pool, and a
    // path is treated no differently.
    for (const char* outsider : {"", "SANTA", "../RYX"})
        EXPECT_EQ(fightersDrawnFor(outsider), pool) << outsider;
}

TEST(Roster, EveryFighterOfThePoolIsInEveryTable) {
    std::set<QString> titles;
    for (const QString& id : CHARACTER_SELECT_LIST()) {
        SCOPED_TRACE(id.toStdString());
        // insert() reports false for a value already present, so two fighters sharing a special
        // move's name fail here.
        EXPECT_TRUE(titles.insert(character(id).SPECIAL_MOVE_NAME).second);
        EXPECT_TRUE(AI_Types::profile(id));
        EXPECT_TRUE(CHAR_PARTY_HAT_ATTACHMENT(id));
        EXPECT_TRUE(GetSpecialMoveSound(id));
        // The underscore closes the number: without it, index 4 would also match a picture of
        // fighter 46.
        EXPECT_TRUE(character_rules::getBodyList().at(id).head.startsWith(
            QString("chara%1_").arg(character(id).CHARACTER_ASSETS_INDEX)));
        ASSERT_EQ(getWeaponsForChar(id).size(), 6u);
        for (const Weapon* weapon : getWeaponsForChar(id))
            EXPECT_FALSE(weapon->FILE_NAME.isEmpty()) << weapon->FRAME_INDEX;
    }
}

TEST(Roster, WhatAFighterLacksReadsAsNothing) {
    // A missing entry comes back as an empty optional, an empty list or a null pointer, never as
    // an exception.
    EXPECT_EQ(GetUniqueMove("GIDEON LARCH", ATTACKS::UNIQUE1), Anim::VariationSmash);
    EXPECT_FALSE(GetUniqueMove("GIDEON LARCH", ATTACKS::PUNCH));
    EXPECT_TRUE(getUniqueMovesForChar("OSWIN TRAMBLE").empty());
    EXPECT_FALSE(GetSpecialMoveSound("ROOK VALDEN"));
    EXPECT_FALSE(AI_Types::profile("THRASH"));
    EXPECT_TRUE(getWeaponsForChar("GENERIC").empty());
    // Weapons are counted from 1, so 0 finds nothing.
    EXPECT_EQ(getWeaponForChar("RYX", 0), nullptr);
    EXPECT_EQ(CHAR_PARTY_HAT_ATTACHMENT("ZEV RAMBLERS", "RYX")->slotName, "hat");
}

TEST(SkillProfiles, ALevelRaisesOnlyTheSkillsBelowItsFloor) {
    // At level 1 the floor for COMBO and DEFENSE is 2, while an ATTACK of 7 is already above it
    // and stays.
    const SkillProfile raised = AI_Types::profile("PERRI WYNCOTE")->atLevel(1);
    EXPECT_EQ(raised.COMBO, 2);
    EXPECT_EQ(raised.DEFENSE, 2);
    EXPECT_EQ(raised.ATTACK, 7);
}

TEST(Damage, BonusesComeBeforeTheCriticalFactorAndTheBlockLast) {
    // Blocked, KickHeavy does 18, and a critical raises that to 27, a factor of 1.5. The hit index
    // counts from zero: ComboKarate does 10 at index 2 and 40 at index 3.
    const struct {
        Anim attack;
        int hitIndex;
        HitModifiers modifiers;
        double damage;
    } cases[] = {
        {Anim::KickHeavy, 0, {.isBlock = true}, 18},
        {Anim::PunchLight, 0, {.isHeadHit = true, .isCritical = true}, 68},
        {Anim::KickHeavy, 0, {.isCritical = true, .isBlock = true}, 27},
        {Anim::PunchLight, 0, {.isBlock = true}, 10.5},
        {Anim::KickLight, 0, {.isRun = true}, 48},
        {Anim::Grapple1, 0, {.isCounter = true, .isBlock = true}, 90},
        {Anim::ComboKarate, 2, {}, 10},
        {Anim::ComboKarate, 3, {}, 40},
        {Anim::Throw, 0, {.isHeadHit = true}, 10},
        {Anim::SpecialAttack, 0, {.isBlock = true}, 250},
    };
    for (const auto& [attack, hitIndex, modifiers, damage] : cases) {
        // The strike's own damage is found first and then modified. The tolerance absorbs rounding
        // in results such as 10.5.
        EXPECT_NEAR(modifiedDamage(strikeDamage(attack, "ROOK VALDEN", hitIndex), attack, modifiers), damage,
                    1e-9)
            << animName(attack).toStdString();
    }
}

TEST(Damage, ANumberGrowsAtEachThreshold) {
    // A threshold belongs to the larger size: 44 is still drawn at 0.6, and 45 already at 1.
    EXPECT_EQ(floatTextScale(44), 0.6);
    EXPECT_EQ(floatTextScale(45), 1);
    EXPECT_EQ(floatTextScale(200), 2.5);
}

TEST(Weapons, DamageFollowsTheCategoryAndASwingRoundsUp) {
    EXPECT_EQ(getWeaponForChar("RYX", 1)->throwDamage(), 45);
    EXPECT_EQ(getWeaponForChar("RYX", 2)->swingDamage(), 60);
    EXPECT_EQ(getWeaponForChar("RYX", 3)->throwDamage(), 70);
    EXPECT_EQ(getWeaponForChar("GIDEON LARCH", 4)->swingDamage(), 94);
}

TEST(Weapons, PrizesAreDrawnFromTheRightRows) {
    using testing::AnyOf, testing::Contains, testing::Each, testing::Not;
    // All draws below share this generator, so adding or moving one changes what the later ones
    // receive.
    Random random(1);
    // Checks the size because Each() is also satisfied by an empty list.
    EXPECT_EQ(RandomAddWeapons(3, WeaponType::common, {}, random).size(), 3u);
    EXPECT_THAT(RandomAddWeapons(50, WeaponType::common, "SANTA", random), Each(AnyOf(1, 2, 6)));
    EXPECT_THAT(RandomAddWeapons(50, WeaponType::specific, "SANTA", random), Each(AnyOf(60, 58, 31)));
    // Without a fighter's name, specific prizes come from many rows, so it takes 1000 draws to
    // show that the six excluded ones stay out and that 3 does appear.
    const std::vector<int> any = RandomAddWeapons(1000, WeaponType::specific, {}, random);
    EXPECT_THAT(any, Each(Not(AnyOf(1, 2, 6, 9, 10, 15))));
    EXPECT_THAT(any, Contains(3));
}

}  // namespace
}  // namespace vl::fight
