/*
 * Sends simulated touches to nodes stacked on a stage and checks which handlers hear them and in
 * what order. The recording handlers append to one shared list, so a single comparison covers the
 * receiver, the phase and the sequence.
 */
#include "engine/display/shapes.h"
#include "support/bare_stage.h"

namespace vl {
namespace {

class Touches : public BareStage {
protected:
    void record(Node& node, const QString& name, bool takes) {
        // Returning false lets the touch go on to the parent and then to the nodes below. The
        // lambda copies name and takes because it runs after record has returned.
        node.onTouch([=, this](const Touch& touch) {
            heard << name + QString::number(int(touch.phase));
            return takes;
        });
    }

    QStringList heard;
};

TEST_F(Touches, GoFromTheTopDownAndTheTapFollowsByItself) {
    auto& lowest = stage().add<Rect>(100, 100);
    auto& middle = stage().add<Rect>(100, 100);
    auto& group = stage().add<Group>();
    record(lowest, "lowest", true);
    record(middle, "middle", true);
    record(group, "group", false);
    record(group.add<Rect>(100, 100), "child", false);
    lowest.onTap([&] { heard << "tap"; });

    // Middle takes the touch, so lowest never hears it, yet the tap still reaches lowest, the one
    // node with a tap handler.
    tap(QPointF());
    EXPECT_EQ(heard, QStringList({"child0", "group0", "middle0", "child2", "group2", "middle2", "tap"}));

    heard.clear();
    drag({0, 0}, {30, 0});
    EXPECT_FALSE(heard.contains("tap"));
}

TEST_F(Touches, HitOnlyWhatShowsOrIsFlagged) {
    // The bar reaches from -50 to 50, so it holds the point (40, 0). Turned by 90 degrees it spans
    // just -5 to 5, and the 20 by 20 container cuts it off at 10.
    const std::pair<std::function<void(Node&)>, bool> cases[] = {
        {[](Node& node) { node.setAlpha(0.01); }, true},
        {[](Node& node) { node.setAlpha(0); }, false},
        {[](Node& node) { node.setVisible(false); }, false},
        {[](Node& node) { node.setVisible(false), node.setHitTestable(true); }, true},
        {[](Node& node) { node.setRotation(90); }, false},
        {[](Node& node) { node.setScale(0); }, false},
        {[](Node& node) { stage().add<Container>(20, 20).insert(node); }, false},
    };
    for (const auto& [change, isHit] : cases) {
        auto& node = stage().add<Rect>(100, 10);
        change(node);
        const std::vector<Node*> hits = stage().input().nodesAt({40, 0});
        EXPECT_EQ(std::ranges::count(hits, &node), isHit);
        node.clean();
    }
}

TEST_F(Touches, StayWithTheFocusUntilTheFingerLifts) {
    auto& holder = stage().add<Rect>(100, 100);
    record(holder, "holder", true);
    record(stage().add<Rect>(100, 100).at(300, 0), "other", true);
    touch(Phase::Began, {0, 0});
    // The focus outranks the position: holder hears the move and the release at x = 300, and the
    // next touch there goes to other.
    stage().input().setFocus(holder);
    touch(Phase::Moved, {300, 0});
    touch(Phase::Ended, {300, 0});
    touch(Phase::Began, {300, 0});
    EXPECT_EQ(heard, QStringList({"holder0", "holder1", "holder2", "other0"}));
}

TEST_F(Touches, ATapDoesNotFallThroughWhatTheReleaseClosed) {
    stage().add<Rect>(100, 100).onTap([] { FAIL(); });
    auto& dialog = stage().add<Rect>(100, 100);
    dialog.onTap([] {});
    // The release handler runs before the tap is delivered. A tap target looked up afresh at that
    // point would be the rect beneath.
    dialog.onTouch([&](const Touch& touch) {
        if (touch.isOver())
            dialog.clean();
        return true;
    });
    tap(QPointF());
}

}  // namespace
}  // namespace vl
