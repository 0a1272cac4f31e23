/*
 * Plays whole matches from countdown to result and checks what they report, draw and leave behind.
 * Most tests start a script, take both fighters over, place them and either press a blow or force
 * one with aForceDamage, then wait for a callback in the log. What the share picture holds is
 * measured inside the onScreenshot callback, because its layout applies only while it is taken.
 * Tests that loop clean the show before the next start, and those that change the screen before a
 * match do so ahead of start().
 */
#include "core/metrics.h"
#include "engine/display/bitmap.h"
#include "engine/display/text.h"
#include "fight/kit/sheets.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/overlays/overlay_game_result.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "fight/rules/character_data.h"
#include "match_fixture.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using Show = MatchTest;

TEST_F(Show, CountsDownAndPlaysItsScriptToTheResult) {
    start(fourRounds());
    Node& name = stage().add<Container>(10, 10).hidden();
    show->attachNameToPlayer(2, name, nullptr);
    EXPECT_EQ(timesPlayed("buttonClick.mp3"), 1);
    // The countdown takes about 4.3 seconds; the name attached above is shown only in the play
    // that follows.
    EXPECT_NEAR(runUntilCall("fightstart"), 4300, 150);
    EXPECT_EQ(state(1).direction, IS_FACING_RIGHT);
    EXPECT_EQ(state(2).direction, IS_FACING_LEFT);
    EXPECT_EQ(state(1).x, -160);
    EXPECT_EQ(state(2).x, 160);
    loop().advance();
    EXPECT_TRUE(name.isVisible());
    EXPECT_EQ(name.y(), match().fighter(2).playerSkeleton.getHeadPosition().top() - 10);

    // By hand from here on, since an engine might grapple and so deal a round twice.
    takeOver(280);
    // These are the numbers that the four rounds report, in script order. Only side 1 strikes, yet
    // the round that side 2 wins still costs side 1 its 250: the script decides who loses health,
    // not the kick.
    for (const QString statistic : {"1", "2", "3", "5"}) {
        // A kick pressed during another animation could be lost, so both must have come to rest
        // first. They are then put back at 280, since the hit before may have moved them.
        runUntil([&] { return !state(1).rules().nextAnim && !state(2).rules().nextAnim; });
        place(280);
        press(1, ATTACKS::KICK);
        runUntilCall(statistic);
    }
    EXPECT_TRUE(show->isGameOver());
    EXPECT_EQ(state(1).health, 750);
    EXPECT_EQ(state(2).health, 0);
    EXPECT_FALSE(state(2).rules().isHitGround) << "by the fighters' own reckoning it was no final hit";
    // The picture is ready 200 ms after the last round is reported, well before the result.
    const double untilCapture = runUntil([&] { return bool(show->getShareScreenshot()); });
    EXPECT_NEAR(untilCapture, 200, 1);
    // The last hit's 700 takes a second to drain from the bar; the picture shows it drained.
    EXPECT_DOUBLE_EQ(maskOf(2), 293);
    // Both files hold the same square picture, 640 units a side, and both must be readable again.
    for (const char* file : {"finalHit.jpg", "finalHit.igo"})
        EXPECT_EQ(Picture::fromFile(device().files().path({Folder::Documents, file})).size(),
                  QSizeF(640, 640));
    EXPECT_EQ(NG().timeScale, FINAL_HIT_SLOW_MOTION);
    // Adds the wait for the picture to the wait after it, so the two seconds count from the last
    // hit.
    EXPECT_GE(untilCapture + runUntilCall("gameover"), 2000);

    runUntilIn(1, Anim::WinIdle);
    runUntilIn(2, Anim::LoseIdle);
    // Nothing was reported twice or out of order during the whole match.
    EXPECT_EQ(calls.join(' '), "fightstart 1 2 3 5 screenshot gameover");
}

