/*
 * Plays a small figure, written as JSON in the file, and checks poses, events, attachments and
 * errors. The animation state advances in time and writes the bones' local values; the skeleton
 * then derives world transforms and slot placements from them, so play calls the two in that
 * order. Events and completions are noted with the number of the step that caused them. The last
 * test puts the same data into a node on a stage and follows the images it creates.
 */
#include <gmock/gmock.h>

#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/skeleton/skeleton_node.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The length of one animation frame in seconds, matching the figure's 30 fps, so that one update
// moves the animation by one frame.
constexpr double kFrame = 1.0 / 30;

// Bone keys are flat lists of frame and value pairs: the root's x runs from 0 at frame 0 to -200
// at frame 10. The events of step are listed out of order on purpose for the tests. The parsing
// test edits this text by search and replace, so a change of wording or spacing here can disarm
// its cases.
constexpr char kFigure[] = R"({
  "fps": 30,
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": -20, "y": 100},
            {"name": "hand", "parent": "arm", "y": -40}],
  "slots": [{"name": "held", "bone": "hand"}, {"name": "fist", "bone": "hand", "attachment": "fist"}],
  "skins": {
    "default": {"held": {"bat": {"width": 80, "height": 20}, "gun": {"width": 30, "height": 30}},
                "fist": {"fist": {"y": -10, "width": 40, "height": 60}}},
    "giant": {"fist": {"fist": {"width": 200, "height": 200}}}},
  "animations": {
    "idle": {"frames": 4, "events": [{"frame": 0, "string": "in"}, {"frame": 4, "string": "out"}]},
    "step": {"frames": 10, "bones": {"root": {"x": [0, 0, 10, -200]}},
             "events": [{"frame": 6, "string": "hit", "int": 2}, {"frame": 3, "string": "hit", "int": 1}]},
    "point": {"frames": 9, "bones": {"arm": {"rotation": [0, -90], "scaleY": [0, 2]}},
              "attachments": [{"frame": 2, "slot": "held", "name": "gun"}]},
    "spun": {"frames": 9, "bones": {"arm": {"rotation": [0, 330]}}}}
})";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        // Tests may replace these handlers; whatever they replace is then no longer noted.
        state.onEvent = [this](const SkeletonEvent& event) {
            note(event.stringValue + QString::number(event.intValue));
        };
        state.onComplete = [this](const QString& name, int loops) {
            note(name + " done" + QString::number(loops));
        };
    }

    void note(const QString& what) { heard.push_back(QString("%1 %2").arg(frame).arg(what).toStdString()); }

    void play(int frames, double step = kFrame) {
        for (int count = 0; count < frames; ++count) {
            // Counted before the update, so that a callback inside it notes the number of the
            // current step, beginning with 1.
            ++frame;
            state.update(step);
            skeleton.updateWorldTransform();
        }
    }

    const BoneTransform& local(const char* bone) { return skeleton.findBone(bone)->local; }
    QString held() const {
        // Slot 0 is held, the first in the figure's list. It has no placement while it is empty.
        return skeleton.placement(0) ? skeleton.placement(0)->attachment->name : QString();
    }

    // Parsing at 0.5 halves lengths but not angles or scales: the arm's x of -20 becomes -10. The
    // order of these three members matters, because the skeleton is built from the data and the
    // state from the skeleton.
    std::shared_ptr<const SkeletonData> data = SkeletonData::parse(kFigure, 0.5);
    Skeleton skeleton{data};
    AnimationState state{skeleton};
    int frame = 0;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AOneShotReportsEverythingOnceAndHoldsItsLastPose) {
    // The second round uses steps a tenth as long, so rounding errors add up over 100 additions
    // and the events must still come at steps 30, 60 and 100.
    for (const int slowdown : {1, 10}) {
        frame = 0;
        heard.clear();
        state.setAnimation("step", false);
        play(25 * slowdown, kFrame / slowdown);
        const auto at = [&](int time, const char* what) { return std::to_string(time * slowdown) + what; };
        EXPECT_THAT(heard, ElementsAre(at(3, " hit1"), at(6, " hit2"), at(10, " step done1")));
        EXPECT_DOUBLE_EQ(local("root").x, -100);
    }
}

