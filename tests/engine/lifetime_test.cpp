/*
 * Checks that nodes, timers, listeners and scenes can be removed while their own callbacks are
 * still running. The tests remove something mid-call, keep using it, let some frames pass, and
 * then compare counters, weak references and live counts. A callback that runs once too often
 * shows up as a wrong count, and a leak as a live count that fails to return to its starting
 * value.
 */
#include "engine/display/scenes.h"
#include "engine/display/shapes.h"
#include "support/bare_stage.h"

namespace vl {
namespace {

using Lifetime = BareStage;

struct Counted : Group {
    explicit Counted(int& cleanings) : cleanings(cleanings) {}

    void onClean() override {
        // Calling clean again from inside onClean must neither recurse nor count twice.
        ++cleanings;
        clean();
    }

    int& cleanings;
};

TEST_F(Lifetime, ANodeMayBeRemovedInsideItsOwnCallbacks) {
    // Six ways to have a node hold a callback. Most would call it repeatedly if the node lived on,
    // for instance on each frame or for both the press and the release of the tap.
    const std::function<void(Node&, Callback)> starters[] = {
        [](Node& node, Callback end) { node.every(10, end); },
        [](Node& node, Callback end) { node.onFrame(end); },
        [](Node& node, Callback end) { node.animate(node, {.alpha = 0.5, .time = 10, .onComplete = end}); },
        [](Node& node, Callback end) { node.animate(node, {.x = 9, .onStep = [end](double) { end(); }}); },
        [](Node& node, Callback end) { node.onTap(end); },
        [](Node& node, Callback end) { node.onTouch([end](const Touch&) { return end(), false; }); },
    };
    const int nodesBefore = Node::liveCount();
    const int jobsBefore = Job::activeCount();
    for (const auto& start : starters) {
        auto& page = stage().add<Group>();
        auto& node = page.add<Rect>(100, 100);
        int calls = 0;
        start(node, [&] {
            // Removing the parent takes node with it, but both references must stay usable until
            // the callback returns. The timer started afterwards must not fire, or calls would
            // reach 2, and the rect added to the removed page must not survive as a leak.
            page.clean();
            node.setX(5);
            node.after(0, [&] { ++calls; });
            page.add<Rect>(1, 1);
            ++calls;
        });
        tap(QPointF());
        wait(600);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Node::liveCount(), nodesBefore);
    EXPECT_EQ(Job::activeCount(), jobsBefore);
}

TEST_F(Lifetime, CleaningReachesChildrenAndKeptNodesOnce) {
    int cleanings = 0;
    auto& view = stage().add<Counted>(cleanings);
    const Weak<Node> child = view.add<Counted>(cleanings);
    const Weak<Node> cover = stage().add<Counted>(cleanings);
    // View and cover keep each other, so cleaning has to cope with a cycle. The expected 3 is
    // view, its child and cover, once each; the guarded answer would make it 4 if it still ran
    // after view was cleaned.
    view.keep(*cover);
    cover->keep(view);
    auto answer = view.guarded([&] { ++cleanings; });

    view.clean();
    view.clean();
    wait(100);
    answer();

    EXPECT_EQ(cleanings, 3);
    EXPECT_FALSE(child);
    EXPECT_FALSE(cover);
    EXPECT_EQ(stage().top().childCount(), 0);
}

TEST_F(Lifetime, ListenersMayNestAndRemoveEachOther) {
    Signal<int> signal;
    QStringList heard;
    Task second;
    owner.listen(signal, [&](int depth) {
        heard << QString("first %1").arg(depth);
        if (depth > 0)
            return;
        // The inner dispatch runs to its end first, so both listeners hear 1. Then second is
        // cancelled before the outer 0 reaches it, and the listener added last has to wait for a
        // later dispatch.
        signal.dispatch(1);
        second.cancel();
        owner.listen(signal, [&](int) { heard << "late"; });
    });
    second = owner.listen(signal, [&](int depth) { heard << QString("second %1").arg(depth); });

    signal.dispatch(0);
    EXPECT_EQ(heard, QStringList({"first 0", "first 1", "second 1"}));
}

TEST_F(Lifetime, ASceneMayRemoveItselfWhileItFadesOut) {
    struct Page : Scene {
        void show(const QVariantMap& params) override { tab = params["tab"].toInt(); }
        int tab = 0;
    };
    Scenes& scenes = stage().scenes();
    scenes.add<Page>("first");
    scenes.add<Page>("second");
    scenes.gotoScene("first");
    scenes.gotoScene("second", {.fadeMs = 50, .params = {{"tab", 3}}});
    // The fade takes 50 ms, so the scene being left is removed while it is still part of the
    // transition.
    scenes.removeScene("first");
    wait(200);

    // An assertion that stops the test, because the lines below need exactly one Page to look at.
    ASSERT_EQ(all<Page>().size(), 1u);
    EXPECT_EQ(find<Page>().tab, 3);
    EXPECT_EQ(find<Page>().alpha(), 1);
    EXPECT_EQ(stage().top().childCount(), 0) << "the cover of the fade is gone";
}

}  // namespace
}  // namespace vl