TEST_F(Show, TheStreetHasNoMorePixelsThanTheClosestViewShows) {
    const QString name = "app_source_folder/ZIV/Images/Game/GameBG/Lobby Street.png";
    const QSizeF baked = Picture::resource(name).size();
    for (const double pixelScale : {1, 4}) {
        stage().setScreen({.pixelScale = pixelScale});
        show.clean();
        start(fourRounds());
        const std::vector<Node*> streets = named("Lobby Street.png");
        ASSERT_EQ(streets.size(), 1u);
        const Picture street = static_cast<const Image&>(*streets[0]).picture();
        // The size in units stays that of the baked picture, whatever number of pixels it is kept
        // in.
        EXPECT_EQ(street.size(), baked);

        // The camera comes no closer than the street's own size. The baked picture has two pixels to a unit.
        const double shown = streets[0]->width() * pixelScale;
        // The picture is scaled down to what the screen can show but not blown up beyond its own
        // pixels. A street baked 1000 units wide has 2000 pixels: shown 1500 pixels wide it keeps
        // 1500, shown 6000 wide it stays at 2000. The tolerance is for rounding to whole pixels.
        EXPECT_NEAR(street.bitmap().image.width(), std::min(shown, 2 * baked.width()), 1) << pixelScale;
    }
    stage().setScreen({});
}

TEST_F(Show, TellsTheResultFromTheTrackedSidesView) {
    // With both sides tracked the sound is that of a win, with one side it follows that side, and
    // with none there is silence.
    const struct {
        int winner;
        bool tracking1, tracking2;
        QString sound;
    } cases[] = {{1, true, true, "Win.mp3"},   {2, true, false, "Lose.mp3"}, {2, false, true, "Win.mp3"},
                 {1, false, true, "Lose.mp3"}, {0, true, false, "Tie.mp3"},  {1, false, false, ""}};
    for (const auto& c : cases) {
        start({.WINNER = c.winner}, [&](FightShowOptions& options) {
            options.tracking1 = c.tracking1;
            options.tracking2 = c.tracking2;
        });
        // Forgets what the start itself played, so that only the sounds of the fight and its
        // result are counted.
        forgetSounds();
        runUntilCall("gameover");
        for (const QString sound : {"Win.mp3", "Lose.mp3", "Tie.mp3"})
            EXPECT_EQ(timesPlayed(sound), sound == c.sound) << qPrintable(sound + " for " + c.sound);
        // The title is the last child put on top of the stage. A draw has a sound but no title,
        // and a match without a tracked side has neither.
        const bool hasTitle = dynamic_cast<overlay_game_result*>(stage().top().children().back());
        EXPECT_EQ(hasTitle, c.winner != 0 && !c.sound.isEmpty());
        show.clean();
        EXPECT_EQ(stage().top().childCount(), 0);
    }
}

TEST_F(Show, TiesAloneEndWithOneMoreHit) {
    start(ties(3));
    runUntil([&] { return calls.count("1") == 3; });
    // Three ties take no health from anyone, so the two still hold 1000 each.
    EXPECT_EQ(state(1).health + state(2).health, 2000);
    runUntilCall("gameover");
    // The one extra hit empties both bars, since a draw has no winner to leave standing.
    EXPECT_EQ(state(1).health, 0);
    EXPECT_EQ(state(2).health, 0);
}

TEST_F(Show, TheInstantFinishRevealsAllAndLeavesAThrowToLand) {
    start(fourRounds());
    takeOver(180);
    // At 180 this is a grapple, which is still under way when its round is reported. The finish is
    // thus asked for in the middle of a throw.
    press(1, ATTACKS::PUNCH);
    runUntilCall("1");
    show->ko_game();
    EXPECT_TRUE(show->KOGAME());
    // The rounds are revealed at once, but the match isn't over until the throw has landed.
    EXPECT_FALSE(show->isGameOver());
    runUntilCall("gameover");
    // The exclamation marks are the rounds revealed without animation; the first was fought out.
    EXPECT_EQ(calls.join(' '), "fightstart 1 2! 3! 5! screenshot gameover");
    EXPECT_EQ(state(1).health, 750);
    // Settling by the script gives 1000 - 300 - 700 = 0. Had the landing's second 300 been kept,
    // it would be -300.
    EXPECT_EQ(state(2).health, 0);
}