TEST_F(SkeletonTest, ALoopReportsEveryPassEvenWhenOneStepSpansSeveral) {
    state.setAnimation("idle", true);
    play(4);
    // Seven frames lead from 4 to 11. That crosses the end of the pass at 8, which reports out,
    // the completion and the next pass's in, but stops short of 12.
    play(1, 7 * kFrame);
    EXPECT_THAT(heard,
                ElementsAre("1 in0", "4 out0", "4 idle done1", "4 in0", "5 out0", "5 idle done2", "5 in0"));
}

TEST_F(SkeletonTest, AQueuedAnimationStartsOnlyAfterTheLastPoseWasShown) {
    state.setAnimation("step", false);
    state.addAnimation("idle", true);
    state.addAnimation("point", false, 2 * kFrame);
    play(10);
    EXPECT_EQ(heard.back(), "10 step done1");
    EXPECT_EQ(state.current(), "step");
    EXPECT_DOUBLE_EQ(local("root").x, -100);

    // The change waits for the update after the completion, so the final pose at step 10 can be
    // drawn before it is replaced.
    play(1);
    EXPECT_EQ(state.current(), "idle");
    // Exactly 0, because idle has no keys for the root and nothing of step's -100 may linger.
    EXPECT_EQ(local("root").x, 0) << "a bone without keys returns to the setup pose";
    // Idle lasts its 4 frames plus the 2 frames of delay given for point, which are updates 11 to
    // 16; point takes over at 17.
    play(5);
    EXPECT_EQ(state.current(), "idle");
    play(1);
    EXPECT_EQ(state.current(), "point");
}

TEST_F(SkeletonTest, ACallbackThatChangesTheAnimationEndsTheOldOneAndItsQueue) {
    state.setAnimation("step", false);
    state.addAnimation("idle", true);
    state.onEvent = [&](const SkeletonEvent&) { state.setAnimation("point", false); };
    // One step covers both hits and the end of step. The first hit switches to point, and from
    // there nothing more of step is reported and no leftover time goes into point.
    play(1, 20 * kFrame);
    EXPECT_THAT(heard, IsEmpty());
    play(20);
    // Point starts from 0 and needs 9 frames, updates 2 to 10. A queued idle that survived would
    // send its own event and start point again.
    EXPECT_THAT(heard, ElementsAre("10 point done1"));
}

TEST_F(SkeletonTest, AMixBlendsOnlyItsPairAndTurnsTheShortWay) {
    state.setMix("spun", "idle", 0.1);
    // A mix may name an animation the figure lacks; this must not throw.
    state.setMix("spun", "absent", 0.1);
    state.setAnimation("idle", true);
    state.setAnimation("spun", true);
    play(1);
    // No mix is set from idle to spun, so the full 330 applies at once.
    EXPECT_DOUBLE_EQ(local("arm").rotation, 330);
    state.setAnimation("idle", true);
    play(1);
    // The mix of 0.1 s lasts 3 frames. A third of the short way from 330 up to 360 gives 340; the
    // long way down would give 220.
    EXPECT_NEAR(local("arm").rotation, 340, 1e-6);
    play(2);
    EXPECT_EQ(local("arm").rotation, 0);
}

TEST_F(SkeletonTest, MirroringTurnsThePicturesButNotTheBones) {
    state.setAnimation("point", true);
    play(1);
    for (const double mirror : {1, -1}) {
        skeleton.setFlipX(mirror < 0);
        const SlotPlacement fist = *skeleton.placement(1);
        // The arm sits at (-10, 50). Its turn of -90 and its y scale of 2 carry the hand 40 to the
        // left and the fist 10 further, to x = -60. Placements count y downwards, so 50 becomes
        // -50 and the rotation 90.
        EXPECT_NEAR(fist.centre.x(), -60 * mirror, 1e-9);
        EXPECT_NEAR(fist.centre.y(), -50, 1e-9);
        EXPECT_EQ(fist.rotation, 90 * mirror);
        EXPECT_EQ(fist.xScale, mirror);
        EXPECT_EQ(fist.yScale, 2);
        EXPECT_EQ(local("arm").x, -10);
    }
}

