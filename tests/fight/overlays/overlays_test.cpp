/*
 * Tests the layers drawn over and behind a fight, each on its own and without a match. A test adds
 * an overlay to the fixture's layer, moves time on with wait in milliseconds, with run in steps or
 * by calling Update, and then finds the resulting nodes by picture name or text. Exact positions
 * and moments are compared, so a change of pace in an overlay shows up here. The finisher also
 * changes the shared SFX_VOL setting, which has to be back at 1 after it is cleaned.
 */
#include <set>

#include "core/metrics.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "fight/overlays/backdrops.h"
#include "fight/overlays/overlay_ambient.h"
#include "fight/overlays/overlay_game_countdown.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/overlays/overlay_game_result.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "fight/overlays/overlay_rvalden_special_move.h"
#include "platform/audio.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using Change = overlay_game_info::Change;
using Number = overlay_game_info::Number;

class Overlays : public FightStage {
protected:
    /// Whether a tap in the middle of the screen reaches what lies beneath the layer.
    bool tapGetsThrough() {
        bool tapped = false;
        auto& beneath = stage().add<Rect>(metrics().screenSize()).at(metrics().centre());
        // Behind everything else, the rectangle gets the tap only if no layer in front takes it.
        beneath.toBack();
        beneath.onTap([&] { tapped = true; });
        touch(Phase::Began, metrics().centre());
        touch(Phase::Ended, metrics().centre());
        // The tap handler refers to a local variable, so the rectangle must be gone before this
        // returns.
        beneath.clean();
        return tapped;
    }

    // Sides count from 1, while the list of bars counts from 0 and is expected to hold side 1
    // first.
    static Image& healthBar(int side) { return static_cast<Image&>(*named("UI_HealthBar.png").at(side - 1)); }
};

TEST_F(Overlays, AHealthBarEmptiesTowardsItsAvatarAtASteadyPace) {
    auto& hud = layer.add<overlay_game_info>({});
    EXPECT_DOUBLE_EQ(hud.bounds().width(), 640);
    hud.SetHealthBar(2, 930, Change::Animated, Number::Shown);
    hud.SetHealthBar(1, 0);
    // The mask moves 200 units a second: 20 after 100 ms, then about 6.67 back in the next 33 ms,
    // which leaves 13.33. The new target is approached from where the bar stands, without a jump.
    // Side 2 is mirrored, hence positive, and stops at its target of 293 * (1 - 0.93) = 20.51.
    wait(100);
    EXPECT_NEAR(maskOf(1), -20, 1e-6);
    hud.SetHealthBar(1, 1000);
    wait(33);
    EXPECT_NEAR(maskOf(1), -40.0 / 3, 1e-6);
    EXPECT_NEAR(maskOf(2), 20.51, 1e-6);

    // The parent is held because it is what gets hidden. The number stays for about 3.2 seconds
    // after the health was set: still there at 3166 ms, gone at 3199 ms.
    const Node& number = *named("930").at(0)->parent();
    wait(3033);
    EXPECT_TRUE(number.isVisible());
    wait(33);
    EXPECT_FALSE(number.isVisible());
}

TEST_F(Overlays, LowHealthIsRedAndItsNumberIsRoundedDownButNeverBelowNothing) {
    auto& hud = layer.add<overlay_game_info>({});
    // The mask is -293 * (1 - health / 1000), so 150 gives -249.05. It uses the exact health while
    // the text is rounded down: 149.6 reads 149 but masks -249.17. Red starts at 150 inclusive,
    // and a health below zero is treated as zero, which matters because a script may overdraw the
    // loser.
    const std::tuple<double, QString, Color, double> cases[] = {
        {151, "151", kWhite, -248.76}, {150, "150", {1, 0, 0}, -249.05}, {149.6, "149", {1, 0, 0}, -249.17},
        {0, "0", {1, 0, 0}, -293},     {-12.5, "0", {1, 0, 0}, -293},    {-1000, "0", {1, 0, 0}, -293}};
    for (const auto& [health, text, tint, mask] : cases) {
        hud.SetHealthBar(1, health, Change::AtOnce, Number::Shown);
        EXPECT_EQ(healthBar(1).tint(), tint) << health;
        EXPECT_EQ(named(text).size(), 2u) << health;
        EXPECT_NEAR(maskOf(1), mask, 0.01) << health;
    }
}