/// The health numbers of the band that can be seen, on that side of the screen.
QStringList healthNumbersSeen(int side) {
    QStringList seen;
    for (Node* node : named("")) {
        const auto* text = dynamic_cast<const Text*>(node);
        // Skips a text whose half of the screen isn't the one asked for: on the left half the
        // first comparison is true, which matches side 1 only.
        if (!text || (text->contentBounds().center().x() < metrics().ScreenCenterX) != (side == 1))
            continue;
        // A node is only as visible as all that holds it, so the alphas are multiplied up to the
        // root, with a hidden node counting as 0. A number that has all but faded is left out.
        double alpha = 1;
        bool isHud = false;
        for (const Node* shown = text; shown; shown = shown->parent()) {
            alpha *= shown->isVisible() ? shown->alpha() : 0;
            isHud = isHud || dynamic_cast<const overlay_game_info*>(shown);
        }
        if (isHud && alpha > 0.01)
            seen << text->text();
    }
    // The same number may be drawn by more than one text, and it should count once.
    seen.removeDuplicates();
    return seen;
}

TEST_F(Show, AfterTheInstantFinishThePictureShowsNoHealthThatTheSettlementUndid) {
    // The first round leaves side 2 at 700, and the number shows for 3.2 s.
    const struct {
        // The 3.2 seconds are still running after 500 and 2000 ms, so the number in the picture
        // must have become the final 0. After 4000 ms it has gone, and the finish must not bring
        // it back.
        double sinceLastHit;
        QStringList loser;
    } cases[] = {{500, {"0"}}, {2000, {"0"}}, {4000, {}}};
    for (const auto& c : cases) {
        std::optional<std::array<QStringList, 2>> pictured;
        start(fourRounds(), [&](FightShowOptions& options) {
            // Reads the numbers while the picture is being taken; a moment later they could
            // differ.
            options.onScreenshot = [&](const QRectF&) {
                pictured = {healthNumbersSeen(1), healthNumbersSeen(2)};
            };
        });
        takeOver(180);
        press(1, ATTACKS::PUNCH);
        runUntilCall("1");
        core.wait(300);
        ASSERT_EQ(healthNumbersSeen(2), QStringList{"700"});
        // 300 ms have passed already, so the first case waits only 200 more.
        core.wait(c.sinceLastHit - 300);
        show->ko_game();
        place(180);
        press(1, ATTACKS::PUNCH);
        runUntil([&] { return pictured.has_value(); });
        ASSERT_TRUE(pictured);
        // Side 1 lost 250 in a round that was revealed without a blow, so no number is shown for
        // it.
        EXPECT_EQ((*pictured)[0], QStringList()) << c.sinceLastHit;
        EXPECT_EQ((*pictured)[1], c.loser) << c.sinceLastHit;
        show.clean();
    }
}

TEST_F(Show, ADrawEndedByAnItemWaitsForItsCaptureAndStopsTheRunner) {
    // The thrower either stands still or keeps running while the bottle is in the air; neither may
    // hold up the end.
    for (const std::optional<MOVES> throwersPad : {std::optional<MOVES>(), std::optional(MOVES::RIGHT)}) {
        start({});
        // Twice the wall's distance puts each fighter at its own wall, which gives the bottle the
        // longest flight.
        takeOver(2 * match().arena().rightWall());
        match().fighter(2).UseWeapon(1);
        press(2, ATTACKS::PUNCH);
        runUntil([&] { return match().launcher(2).GetTotalWeaponInScreen() == 1; });
        // The bottle leaves the hand as soon as it is in flight, and the launcher counts it from
        // then on.
        EXPECT_EQ(state(2).activeWeapon, 0);
        held(2).dpad = throwersPad;
        state(1).health = 1;  // So that the bottle knocks it down, and both are at rest in the same frame.
        runUntilCall("gameover");
        // The result must not be announced before the picture exists.
        EXPECT_TRUE(show->getShareScreenshot());
        show.clean();
    }
}

