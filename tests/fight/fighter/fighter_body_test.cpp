/*
 * Checks the fighter's figure and what is built on it: the face or avatar, group members, hits by
 * limbs, queued damage, partner switches, the memory of combos and the reach of an animation.
 * FighterBody is tested alone where a pose is enough, while player adds the fight state and is
 * stepped with update_2(). Partner switches and combos also depend on the clock, so their tests
 * advance it as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/display/shapes.h"
#include "fight/fighter/move_choice.h"
#include "fight/fighter/player.h"
#include "fight/fighter/tag_switch.h"
#include "fight/rules/character_data.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using Body = FightStage;

TEST_F(Body, WearsTheAvatarUnmirroredOrElseItsOwnFace) {
    FighterBody plain(layer, "RYX", nullptr);
    const Node* face = plain.group.findImage("chara19_1");
    ASSERT_TRUE(face);

    Node& avatar = stage().add<Circle>(60);
    // Building the body moves the avatar into its group and gives it the size of the face. The
    // figure is flipped, yet the avatar's xScale must stay above zero, or the picture would be
    // shown mirrored.
    FighterBody body(layer, "RYX", avatar);
    body.updateAnim();
    EXPECT_TRUE(body.getFlipX());
    EXPECT_EQ(avatar.parent(), &body.group);
    EXPECT_EQ(avatar.size(), face->size());
    EXPECT_GT(avatar.xScale(), 0);

    // The collision box must not depend on the avatar, and updateAnim() must cope with an avatar
    // destroyed from outside.
    const HitBox box = body.getCollisionBody();
    avatar.clean();
    EXPECT_EQ(body.getCollisionBody(), box);
    body.updateAnim();
}

/// No group fighter is baked, so this gives a fighter's freshly loaded skeleton the members' skins, each with
/// a head and a torso of its own.
void makeGroupFighter(player& fighter) {
    // The cast writes into skeleton data that is handed out as const. The lookups below are
    // dereferenced unchecked, so the slots and attachments named here must exist in the skeleton.
    auto& data = const_cast<SkeletonData&>(fighter.playerSkeleton.group.skeleton().data());
    fighter.state.ID = "ZEV RAMBLERS";
    data.drawOrder[*data.findSlot("chara19_33")].name = "hat";
    for (const QString& member : character_data::CHAR_SKIN(fighter.state.ID)) {
        for (const QString part : {"chara19_1", "chara19_3a"}) {
            const size_t slot = *data.findSlot(part);
            Attachment& own = data.skins[member][{slot, part}] = *data.findAttachment(slot, part);
            // Only one member keeps the pictures under their own names, so finding the torso
            // picture tells the test that this member is on show.
            own.name = member == "RYX" ? part : "chara19_4";
        }
    }
}

TEST_F(Body, AGroupFighterShowsItsNextMemberEverySecondAndKeepsTheAvatar) {
    const Weak<Node> avatar = stage().add<Circle>(60);
    player fighter(layer, {.id = "RYX", .headImage = avatar});
    makeGroupFighter(fighter);
    for (const int skin : {2, 3, 4, 5, 6, 7, 1}) {
        for (int frame = 0; frame < 30; ++frame)
            fighter.UpdateSkin();
        fighter.update_2({}, nullptr);
        EXPECT_EQ(fighter.GetSkin(), skin);
        EXPECT_EQ(named("chara19_3a.png").size(), skin == 2 ? 1u : 0u);
        ASSERT_TRUE(avatar);
    }
}

TEST_F(Body, AFighterShownAloneDoesItsSpecialAtOnceAndInPlace) {
    QStringList told;
    const auto tell = [&](const QString& event, const QString& id) { told << event << id; };
    player fighter(layer,
                   {.id = "PRANK PIXEL PLAYER", .basePosition = {70, 0}, .simpleAnimation = {true, tell}});
    for (int frame = 0; frame < 40; ++frame) {
        const auto action = frame == 0 ? std::optional(ATTACKS::SPECIAL) : std::nullopt;
        fighter.update_2({.state = determine_move(fighter.state, MOVES::IDLE, action, {})}, nullptr);
    }
    EXPECT_EQ(told, QStringList({"release", "PRANK PIXEL PLAYER"}));
    EXPECT_EQ(fighter.state.lastAnimationState, Anim::Idle);
    EXPECT_EQ(fighter.state.x, 70);

    fighter.state.ID = "ZEV RAMBLERS";
    const int parts = fighter.texture.childCount();
    // Two updates after one event must add one child in all, not one each.
    fighter.playerSkeleton.group.state().onEvent({.stringValue = "kids"});
    fighter.update_2({}, nullptr);
    fighter.update_2({}, nullptr);
    EXPECT_EQ(fighter.texture.childCount(), parts + 1);
}

TEST(DamageQueue, IsRoundedUpAndStopsAtZero) {
    FighterState fighter{.health = 20};
    for (const double left : {9, 0}) {
        fighter.queue_damage(10.2);
        EXPECT_EQ(fighter.health_update().total, 11);
        // 10.2 counts as 11, so 20 becomes 9 and then 0 instead of -2. Calling health_update()
        // twice must not take the damage off twice.
        EXPECT_EQ(fighter.health_update().health, left);
    }
}

TEST_F(Body, AFighterWithoutDataCannotBeMade) {
    EXPECT_THROW(FighterBody(layer, "", nullptr), SkeletonError);
    EXPECT_THROW(FighterBody(layer, "JOSSA", nullptr), SkeletonError);
    EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(Body, ALimbStrikesTheNearFaceOfItsTarget) {
    const FighterBody body(layer, "RYX", nullptr);
    const SkipBodyPart allButLeftHand{.RIGHT_HAND = true, .LEFT_FOOT = true, .RIGHT_FOOT = true};
    const QPointF hand = body.partPosition(BodyPart::LeftHand);
    // The target is 100 wide and 200 high, with its middle at the hand plus the offset. y grows
    // downwards, so at offset 41 the hand is 41 above the middle and counts as a head hit, while
    // 39 does not. Forcing the x axis lets a target 300 away be hit, but the heights must still
    // overlap.
    const auto strike = [&](QPointF offset, ForcedAxes byDistance = {}) {
        return body.collision(centred({100, 200}).translated(hand + offset), IS_FACING_RIGHT, allButLeftHand,
                              byDistance);
    };
    EXPECT_EQ(strike({10, 0}).value().point, hand + QPointF(10 - 75, 0));
    EXPECT_FALSE(strike({10, 39}).value().headHit);
    EXPECT_TRUE(strike({10, 41}).value().headHit);
    EXPECT_FALSE(strike({300, 0}));
    EXPECT_EQ(strike({300, 0}, {.isXCollided = true}).value().point, hand + QPointF(300, 0));
    EXPECT_FALSE(strike({300, 300}, {.isXCollided = true}));
}

TEST_F(Body, TheHeadPopsUpAndShrinksBack) {
    FighterBody body(layer, "RYX", nullptr);
    const FighterBody twin(layer, "RYX", nullptr);
    for (const bool isBig : {true, false}) {
        NG().isBigHead = isBig;
        body.SetBigger();
        for (int frame = 0; frame < 30; ++frame)
            body.updateAnim();
        EXPECT_EQ(body.group.skeleton().findBone("head")->setup.scaleY, isBig ? BIG_HEAD_SCALE : 1);
        // The scale is changed in the body's own setup data, so a twin of the same fighter must
        // keep its head.
        EXPECT_EQ(twin.group.skeleton().findBone("head")->setup.scaleY, 1);
    }
}

TEST_F(Body, APartnerArrivesTheWayThatTheFighterLeft) {
    std::set<TagExit::Type> ways;
    while (ways.size() < 2) {
        player first(layer, {.id = "RYX", .leftWall = -588, .rightWall = 588});
        player partner(layer, {.id = "ORI-B", .leftWall = -588, .rightWall = 588});
        player opponent(layer, {.id = "SENATRIX", .basePosition = {400, 0}});
        first.state.health = 420;
        player* onStage = &first;
        bool hasArrived = false;
        SwitchOff(first, [&](TagExit exit) {
            ways.insert(exit.type);
            // Redirects the loop below to the partner, which takes over the health of 420 before
            // its entrance begins.
            onStage = &partner;
            SetPropertyForSwitch(partner, first);
            SwitchOn(partner, exit, [&] { hasArrived = true; });
        });
        for (int frame = 0; frame < 90; ++frame) {
            onStage->update_2({onStage->state.x, onStage->state.y}, &opponent);
            loop().advance();
        }
        ASSERT_TRUE(hasArrived);
        EXPECT_EQ(partner.state.isTagTransition, TagTransition::None);
        EXPECT_EQ(partner.state.y, 0);
        EXPECT_EQ(partner.state.health, 420);
    }
}

TEST(FightMemory, AChainClosesAfterThreeSecondsButNotOnceCleaned) {
    const TestCore core;
    const int jobs = Job::activeCount();
    playerFightMemory memory;
    // The hits come 2900 ms apart and each starts the three seconds anew, so the count reaches 3
    // although 8700 ms have passed. Another 200 ms later, 3100 after the last hit, the chain
    // closes and its bonus reads 6.
    for (int hit = 0; hit < 3; ++hit) {
        memory.AddCombo(true);
        core.wait(2900);
    }
    EXPECT_EQ(memory.GetCombo(), 3);
    core.wait(200);
    EXPECT_EQ(memory.GetCombo(), 0);
    EXPECT_EQ(memory.getBonus().comboBonus, 6);

    // This chain is still open when clean() comes. Its pending job must go too, and the bonus
    // earned before is wiped.
    memory.AddCombo(true);
    memory.SetLastAttackTime();
    memory.clean();
    EXPECT_LE(Job::activeCount(), jobs);
    EXPECT_EQ(memory.getBonus().comboBonus, 0);
    EXPECT_EQ(memory.GetLastAttackTime(), loop().elapsedMs());
}

TEST_F(Body, KnowsAtAnAnimationsStartHowFarItWillReach) {
    for (const bool flipX : {true, false}) {
        FighterBody body(layer, "RYX", nullptr);
        body.setFlipX(flipX);
        body.changeAnim(Anim::VariationBoulderAttack, FighterBody::FollowUps::Skipped);
        body.updateAnim();
        const QRectF first = body.group.bounds();
        // The function passed in turns the root's advance into movement. Returning 0 keeps the
        // figure in place, as the frames played below do.
        const QRectF ahead = body.boundsAhead([](double) { return 0.0; });
        // The lunge reaches well beyond its first pose, towards the way the figure faces.
        EXPECT_GT(flipX ? ahead.right() - first.right() : first.left() - ahead.left(), 100) << flipX;
        QRectF reached;
        for (int frame = 0; frame < 120 && body.isPlaying(Anim::VariationBoulderAttack); ++frame) {
            reached |= body.group.bounds();
            body.updateAnim();
        }
        // Within what antialiasing and the blend from the stance before may add.
        EXPECT_TRUE(ahead.adjusted(-4, -4, 4, 4).contains(reached)) << flipX;
        body.group.clean();
    }
}

TEST_F(Body, ReachesAsFarAheadAsItWillFollowItsRoot) {
    FighterBody body(layer, "RYX", nullptr);
    body.changeAnim(Anim::VariationBoulderAttack, FighterBody::FollowUps::Skipped);
    body.updateAnim();
    const QRectF inPlace = body.boundsAhead([](double) { return 0.0; });
    const QRectF following = body.boundsAhead([](double advance) { return advance; });
    // It faces right, and its lunge carries it forward.
    EXPECT_GT(following.right(), inPlace.right() + 50);
    EXPECT_DOUBLE_EQ(following.top(), inPlace.top());
}

}  // namespace
}  // namespace vl::fight