TEST_F(Overlays, TheCountdownBringsTheNamesThenShakesItsTitleAndReportsOnce) {
    int reports = 0;
    auto& countdown = layer.add<overlay_game_countdown>({{"Ann", "Bob"}, [&] { ++reports; }});
    countdown.show();
    EXPECT_FALSE(tapGetsThrough());
    // The names start beyond the right edge and slide in, the first settling by step 51 and the
    // second by step 63.
    EXPECT_GT(named("Ann").at(0)->contentBounds().left(), 640);
    run(countdown, 51);
    EXPECT_EQ(named("Ann").at(0)->x(), -50);
    run(countdown, 12);
    EXPECT_EQ(named("Bob").at(0)->x(), 50);

    const Node& title = *named("txt_fight.png").at(0);
    run(countdown, 15);
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(named("Ann").size(), 0u);
    EXPECT_EQ(heard().size(), 1);
    run(countdown, 2);
    // The title must be off its centre of 320 at every one of these 19 steps, by 2 to 4 units, and
    // the callback must not come before the shaking is over.
    for (int step = 1; step <= 19; ++step) {
        EXPECT_EQ(reports, 0);
        run(countdown, 1);
        EXPECT_THAT(std::abs(title.x() - 320), testing::AnyOf(2, 3, 4));
    }
    EXPECT_FALSE(title.isVisible());
    // By step 129 the callback has come, and exactly once.
    run(countdown, 30);
    EXPECT_EQ(reports, 1);
}

TEST_F(Overlays, TheIntroKeepsLongNamesOnTheScreen) {
    const QString longest = "The Most Extraordinarily Long Channel Name Anyone Has Ever Chosen";
    const QString arabic = "قناة الطبخ المنزلي السريع والسهل للعائلة كلها";
    auto& countdown = layer.add<overlay_game_countdown>({{longest, arabic}});
    countdown.show();
    // After 63 steps both names are in their final places, so their bounds can be compared with
    // the screen.
    run(countdown, 63);
    std::vector<const Text*> texts;
    for (const Node* node : named(""))
        if (const auto* text = dynamic_cast<const Text*>(node))
            texts.push_back(text);
    ASSERT_EQ(texts.size(), 2u);
    for (const Text* text : texts) {
        const QRectF bounds = text->contentBounds();
        EXPECT_GE(bounds.left(), 0) << text->text();
        EXPECT_LE(bounds.right(), metrics().ScreenWidth) << text->text();
        // A long name is shrunk from 50, but not below 30; what still does not fit is cut at the
        // end and closed with dots.
        EXPECT_GE(text->style().size, 30) << text->text();
    }
    EXPECT_TRUE(texts[0]->text().startsWith("The Most") && texts[0]->text().endsWith("..."))
        << texts[0]->text();

    // The old names are removed first. The size is read without calling show, so it has to be
    // settled when the countdown is built.
    layer.clear();
    layer.add<overlay_game_countdown>({{"Ann", "Bob"}});
    EXPECT_EQ(static_cast<const Text&>(*named("Ann").at(0)).style().size, 50)
        << "a short name keeps its size";
}