// The view reaches farther than a screen's width from the middle once it widens, most of all on a broad
// screen.
TEST_F(Show, AThrownBottleFliesOnUntilItIsBeyondTheFarthestView) {
    for (const QSizeF screen : {QSizeF(640, 1385), QSizeF(1280, 960)}) {
        stage().setScreen({.size = screen});
        start({.WINNER = 1});
        takeOver(2 * match().arena().rightWall());
        match().fighter(2).UseWeapon(1);
        press(2, ATTACKS::PUNCH);
        runUntil([&] { return match().launcher(2).GetTotalWeaponInScreen() == 1; });
        // A weak handle, so that the test can tell when the launcher has let the bottle go.
        const Weak<Item> bottle = *match().launcher(2).GetWeapon(1);
        // It flies on past side 1.
        bottle->isIgnore = true;
        QRectF lastSeen;
        for (int frame = 0; bottle && frame < 100; ++frame) {
            // Taken before each frame, so after the loop it holds the bounds of the last frame in
            // which the bottle existed.
            lastSeen = bottle->bounds();
            loop().advance();
        }
        const double reach = match().arena().viewReach();
        EXPECT_FALSE(bottle);
        // The bottle flies to the left. In its last frame its right edge was still within reach of
        // the view, and one step of 50 more would have taken it out: it goes neither early nor
        // long after.
        EXPECT_GE(lastSeen.right(), -reach) << screen.width();
        EXPECT_LT(lastSeen.right() - 50, -reach) << screen.width();
        show.clean();
    }
    stage().setScreen({});
}

TEST_F(Show, ClosingAtAnyMomentLeavesNothingToTheNextMatch) {
    // Each moment leaves something pending: the countdown, the freeze of a heavy hit, a daze, and
    // two points around the taking of the picture.
    const std::function<void()> moments[] = {
        [&] { core.wait(3600); },
        [&] {
            takeOver(220);
            press(1, ATTACKS::KICKHEAVY);
            runUntil([&] { return match().isFrozen(); });
        },
        [&] {
            takeOver(400);
            // With two knockdowns already counted, the hit below is the third and leads straight
            // to the daze.
            state(2).onGroundCount = 2;
            match().fighter(2).got_hit(Anim::DamageHFace, false);
            runUntilIn(2, Anim::Dizzy);
        },
        [&] { runUntilCall("screenshot"), core.wait(100); },
        [&] { runUntilCall("screenshot"), core.wait(400); },
    };
    // Lets the start of the runtime settle, so that the figures taken next are a steady baseline.
    core.wait(100);
    const int nodes = Node::liveCount();
    const int jobs = Job::activeCount();
    for (const auto& reachMoment : moments) {
        start(fourRounds());
        reachMoment();
        show.clean();
        // Emptied after the show has closed, so anything that a leftover job reports in the next
        // 3.5 seconds shows up.
        calls.clear();
        core.wait(3500);
        EXPECT_EQ(calls, QStringList());
        EXPECT_EQ(Node::liveCount(), nodes);
        // Fewer jobs than before are fine, since some of those counted at first may have ended by
        // themselves.
        EXPECT_LE(Job::activeCount(), jobs);
        // The last hit slows time down through the globals, which outlive the match; a close
        // during the slow motion has to restore it.
        EXPECT_EQ(NG().timeScale, 1);
        EXPECT_FALSE(NG().gameOverTakingPicture);
        for (int channel = 1; channel <= Audio::kChannels; ++channel)
            EXPECT_FALSE(device().audio().isPlaying(channel));

        start(fourRounds());
        takeOver(320);
        core.wait(500);
        // A new match after the broken-off one must leave its fighters where they were put, 320 /
        // 2 = 160 from the middle and on the ground.
        EXPECT_EQ(state(1).position(), QPointF(-160, match().arena().groundY()));
        show.clean();
    }
}

