/*
 * Checks thrown weapons and special items from launch to removal: how they move, when they can
 * hit, what a hit does to them and that nothing stays behind. The fixture launches through one
 * throwing_weapon, which puts the items into the layer and numbers them from 1 in launch order.
 * run() steps them, and HitTarget() with such a number reports a hit. An item is destroyed when it
 * leaves, so tests that outlast it hold a Weak pointer.
 */
#include <set>

#include "fight/effects/throwing_weapon.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

class Launcher : public FightStage {
protected:
    Item& launch(const QString& id, const ItemLaunchData& data, Facing direction = IS_FACING_RIGHT) {
        launcher.Create(data, {id, 1, direction}, layer, [this] { ++returns; });
        // The newest item has the highest number, so the count after the launch finds it. The
        // reference dies with the item; the callback above counts the items that came back.
        return *launcher.GetWeapon(count());
    }

    Item& special(const QString& id, int intValue = 1) {
        return launch(
            id, {.specialItemName = character_data::character(id).SPECIAL_MOVE_NAME, .intValue = intValue});
    }

    /// Throws the first weapon of any fighter that matches.
    Item& throwOne(const std::function<bool(const Weapon&)>& matches, Facing direction = IS_FACING_RIGHT) {
        // Goes through the fighters in the order of the select list, six positions each. Finding
        // no match throws, so a test cannot go on without its weapon.
        for (const QString& id : character_data::CHARACTER_SELECT_LIST()) {
            for (int position = 1; position <= 6; ++position) {
                if (matches(*weapon_data::getWeaponForChar(id, position)))
                    return launch(id, {.rotation = 5, .indexWeapon = position}, direction);
            }
        }
        throw std::logic_error("no such weapon");
    }

    static bool isPlain(const Weapon& weapon) { return !weapon.UNBOUNCE && !weapon.FIX_ROTATION; }
    int count() const { return launcher.GetTotalWeaponInScreen(); }

    static constexpr double kFarthestSeen = 700;

    throwing_weapon launcher{kFarthestSeen};
    int returns = 0;
};