TEST_F(Overlays, TheResultBlocksTouchesUntilItsCallbackCleansIt) {
    std::optional<Result> reported;
    layer.add<overlay_game_result>({IS_LOSE, [&](Result result) {
                                        // The callback clears the layer that holds the overlay
                                        // calling it, so the overlay must cope with being removed
                                        // during its own call.
                                        reported = result;
                                        layer.clear();
                                    }});
    EXPECT_EQ(named("TitleLose.png").size(), 1u);
    // The result is still blocking at 1566 ms and has reported by 1599 ms.
    wait(1566);
    EXPECT_FALSE(tapGetsThrough());
    wait(33);
    EXPECT_EQ(reported, IS_LOSE);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(Overlays, AnIndicatorFollowsItsFighterAndOutlivesTheOther) {
    auto& first = layer.add<overlay_player_indicator>();
    layer.add<overlay_player_indicator>().Update(120, IS_FACING_LEFT);
    // Both indicators use the same picture, so the one found below is the second, which must keep
    // working after the first is gone.
    first.clean();
    wait(900);
    EXPECT_EQ(named("tag_indicator.png").at(0)->localToContent({}), QPointF(-30, -540));
}

TEST_F(Overlays, LeavesBlowAwayAndTheCanHopsWhenTheGroundShakes) {
    overlay_ambient ambient({.leftEdge = -588, .rightEdge = 588, .streetY = 500});
    // The can is created first, which makes it child 0. It is also the only item that stays, so
    // the reference to it remains valid when the others are removed.
    ambient.Create(layer, overlay_ambient::Type::coke);
    for (int i = 0; i < 20; ++i)
        ambient.Create(layer, i % 2 ? overlay_ambient::Type::leaf : overlay_ambient::Type::newspaper,
                       {.direction = i < 15 ? IS_FACING_RIGHT : IS_FACING_LEFT});
    const Node& can = layer.child(0);
    const double restingY = can.y();
    ambient.ShakeHappen();
    // A smaller y is higher up: within 5 steps the can must rise by at least 45. After 125 steps
    // it lies exactly where it was, and all 20 leaves and newspapers have left the layer.
    run(ambient, 5);
    EXPECT_LE(can.y(), restingY - 45);
    EXPECT_EQ(layer.childCount(), 21);
    run(ambient, 120);
    EXPECT_EQ(can.y(), restingY);
    EXPECT_EQ(layer.childCount(), 1);
}

TEST_F(Overlays, TheWheelTurnsClockwiseWithItsCartsUpright) {
    auto& pier = layer.add<overlay_dockAndWheel>();
    for (int i = 0; i < 900; ++i)
        pier.Update();
    const Node& firstCart = *named("FerrisCart2.png").at(0);
    EXPECT_NEAR(firstCart.x(), -220, 1e-6);
    // The sum is -105. A rotation of 0 shows that the cart is carried round without being tilted
    // by the wheel.
    EXPECT_NEAR(firstCart.y(), -260 + 145 + 10, 1e-6);
    EXPECT_EQ(firstCart.rotation(), 0);
}

TEST_F(Overlays, TheCrowdMovesButKeepsItsRows) {
    auto& crowd = layer.add<overlay_audience>({.leftX = -384, .rightX = 384});
    // A set counts each fan once, however many frames it is seen in.
    std::set<const Node*> movers;
    for (int frame = 0; frame < 400; ++frame) {
        crowd.Update();
        for (const Node* fan : named(".png", crowd)) {
            ASSERT_TRUE(fan->y() <= 0 && fan->y() >= -40);
            if (fan->y() < -20)
                movers.insert(fan);
        }
    }
    EXPECT_GT(movers.size(), 5u);
}

TEST_F(Overlays, TheFinisherFadesItsSoundLandsItsHitAndEnds) {
    std::vector<double> moments;
    // Damage and ending share this note, so two entries 200 ms apart are expected, and an extra
    // call of either would show.
    const auto note = [&] { moments.push_back(loop().elapsedMs()); };
    layer.add<overlay_rvalden_special_move>(
        {.opponent = true, .onDamage = note, .onFinishedAnimation = note});
    EXPECT_EQ(named("FINISH HER!!").size(), 1u);
    // The volume comes back after the fade, so its lowest value has to be tracked frame by frame.
    double quietest = 1;
    for (int frame = 0; frame < 27 * kFramesPerSecond; ++frame) {
        loop().advance();
        quietest = std::min(quietest, NG().saveFile.SFX_VOL);
    }
    EXPECT_NEAR(quietest, 0, 1e-9);
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_NEAR(moments[1] - moments[0], 200, 1);
    EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(Overlays, TheFinisherCleanedAtAnyMomentLeavesNoTimerAndNoFadedVolume) {
    NG().audio.init();
    // Counted after the audio is started, so that jobs of its own belong to the baseline.
    const int jobs = Job::activeCount();
    // Ten moments are tried, from 300 to 24600 ms, to catch the finisher in different phases.
    for (double ms = 300; ms < 25000; ms += 2700) {
        // The handle is weak because the finisher removes itself when it is over. No callbacks are
        // given, so it must also run without them.
        const Weak<Node> finisher = layer.add<overlay_rvalden_special_move>({});
        wait(ms);
        finisher.clean();
        // This leaves time for the volume to return; then both the setting and the device's
        // channels, numbered from 1, must be at full volume.
        wait(1100);
        EXPECT_EQ(Job::activeCount(), jobs) << ms;
        EXPECT_EQ(NG().saveFile.SFX_VOL, 1) << ms;
        for (int channel = 1; channel <= Audio::kChannels; ++channel)
            ASSERT_EQ(device().audio().volume(channel), 1) << ms;
    }
}

}  // namespace
}  // namespace vl::fight