TEST_F(Show, TenMatchesLeaveNoMoreBehindThanOne) {
    const auto leftAfterMatch = [&](int number) {
        start({.rounds = {{2, 1, 300}, {0, 2, 0}, {1, 3, 1000}}, .WINNER = 1},
              [&](FightShowOptions& options) {
                  // A different opponent each time, so that sheets and sounds kept for earlier
                  // fighters would add up and show.
                  options.gender2 = character_data::CHARACTER_SELECT_LIST()[number];
                  options.tracking1 = true;
                  options.seed = number;
              });
        runUntilCall("gameover");
        show.clean();
        // Gives whatever runs on after the close time to end before it is counted.
        core.wait(4000);
        return std::tuple(Node::liveCount(), Job::activeCount(), device().audio().loadedCount(),
                          NG().sheets.size());
    };
    // The first match may load things that stay for good, so the later ones are compared with what
    // it left and not with an empty start.
    const auto afterOne = leftAfterMatch(0);
    for (int number = 1; number < 10; ++number)
        EXPECT_EQ(leftAfterMatch(number), afterOne);
}

TEST_F(Show, TheSceneryCoversTheTopOfTheScreenWhileTheWidestViewShakes) {
    start({.WINNER = 1});
    takeOver(2 * match().arena().rightWall());
    const Node& street = *named("Lobby Street.png").at(0);
    // The view is the container three levels above the street; its bounds are what the camera
    // shows.
    const Node& view = *street.parent()->parent()->parent();
    core.wait(3000);
    match().fighter(1).aForceDamage = true;
    runUntilCall("screenshot");
    // These frames cover the shaking that the final hit sets off.
    for (int frame = 0; frame < 50; ++frame) {
        loop().advance();
        // The street counts only where the view shows it. A strip one unit high along the top edge
        // of the screen has to lie within that part.
        const QRectF seen = street.contentBounds() & view.contentBounds();
        ASSERT_TRUE(
            seen.contains(QRectF(metrics().screenRect().topLeft(), QSizeF(metrics().ScreenWidth, 1))));
    }
}

TEST_F(Show, LeavesAndNewspapersComeAndGoOutOfSightOfTheWidestView) {
    start({.WINNER = 1}, [](FightShowOptions& options) { options.stageName = "Baverly"; });
    // Fighters at the walls hold the widest view.
    takeOver(2 * match().arena().rightWall());
    core.wait(3000);
    const QRectF screen = metrics().screenRect();
    // Each prop is kept with the bounds it last had, because once it is gone it can no longer be
    // asked.
    std::vector<std::pair<Weak<Node>, QRectF>> seen;
    int gone = 0;
    for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) {
        loop().advance();
        for (const char* name : {"cameo1.png", "cameo2.png", "cameo3.png"}) {
            for (Node* prop : named(name)) {
                // A prop not yet known has just appeared, and this is the only moment to check
                // that it did so off the screen. Props that are gone are dropped from the list
                // every frame, so a new one at a reused address isn't taken for an old one.
                if (std::ranges::none_of(seen,
                                         [&](const auto& known) { return known.first.get() == prop; })) {
                    ASSERT_FALSE(prop->contentBounds().intersects(screen)) << "came in at " << prop->x();
                    seen.emplace_back(*prop, QRectF());
                }
            }
        }
        for (auto& [prop, last] : seen) {
            if (prop) {
                last = prop->contentBounds();
                continue;
            }
            // The prop vanished during this frame, so where it stood a frame earlier must already
            // have been out of sight.
            ASSERT_FALSE(last.intersects(screen)) << "went at " << last.left();
        }
        gone += int(std::erase_if(seen, [](const auto& known) { return !known.first; }));
    }
    // Without this the test would pass if no prop ever came.
    EXPECT_GE(gone, 10);
}

// In the widest view the arrows have shrunk most, and still ride above the name plates, which keep their
// size.
TEST_F(Show, AFighterPressedAtEitherWallIsWholeOnTheScreenWithItsArrowAboveItsPlate) {
    // The widest stance of all, and one that reaches far back.
    for (const auto& [left, right] :
         {std::pair("BRAWNY ZEV BOLT", "HAILSTRIKE"), {"HAILSTRIKE", "BRAWNY ZEV BOLT"}}) {
        start({.WINNER = 1}, [&](FightShowOptions& options) {
            options.gender1 = left;
            options.gender2 = right;
            options.tracking1 = options.tracking2 = true;
        });
        // Asks for 1000 from the middle on each side, beyond the walls; the match then holds both
        // fighters at them, as the loop below checks.
        takeOver(2000);
        core.wait(3000);
        // Long enough for a breath, and for the arrows' bobs.
        for (int frame = 0; frame < 60; ++frame) {
            loop().advance();
            for (const int side : {1, 2}) {
                ASSERT_EQ(std::abs(state(side).x), match().arena().rightWall()) << left << " " << side;
                ASSERT_EQ(arrowUnderPlate(match(), side, metrics().screenRect()), 0) << left << " " << side;
            }
            ASSERT_EQ(bodiesOutside(match(), screenOpenBelow()), 0) << left;
        }
        show.clean();
    }
}