// The view of a match can reach farther than a screen's width from its middle.
TEST_F(Launcher, AWeaponSpinsAheadUnmirroredUntilItIsWhollyBeyondTheView) {
    const Weak<Item> left = throwOne(isPlain, IS_FACING_LEFT);
    run(launcher, 1);
    EXPECT_EQ(left->x(), -50);
    EXPECT_EQ(left->rotation(), 345);

    const Weak<Item> right = throwOne(isPlain);
    EXPECT_EQ(right->xScale(), WEAPON_THROW_SCALE);
    EXPECT_EQ(right->indexInArray, 2);
    QRectF lastSeen;
    // lastSeen is taken before the step, so after the loop it holds the last place at which the
    // weapon existed. The left one started a step earlier and goes first, whereupon the other
    // moves up from number 2 to 1.
    for (int frame = 0; right && frame < 100; ++frame) {
        lastSeen = right->bounds();
        run(launcher, 1);
        if (left) {
            EXPECT_GE(left->right(), -kFarthestSeen);
        } else if (right) {
            EXPECT_EQ(right->indexInArray, 1);
        }
    }
    // It went at the first step that took all of it beyond the view.
    EXPECT_FALSE(right);
    EXPECT_LE(lastSeen.left(), kFarthestSeen);
    EXPECT_GT(lastSeen.left() + 50, kFarthestSeen);
    EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(Launcher, AWeaponThatHitsBouncesAndFadesUnlessItBursts) {
    Item& bouncing = throwOne(isPlain);
    const Item& bursting = throwOne(&Weapon::UNBOUNCE);
    launcher.HitTarget(1);
    launcher.HitTarget(2);
    EXPECT_FALSE(bursting.isVisible());
    run(launcher, 8);
    EXPECT_EQ(bouncing.position(), QPointF(-60, -128));
    EXPECT_TRUE(bouncing.isHitted);
    EXPECT_EQ(count(), 1);
    run(launcher, 16);
    EXPECT_EQ(count(), 0);
}

TEST_F(Launcher, APixelBoxRisesAndRainsFiveBoxesThatCarryTheMovesDamage) {
    const Item& rising = launch("VARNO QBX", {.specialItemName = "Variation-PixelDrops"});
    run(launcher, 8);
    EXPECT_EQ(rising.position(), QPointF(230, -500));
    EXPECT_EQ(rising.xScale(), -WEAPON_THROW_SCALE);
    EXPECT_TRUE(rising.isIgnore);

    run(launcher, 6);
    ASSERT_EQ(count(), 5);
    for (int index = 1; index <= 5; ++index) {
        EXPECT_EQ(launcher.GetWeapon(index)->uniqueMove, Anim::VariationPixelDrops);
        // An item with isIgnore set cannot hit, so of the five boxes just the first two can.
        EXPECT_EQ(launcher.GetWeapon(index)->isIgnore, index > 2);
    }
    launcher.HitTarget(1);
    run(launcher, 1);
    // The fall grows by 10 a step: 5 + 15 + 25 + 35 + 45 = 125, which puts the box at y -375 after
    // five steps. The hit before the last step has not stopped it.
    EXPECT_EQ(launcher.GetWeapon(1)->position(), QPointF(230, -500 + 5 + 15 + 25 + 35 + 45));
    run(launcher, 40);
    EXPECT_EQ(count(), 0);
}

TEST_F(Launcher, ABoomerangReturnsOnceWhetherItHitsOrNot) {
    special("HAILSTRIKE");
    run(launcher, 4);
    launcher.HitTarget(1);
    EXPECT_TRUE(launcher.GetWeapon(1)->moveBack);
    // This one is not hit and must turn round by itself. Two returns in all mean one for each
    // item, with no double count for the one that was hit.
    special("HAILSTRIKE");
    run(launcher, 30);
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(count(), 0);
}

TEST_F(Launcher, AKidCanHitOnlyAfterItsLanding) {
    const Item& kid = special("ZEV RAMBLERS", 0);
    run(launcher, 11);
    EXPECT_TRUE(kid.isIgnore);
    run(launcher, 1);
    EXPECT_FALSE(kid.isIgnore);
    EXPECT_EQ(kid.y(), -80);
    EXPECT_EQ(kid.moveX, 25);
    EXPECT_EQ(kid.fullDamage, false);
}

// An item that stayed would keep the match from ending.
TEST_F(Launcher, EveryItemGetsItsChanceToHitAndThenLeaves) {
    std::vector<std::pair<QString, QString>> items{{"ZEV MAGNATE", "Variation-Punch-Gun"},
                                                   {"SANTA", "Variation-Santa"}};
    for (const char* id : {"OSWIN TRAMBLE", "VARNO QBX", "SENATRIX", "ZEV RAMBLERS", "ZEV MAGNATE", "SANTA"})
        items.emplace_back(id, character_data::character(id).SPECIAL_MOVE_NAME);
    for (const auto& [id, name] : items) {
        for (const bool hits : {false, true}) {
            const Weak<Item> item = launch(id, {.specialItemName = name, .intValue = 1});
            // Exactly one of the two is set: an item carries either a unique move or the owner of
            // a special move, never both and never neither.
            EXPECT_NE(item->specialMoveOwner.isEmpty(), !item->uniqueMove);
            for (int frame = 0; frame < 60 && item->isIgnore; ++frame)
                run(launcher, 1);
            if (hits)
                launcher.HitTarget(1);
            run(launcher, 60);
            EXPECT_EQ(count(), 0) << name.toStdString();
        }
    }
}

TEST_F(Launcher, CleaningDuringAFadeOrAReturnLeavesNothingBehind) {
    const int jobs = Job::activeCount();
    throwOne(isPlain);
    special("HAILSTRIKE");
    launcher.HitTarget(1);
    launcher.HitTarget(2);
    launcher.clean();
    EXPECT_EQ(Job::activeCount(), jobs);
    EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(Launcher, KidsOnDisplayAreSevenDifferentOnesAndLeaveTogether) {
    ramblers_kids_display_mode kids;
    std::set<QString> members;
    for (int i = 0; i < 7; ++i) {
        kids.CreateKid(90, layer, 0);
        members.insert(layer.child(i).description());
        wait(100);
    }
    EXPECT_EQ(members.size(), 7u);
    // After this wait the first kid is 1466 ms old and the last 866 ms, yet all seven go within
    // the next 34 ms, so they do not leave by their own age.
    wait(766);
    ASSERT_EQ(layer.childCount(), 7);
    EXPECT_EQ(layer.child(0).position(), QPointF(390, -80));
    wait(34);
    EXPECT_EQ(layer.childCount(), 0);
}

}  // namespace
}  // namespace vl::fight
