// The camera in a match, on screens of every shape: it glides, and it keeps flung bodies whole.

#include <span>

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

/// The phones' screens, on which the view stands closer than on the broad one.
constexpr std::array kPhones{kScreens[0], kScreens[1], kScreens[2]};
/// The tall phone's, on which the view of two fighters near the middle stands closest.
constexpr std::array kTallPhone{kScreens[0]};

/// The largest step, and what rounding may add to it.
constexpr double kLargestStep = camera::kLargestStep + 1e-9;

TEST_F(Flung, TheViewGlidesOutInTimeToHoldAFlungBody) {
    const double wall = 588;
    // A leap drifts 30 a frame, faster than the glide can follow from a close view: from its crouch on the
    // view is on its way, and still the leap's body is cut a little for a few frames.
    const double leapFromCloseBy = 10;
    // The script has side 1 strike: it runs in until it stands that close to side 2, and punches at once.
    const auto runInAndPunch = [this](double within) {
        held(1).dpad = MOVES::RUN_RIGHT;
        runUntil([&] { return state(2).x - state(1).x < within; });
        held(1) = {};
        press(1, PUNCH);
    };
    const struct {
        const char* what;
        /// Where side 2 stands, and side 1 that far to its left.
        double x, distance;
        std::function<void()> move;
        QString right = "SENATRIX";
        /// How much of a body the screen may cut.
        double cut = Framing::kLeastCut;
        /// Where the moment shows what it holds: elsewhere the view stands wide enough without it.
        std::span<const QSizeF> screens = kScreens;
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
        // Shot nearer the middle, it falls back out from the height of its leap and lies far beyond where it
        // was struck.
        {"shot as it leaps straight up", 250, 400,
         [this] {
             press(2, UNIQUE1);
             core.wait(200);
             press(1, {MOVES::JUMP});
         },
         "ZEV MAGNATE", Framing::kLeastCut, kTallPhone},
        // A pistol's shot lands from any distance: the view makes room for its reel while the shot is under
        // way.
        {"shot by a pistol from afar", 150, 450, [this] { press(2, UNIQUE1); }, "SENATRIX",
         Framing::kLeastCut, kPhones},
        // The reel carries the body outwards, beyond its opponent, far past where it stood.
        {"a light punch at the edge of a close view", 250, 294, [this] { press(1, PUNCH); }, "SENATRIX",
         Framing::kLeastCut, kTallPhone},
        // The punch lands a few frames after the run ends: the view has made room for its reel since the
        // hitter came that close.
        {"a light punch at the end of a run", 260, 360, [&] { runInAndPunch(290); }, "WES CORRIGAN",
         Framing::kLeastCut, kTallPhone},
        // While the hitter stands a little farther off than a light punch lands, the view does not close in
        // on the victim that has stepped nearer: the hitter then runs in and punches, and the reel still
        // fits.
        {"a light punch after the victim steps in", 260, 351,
         [&] {
             held(2).dpad = MOVES::RUN_LEFT;
             runUntil([this] { return state(2).x < 220; });
             held(2) = {};
             core.wait(2000);
             runInAndPunch(290);
         },
         "WES CORRIGAN", Framing::kLeastCut, kTallPhone},
    };
    for (const QSizeF screen : kScreens) {
        for (const auto& move : moves) {
            if (std::ranges::find(move.screens, screen) == move.screens.end())
                continue;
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

// A leap drifts on until it lands, and the view sets off for where it lands from the start of the flight
// rather than for where the leap will be a few frames on. Scripted leaps show none of it, since the view
// widens at the end of each frame by what is left of its step; one match of the driver's `framing` series
// does, on the tall phone. There a fighter flips backwards from a close view to the wall while the view
// glides out at its fastest: the body is still cut for a frame, by 7.7, and without the aim at the landing
// for two frames, by 10. The match is the one in which the driver's figures notice it; a change to play picks
// others.
TEST_F(Flung, TheViewSetsOffForWhereALeapLands) {
    constexpr int kSeries = 14, kMatch = 141, kMatches = 300;
    stage().setScreen({.size = kTallPhone[0]});
    Framing framing;
    const MatchReport report = playSoakMatch(kMatch, kMatches, &framing, kSeries);
    EXPECT_EQ(report.fault, "");
    EXPECT_LT(framing.worstCut, 9);
    stage().setScreen({});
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

// The share picture widens the view for itself alone: the screen glides on through the knockout, and the
// picture places each plate over its own head from its own view, with each arrow clear above its plate.
TEST_F(Flung, AKnockoutGlidesOnAndItsPictureKeepsEachPlateOverItsHeadAndEachArrowInSight) {
    const struct {
        QSizeF screen;
        const char* left;
        const char* right;
        const char* stageName;
        /// Where the loser stands, at its wall or in the middle, and the winner that far to its left.
        double loserX, distance;
        quint64 seed;
    } finishes[] = {
        {{640, 1385}, "RYX", "BRAWNY ZEV BOLT", "Boxing Ring", 588, 250, 4},
        {{640, 960}, "RYX", "BRAWNY ZEV BOLT", "Boxing Ring", 588, 250, 4},
        {{1280, 960}, "RYX", "BRAWNY ZEV BOLT", "Boxing Ring", 588, 250, 4},
        {{640, 1385}, "GIDEON LARCH", "HAILSTRIKE", "Pier", 588, 220, 9},
        {{640, 1385}, "ORI-B", "SENATRIX", "Lobby", 100, 200, 21},
        {{640, 960}, "OSWIN TRAMBLE", "WES CORRIGAN", "Baverly", 300, 240, 33},
    };
    for (const auto& finish : finishes) {
        const QString name = QString("%1 fells %2 on %3 by %4")
                                 .arg(finish.left, finish.right)
                                 .arg(finish.screen.width())
                                 .arg(finish.screen.height());
        stage().setScreen({.size = finish.screen});
        std::optional<double> plateFromHead, arrowInPicture;
        start({.rounds = {{1, 1, 1000}}, .WINNER = 1}, [&](FightShowOptions& options) {
            options.gender1 = finish.left;
            options.gender2 = finish.right;
            options.stageName = finish.stageName;
            options.seed = finish.seed;
            options.tracking1 = options.tracking2 = true;
            options.onScreenshot = [&](const QRectF& square) {
                plateFromHead = namePlatesFromHeads(match());
                arrowInPicture =
                    std::max(arrowUnderPlate(match(), 1, square), arrowUnderPlate(match(), 2, square));
            };
        });
        takeOver(0);
        core.wait(600);
        state(2).x = finish.loserX;
        state(1).x = finish.loserX - finish.distance;
        match().fighter(1).aForceDamage = true;
        double largestStep = 0, arrowInPlay = 0;
        for (const double end = loop().elapsedMs() + 60000;
             match().gameState() != GAME_STATE_RESULT && loop().elapsedMs() < end;) {
            const double before = match().arena().zoom();
            loop().advance();
            largestStep = std::max(largestStep, std::abs(match().arena().zoom() - before));
            for (const int side : {1, 2})
                arrowInPlay = std::max(arrowInPlay, arrowUnderPlate(match(), side, metrics().screenRect()));
        }
        ASSERT_TRUE(plateFromHead) << qPrintable(name);
        EXPECT_LE(largestStep, kLargestStep) << qPrintable(name);
        EXPECT_LE(*plateFromHead, 80) << qPrintable(name);
        EXPECT_LE(*arrowInPicture, 0.25) << qPrintable(name);
        EXPECT_LE(arrowInPlay, 0.25) << qPrintable(name);
        show.clean();
    }
    stage().setScreen({});
}

}  // namespace
}  // namespace vl::fight