TEST_F(Show, TheLastSceneKeepsALoserFelledAtAWallWhole) {
    for (const auto& [winner, loser] :
         {std::pair(1, "HAILSTRIKE"), {2, "BRAWNY ZEV BOLT"}, {1, "SENATRIX"}}) {
        start({.rounds = {{winner, 1, 1000}}, .WINNER = winner},
              [&](FightShowOptions& options) { (winner == 1 ? options.gender2 : options.gender1) = loser; });
        takeOver(0);
        // The loser's back is to its wall, on the right for side 2 and on the left for side 1.
        const double wall = match().arena().rightWall();
        // Turns 1 into 2 and 2 into 1.
        const int loserSide = 3 - winner;
        state(loserSide).x = loserSide == 2 ? wall : -wall;
        // The winner stands 250 in from the loser, towards the middle.
        state(winner).x = loserSide == 2 ? wall - 250 : 250 - wall;
        match().fighter(winner).aForceDamage = true;
        runUntilCall("gameover");
        core.wait(2000);
        ASSERT_TRUE(state(loserSide).rules().isHitGround) << loser;
        // Guards the test itself: a loser that had slid far from its wall would be easy to keep in
        // view.
        ASSERT_GT(std::abs(state(loserSide).x), wall - 150) << loser << " lies by its wall";
        for (int frame = 0; frame < 30; ++frame) {
            loop().advance();
            ASSERT_EQ(bodiesOutside(match(), screenOpenBelow()), 0) << loser;
        }
        show.clean();
    }
}

TEST_F(Show, TheSharePictureHoldsBothBodiesAfterAFinishAtAWall) {
    // Fighters whose blows and falls reach far out, felled with their backs to a wall, on screens of each
    // shape.
    const struct {
        int winner;
        bool isTapped;
        const char* left;
        const char* right;
        QSizeF screen;
        quint64 seed;
    } finishes[] = {
        {1, false, "RYX", "BRAWNY ZEV BOLT", {640, 1385}, 3},
        {2, false, "OSWIN TRAMBLE", "GIDEON LARCH", {640, 1385}, 5},
        {0, false, "HAILSTRIKE", "ZEV MAGNATE", {640, 1385}, 7},
        {1, true, "ORI-B", "BEX TANNER", {640, 1385}, 11},
        {2, false, "WES CORRIGAN", "RYX", {640, 960}, 13},
        {1, true, "GIDEON LARCH", "OSWIN TRAMBLE", {1280, 960}, 17},
    };
    for (const auto& finish : finishes) {
        const QString name =
            QString("%1 against %2 on %3 wide").arg(finish.left, finish.right).arg(finish.screen.width());
        stage().setScreen({.size = finish.screen});
        // Stays empty until the picture is taken, which is also what the wait below looks for.
        std::optional<double> cut;
        // A draw ends at its first hit, and the tap leaves rounds that it reveals at once.
        FightScript script{.rounds = {{finish.winner, 1, 1000}}, .WINNER = finish.winner};
        if (finish.winner == FightScript::kTie)
            script.rounds.clear();
        // These rounds take 300 from each side and fell nobody, so the tap has something left to
        // settle.
        if (finish.isTapped)
            script.rounds = {{1, 1, 300}, {2, 2, 300}};
        start(script, [&](FightShowOptions& options) {
            options.gender1 = finish.left;
            options.gender2 = finish.right;
            options.seed = finish.seed;
            options.onScreenshot = [&](const QRectF& square) {
                // How far a body reaches out of the square that is kept, not out of the screen.
                cut = bodiesOutside(match(), square);
                EXPECT_TRUE(metrics().screenRect().contains(square)) << qPrintable(name);
            };
        });
        takeOver(0);
        // The struck side's back is to its wall: the right one for side 2, and in a draw as well.
        const int struck = finish.winner == 2 ? 1 : 2;
        // The left wall is negative, so adding 250 for side 1 and taking it off for side 2 both
        // put the striker nearer the middle.
        const double wall = struck == 2 ? match().arena().rightWall() : match().arena().leftWall();
        state(struck).x = wall;
        state(otherSide(struck)).x = wall + (struck == 2 ? -250 : 250);
        if (finish.isTapped)
            show->ko_game();
        match().fighter(otherSide(struck)).aForceDamage = true;
        runUntil([&] { return cut.has_value(); });
        // If no picture came, the infinite cut fails the check instead of passing unnoticed.
        EXPECT_LT(cut.value_or(qInf()), 1) << qPrintable(name);
        EXPECT_GT(std::abs(state(struck).x), std::abs(wall) - 150) << qPrintable(name) << " fell by its wall";
        show.clean();
    }
}

