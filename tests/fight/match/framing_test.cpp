// The camera in a match, on screens of every shape: it glides, and it keeps flung bodies whole.

#include "core/metrics.h"
#include "engine/display/stage.h"
#include "match_fixture.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using enum Anim;
using enum ATTACKS;

using Flung = MatchTest;

/// The four shapes of screen that a match is seen on, in content units.
constexpr std::array kScreens{QSizeF(640, 1385), QSizeF(640, 960), QSizeF(640, 640 * 1280 / 720.0),
                              QSizeF(1280, 960)};

/// The largest step, and what rounding may add to it.
constexpr double kLargestStep = camera::kLargestStep + 1e-9;

QRectF screenOpenBelow() {
    QRectF screen = metrics().screenRect();
    screen.setBottom(qInf());
    return screen;
}

TEST_F(Flung, TheViewGlidesOutInTimeToHoldAFlungBody) {
    const double wall = 588;
    // A leap drifts 30 a frame, faster than the glide can follow from a close view: from its crouch on the
    // view is on its way, and still the leap's body is cut a little for a few frames.
    const double leapFromCloseBy = 10;
    const struct {
        const char* what;
        /// Where side 2 stands, and side 1 that far to its left.
        double x, distance;
        std::function<void()> move;
        QString right = "SENATRIX";
        /// How much of a body the screen may cut.
        double cut = Framing::kLeastCut;
    } moves[] = {
        {"knocked back at a wall", wall, 224, [this] { press(1, PUNCHHEAVY); }},
        {"thrown high by a combo", 190, 380, [this] { press(1, PUNCH_COMBO); }},
        {"a grapple's start", 90, 180, [this] { press(1, PUNCH); }},
        {"an air punch at a wall", wall, 300,
         [this] {
             press(2, {MOVES::JUMP});
             runUntilIn(2, Jump);
             press(2, PUNCH);
         }},
        {"a backward flip from a close view", 250, 500, [this] { press(1, {MOVES::JUMP_LEFT}); }, "SENATRIX",
         leapFromCloseBy},
        {"shot from afar", 250, 525, [this] { press(2, UNIQUE1); }, "ZEV MAGNATE"},
        // A shot flings a body in the air back to where it lies.
        {"shot as it leaps", 250, 525,
         [this] {
             press(2, UNIQUE1);
             core.wait(200);
             press(1, {MOVES::JUMP_LEFT});
         },
         "ZEV MAGNATE"},
    };
    for (const QSizeF screen : kScreens) {
        for (const auto& move : moves) {
            const QString name =
                QString("%1 on %2 by %3").arg(move.what).arg(screen.width()).arg(screen.height());
            stage().setScreen({.size = screen});
            start({.rounds = std::vector<FightScript::Round>(40, {1, 1, 10}), .WINNER = 1},
                  [&move](FightShowOptions& options) { options.gender2 = move.right; });
            takeOver(0);
            ASSERT_EQ(match().arena().rightWall(), wall) << qPrintable(name);
            state(2).x = move.x;
            state(1).x = move.x - move.distance;
            // Until the view has settled on them.
            core.wait(4000);
            const double settled = match().arena().zoom();
            double largestStep = 0, widest = settled, cut = 0;
            move.move();
            for (int frame = 0; frame < 90; ++frame) {
                const double before = match().arena().zoom();
                loop().advance();
                largestStep = std::max(largestStep, std::abs(match().arena().zoom() - before));
                widest = std::min(widest, match().arena().zoom());
                cut = std::max(cut, bodiesOutside(match(), screenOpenBelow()));
            }
            EXPECT_LE(largestStep, kLargestStep) << qPrintable(name);
            EXPECT_LT(cut, move.cut) << qPrintable(name) << ", from " << settled << " to " << widest;
            show.clean();
        }
    }
}

TEST_F(Flung, OnEveryScreenTheWallsStandWhereTheStreetFillsTheWidestView) {
    for (const QSizeF screen : kScreens) {
        const QString name = QString("%1 by %2").arg(screen.width()).arg(screen.height());
        stage().setScreen({.size = screen});
        start({.WINNER = 1}, [](FightShowOptions& options) { options.gender1 = "BRAWNY ZEV BOLT"; });
        takeOver(2000);
        EXPECT_EQ(match().arena().rightWall(), 588) << qPrintable(name);
        EXPECT_EQ(match().arena().leftWall(), -588) << qPrintable(name);
        const Node& street = *named("Lobby Street.png").at(0);
        const Node& view = *street.parent()->parent()->parent();
        core.wait(4000);
        // Both pressed against the walls, the knockout's shake at its strongest.
        match().fighter(2).aForceDamage = true;
        runUntilCall("screenshot");
        // From the top of the screen down to near the street's edge, shaken up, below which the HUD lies.
        QRectF fightArea = metrics().screenRect();
        fightArea.setBottom(view.contentBounds().bottom() - Arena::kStrongestShake - 1);
        for (int frame = 0; frame < 50; ++frame) {
            loop().advance();
            const QRectF seen = street.contentBounds() & view.contentBounds();
            ASSERT_TRUE(seen.contains(fightArea)) << qPrintable(name);
        }
        show.clean();
    }
}

}  // namespace
}  // namespace vl::fight