TEST_F(SkeletonTest, WhatIsSetByHandOutlastsAnimationsAndStaysWithOneSkeleton) {
    skeleton.setAttachment("held", "bat");
    skeleton.setSkin("giant");
    skeleton.findBone("hand")->setup.scaleX = 3;
    state.setAnimation("point", false);
    play(1);
    // Point swaps in the gun at frame 2, so after one step the bat set by hand still shows. Giant
    // has no bat of its own, so the default skin supplies it.
    EXPECT_EQ(held(), "bat");
    play(1);
    EXPECT_EQ(held(), "gun");
    state.setAnimation("idle", true);
    play(1);
    EXPECT_EQ(held(), "bat");
    EXPECT_EQ(skeleton.placement(1)->attachment->width, 100);
    EXPECT_EQ(skeleton.placement(1)->xScale, 3);
    // Changing a bone's setup touches this skeleton alone; a new one built from the same shared
    // data keeps the scale of 1.
    EXPECT_EQ(Skeleton(data).placement(1)->xScale, 1);
}

TEST_F(SkeletonTest, WhatIsWrongIsReportedByName) {
    const auto parsing = [](const char* from, const char* to) {
        // The edit and the parse run when the matcher calls the returned function, so the
        // exception arises where it is expected and not while the table is being built.
        return [=] { SkeletonData::parse(QByteArray(kFigure).replace(from, to), 1); };
    };
    const std::vector<std::pair<std::function<void()>, const char*>> cases{
        {[&] { state.setAnimation("dance", true); }, "dance"},
        {[&] { skeleton.setAttachment("tail", ""); }, "tail"},
        {[&] { skeleton.setAttachment("held", "sword"); }, "sword"},
        {[&] { skeleton.setSkin("tiny"); }, "tiny"},
        {parsing(R"("parent": "root")", R"("parent": "hand")"), "hand"},
        {parsing(R"("frames": 10)", R"("frames": 0)"), "step"},
        {parsing("[0, 330]", "[5, 330, 2, 0]"), "rotation"},
        {parsing("}}}}\n}", ""), "byte"},
    };
    for (const auto& [mistake, named] : cases)
        EXPECT_THAT(mistake, testing::ThrowsMessage<SkeletonError>(HasSubstr(named)));
}

TEST_F(SkeletonTest, TheNodeKeepsOneImagePerFilledSlotInDrawOrder) {
    // Created before the stage and therefore destroyed after it.
    Loop loop(Loop::Options{});
    Stage stage({});
    auto& node = stage.add<SkeletonNode>(data, "");
    // The circle is first added to the stage and then moves into the skeleton node, which places
    // it and sizes it to fit the attachment.
    node.createImage = [&](const Attachment&) { return &stage.add<Circle>(60); };
    node.updateWorld();
    Node* fist = node.findImage("fist");
    ASSERT_THAT(node.children(), ElementsAre(fist));
    // The fist measures 20 by 30 after halving, not the circle's own size. Its centre is (-10, 25)
    // with y up, so it spans -40 to -10 here.
    EXPECT_EQ(fist->bounds(), QRectF(-20, -40, 20, 30));

    node.skeleton().setAttachment("held", "bat");
    node.updateWorld();
    const Weak<Node> bat = node.findImage("bat");
    // The bat comes first although its image was created later, because the order follows the
    // slots.
    EXPECT_THAT(node.children(), ElementsAre(bat.get(), fist));

    node.skeleton().setAttachment("held", "");
    node.updateWorld();
    EXPECT_FALSE(bat);

    node.state().setAnimation("point", false);
    // The node is removed from inside its own update. One second is 30 frames, well past point's
    // 9, so the completion comes during that call.
    node.state().onComplete = [&](const QString&, int) { node.clean(); };
    node.update(1);
    EXPECT_EQ(stage.top().childCount(), 0);
}

}  // namespace
}  // namespace vl