/// Whether it shows, and all that holds it.
bool isShown(const Node& node) {
    // One hidden or wholly transparent ancestor is enough to hide the node.
    for (const Node* at = &node; at; at = at->parent()) {
        if (!at->isVisible() || at->alpha() == 0)
            return false;
    }
    return true;
}

// On a broad screen the square is narrower than the band and the rows of hit texts, and on any screen a
// tracking arrow may stand higher than the square's usual top.
TEST_F(Show, TheSharePictureHoldsTheHitTextsTheBandTheArrowsAndTheNamePlatesWhole) {
    const struct {
        QSizeF screen;
        int winner;
        double struckX;
        /// How high the winner is held, as in a jump, while the picture is taken.
        double lift;
        /// How high the loser is held, as if flung up to the top of the screen.
        double loserLift = 0;
    } finishes[] = {
        {{1280, 960}, 1, 110, 0},
        {{1280, 960}, 2, -400, 0},
        {{640, 960}, 1, 110, 200},
        {{640, 1385}, 2, -110, 200},
        // The loser's name plate comes down over its head to be whole.
        {{1280, 960}, 1, 110, 0, 550},
    };
    // The order matters: the two fixed names come first, so index 2 is "firsthit", which the
    // callback looks up as the text that has to be there.
    QStringList hitTexts{"fx_text_powerkick.png", "fx_text_powerpunch.png"};
    for (const char* word : {"firsthit", "amazing", "psycho", "critical", "counter", "headhit", "combo"})
        hitTexts << sheet(kGameplayData2).frame(QString("texthit_") + word).name();
    for (const auto& finish : finishes) {
        const QString name = QString("side %1 wins on %2 wide").arg(finish.winner).arg(finish.screen.width());
        stage().setScreen({.size = finish.screen});
        bool isTaken = false;
        start(
            {.rounds = {{finish.winner, 1, 1000}}, .WINNER = finish.winner}, [&](FightShowOptions& options) {
                options.tracking1 = options.tracking2 = true;
                options.onScreenshot = [&](const QRectF& square) {
                    isTaken = true;
                    EXPECT_LT(bodiesOutside(match(), square), 1) << qPrintable(name);
                    // A hundredth of a unit on each side absorbs rounding, so that something lying
                    // exactly on the edge counts as held.
                    const QRectF held = square.adjusted(-0.01, -0.01, 0.01, 0.01);
                    const auto expectWhole = [&](const Node& node) {
                        const QRectF bounds = node.contentBounds();
                        EXPECT_TRUE(held.contains(bounds)) << qPrintable(name + " " + node.description())
                                                           << " at " << bounds.left() << " " << bounds.top();
                    };
                    // Those that must be in the picture.
                    expectWhole(*named("UI_Bar.png").at(0)->parent());
                    for (const char* plate : {"MAPLE KITCHEN", "ORBIT LAB"})
                        expectWhole(*named(plate).at(0)->parent());
                    const std::vector<Node*> firstHit = named(hitTexts[2]);
                    // The only blow of the match is its first hit, so exactly one such text must
                    // exist.
                    ASSERT_EQ(firstHit.size(), 1u) << qPrintable(name);
                    expectWhole(*firstHit[0]->parent());
                    // And those that may be left out of it, but never cut.
                    std::vector<Node*> others = named("tag_indicator.png");
                    for (const QString& text : hitTexts) {
                        for (const Node* word : named(text))
                            others.push_back(word->parent());
                    }
                    for (const Node* node : others) {
                        // An arrow or text wholly outside the square is fine, and so is one that
                        // is hidden; one that shows and touches the square must lie in it
                        // completely.
                        if (isShown(*node) && node->contentBounds().intersects(square)) {
                            expectWhole(*node);
                        }
                    }
                    // The square rises for the arrow of a winner held up high.
                    const Node& arrow = match().fighter(finish.winner).indicator()->arrow();
                    // Asked only where the winner is lifted. Otherwise the arrow may stay out of
                    // the picture.
                    EXPECT_TRUE(finish.lift == 0 || (isShown(arrow) && held.contains(arrow.contentBounds())))
                        << qPrintable(name);
                };
            });
        takeOver(0);
        const int struck = otherSide(finish.winner);
        state(struck).x = finish.struckX;
        state(finish.winner).x = finish.struckX + (struck == 2 ? -220 : 220);
        match().fighter(finish.winner).aForceDamage = true;
        runUntilCall("screenshot");
        // The height is written again before every frame, because the fight would otherwise bring
        // the fighters back down before the picture is taken.
        while (!isTaken) {
            // With no lift this keeps the winner on the ground. The loser is touched only when it
            // has a lift of its own, so that elsewhere its fall runs freely.
            state(finish.winner).y = state(finish.winner).baseY - finish.lift;
            if (finish.loserLift > 0)
                state(struck).y = state(struck).baseY - finish.loserLift;
            loop().advance();
        }
        // Only the picture is laid out for the square.
        EXPECT_DOUBLE_EQ(named("UI_Bar.png").at(0)->contentBounds().width(), metrics().ScreenWidth);
        // Arrows left out of the picture must be back on the screen afterwards.
        for (const Node* arrow : named("tag_indicator.png"))
            EXPECT_TRUE(isShown(*arrow)) << qPrintable(name);
        show.clean();
    }
    stage().setScreen({});
}

