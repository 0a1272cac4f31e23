#include <malloc.h>

#include <QImage>
#include <QPainter>

#include <iostream>

#include "drive/sample_accounts.h"
#include "engine/base/loop.h"
#include "screens/compare/fight_page.h"
#include "screens/compare/overlay_compare.h"
#include "screens/main/fixture.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vl {
namespace {

constexpr double kMegabyte = 1 << 20;

double megabytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return double(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
    return double(mallinfo2().uordblks + mallinfo2().hblkhd) / kMegabyte;
#endif
}

class Endurance : public testing::Test {
protected:
    struct Census {
        int nodes = Node::liveCount();
        int jobs = Job::activeCount();
        double megabytes = megabytesInUse();
    };

    /// How many frames of two seconds would be painted, once the screen has had time to come to rest.
    int idlePaints() {
        app.wait(12000);
        int paints = 0;
        for (int frame = 0; frame <= 2 * kFramesPerSecond; ++frame) {
            if (stage().needsPaint()) {
                QImage image(64, 138, QImage::Format_RGB32);
                QPainter painter(&image);
                stage().paint(painter);
                paints += frame > 0;
            }
            app.wait(kFrameMs);
        }
        return paints;
    }

    void visitAccounts() {
        for (const char* handle : {"retrorook", "circuitsage"}) {
            app.open({.username = app.idOf(handle)});
            app.wait(600);
            app.picture();
            if (app.sees("Congratulations!")) {
                app.tap(QPointF(20, 480));
                app.settle();
            }
            app.press("Back");
            app.see("Settings");
        }
    }

    void watchAFight() {
        present<overlay_compare>(app.find<scene_main>(), {.profile1 = sampleAccount(app, "maxmarvelo"),
                                                          .profile2 = sampleAccount(app, "lunavesper")});
        app.waitUntil([this] { return app.find<FightPage>().winner().has_value(); }, 120000);
        app.wait(1000);
        app.picture();
        app.back();
        app.settle();
        ASSERT_THAT(app.all<FightPage>(), testing::IsEmpty());
    }

    Census census() {
        // Made anew and seen at the same moment, Home has the same sparkles in the air each time.
        app.press("Settings");
        app.wait(12000);
        app.tap("Home");
        app.sandbox().clearRequests();
        return {};
    }

    /// Caches may fill during the first half of the rounds; the second half must add next to nothing.
    void expectNothingPilesUp(int rounds, int fights) {
        visitAccounts();
        watchAFight();
        const Census first = census();
        Census halfway;
        for (int round = 1; round <= rounds; ++round) {
            visitAccounts();
            if (round % (rounds / fights) == 0)
                watchAFight();
            if (round == rounds / 2)
                halfway = census();
        }
        const Census last = census();
        for (const Census& counted : {first, halfway, last})
            std::cout << counted.nodes << " nodes, " << counted.jobs << " jobs, " << counted.megabytes
                      << " MB\n";
        EXPECT_EQ(last.nodes, first.nodes);
        EXPECT_EQ(last.jobs, first.jobs);
        EXPECT_LT(last.megabytes - halfway.megabytes, 8);
    }

    MainApp app{{.prepare = [](Sandbox& sandbox) { sandbox.track("circuitsage", 30); }}};
};

TEST_F(Endurance, AnIdleScreenPaintsNothing) {
    // Home's teaser of the day's fight sparkles, but only while it can be seen.
    app.reveal("Fx_versus.png");
    EXPECT_GT(idlePaints(), 0);
    app.open({.username = app.idOf("retrorook")});
    EXPECT_EQ(idlePaints(), 0) << "an account over Home";
    app.back();
    app.settle();
    for (const char* tab : {"Popular", "Settings", "Profile"}) {
        app.press(tab);
        EXPECT_EQ(idlePaints(), 0) << tab;
    }
}

TEST_F(Endurance, AccountsAndFightsLeaveNothingBehind) {
    expectNothingPilesUp(2, 2);
}

// It takes minutes: run it with --gtest_also_run_disabled_tests.
TEST_F(Endurance, DISABLED_TwoHundredRoundsAndTwentyFightsLeaveNothingBehind) {
    expectNothingPilesUp(200, 20);
}

}  // namespace
}  // namespace vl
