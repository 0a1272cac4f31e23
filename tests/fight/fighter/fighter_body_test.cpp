#include <gtest/gtest.h>

#include <set>

#include "engine/display/shapes.h"
#include "fight/fighter/player.h"
#include "fight/fighter/tag_switch.h"
#include "fight/kit/globals.h"
#include "support/test_core.h"

namespace vl::fight {
namespace {

class Body : public testing::Test {
protected:
    TestCore core;
    NRV_Globals globals;
    Group& layer = stage().add<Group>();
};

TEST_F(Body, WearsTheAvatarUnmirroredOrElseItsOwnFace) {
    FighterBody plain(layer, "RYX", nullptr);
    const Node* face = plain.group.findImage("chara19_1");
    ASSERT_TRUE(face);

    Node& avatar = stage().add<Circle>(60);
    FighterBody body(layer, "RYX", avatar);
    body.updateAnim();
    EXPECT_TRUE(body.getFlipX());
    EXPECT_EQ(avatar.parent(), &body.group);
    EXPECT_EQ(avatar.size(), face->size());
    EXPECT_GT(avatar.xScale(), 0);

    const HitBox box = body.getCollisionBody();
    avatar.clean();
    EXPECT_EQ(body.getCollisionBody(), box);
    body.updateAnim();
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
    for (int hit = 0; hit < 3; ++hit) {
        memory.AddCombo(true);
        core.wait(2900);
    }
    EXPECT_EQ(memory.GetCombo(), 3);
    core.wait(200);
    EXPECT_EQ(memory.GetCombo(), 0);
    EXPECT_EQ(memory.getBonus().comboBonus, 6);

    memory.AddCombo(true);
    memory.SetLastAttackTime();
    memory.clean();
    EXPECT_LE(Job::activeCount(), jobs);
    EXPECT_EQ(memory.getBonus().comboBonus, 0);
    EXPECT_EQ(memory.GetLastAttackTime(), loop().elapsedMs());
}

}  // namespace
}  // namespace vl::fight