TEST_F(Show, MayBeCleanedFromItsOwnCallbacks) {
    // Takes any arguments, so the same closer fits callbacks of every signature.
    const auto close = [this](auto...) { show.clean(); };
    // Each closer, and whether the share picture was taken before it.
    const std::pair<std::function<void(FightShowOptions&)>, bool> closers[] = {
        {[&](FightShowOptions& options) { options.fightstart = close; }, false},
        {[&](FightShowOptions& options) { options.makefightmove = close; }, false},
        {[&](FightShowOptions& options) { options.onScreenshotBegin = close; }, false},
        {[&](FightShowOptions& options) { options.onScreenshot = close; }, false},
        {[&](FightShowOptions& options) { options.gameover = close; }, true},
    };
    const File picture{Folder::Documents, "finalHit.jpg"};
    for (const auto& [closer, isPictured] : closers) {
        // The file of the case before would otherwise pass for this one's.
        device().files().remove(picture);
        start({.rounds = {{1, 1, 1000}}, .WINNER = 1}, closer);
        // The handle is weak and turns empty when the callback closes the show, from within the
        // show's own code.
        runUntil([&] { return !show; });
        const QStringList callsBefore = calls;
        core.wait(2500);
        // The closer replaced the fixture's logging callback, so the log holds only what came
        // before the close, and nothing may be added to it.
        EXPECT_EQ(calls, callsBefore);
        EXPECT_EQ(stage().top().childCount(), 0);
        EXPECT_FALSE(NG().gameOverTakingPicture);
        // A close from onScreenshot still leaves no file, while one from gameover finds it
        // written: the picture is saved between the two.
        EXPECT_EQ(device().files().exists(picture), isPictured);
    }
}

}  // namespace
}  // namespace vl::fight
