/*
 * Drives buttons, link labels and splash scenes with touches and waits on a FightStage, and reads
 * the outcome from callbacks, node properties and the current scene. A button acts some time after
 * its press, so a test has to wait between the touch and the expectation.
 */
#include "fight/kit/widgets.h"

#include "fight/kit/buttons.h"
#include "fight/kit/splash.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using FightWidgets = FightStage;

constexpr char kPicture[] = "app_source_folder/ZIV/Images/Game/tag_indicator.png";

TEST_F(FightWidgets, AButtonActsOnceItsPressHasPlayedOut) {
    int presses = 0;
    const auto count = [&](const Touch&) { ++presses; };
    for (const QString overFile : {kPicture, ""}) {
        presses = 0;
        auto& button =
            layer.add<NRV_Button>({.defaultFile = kPicture, .overFile = overFile, .onPress = count});
        touch(Phase::Began, {});
        wait(66);
        touch(Phase::Ended, {});
        // A second touch while the first press plays out starts no press of its own: 66 + 34 = 100
        // ms after the first touch, the count is 1.
        touch(Phase::Began, {});
        EXPECT_EQ(presses, 0);
        wait(34);
        EXPECT_EQ(presses, 1);

        button.SetEnabled(false);
        touch(Phase::Began, {});
        wait(500);
        EXPECT_EQ(presses, 1);
        button.clean();
    }
    EXPECT_THROW(layer.add<NRV_Button>({}), std::invalid_argument);
}

TEST_F(FightWidgets, CleaningOneButtonLeavesAnothersPressAlone) {
    int presses = 0;
    auto& other = layer.add<NRV_FlexibleButton>({.label = {{"Other"}}}).atY(300);
    layer.add<NRV_FlexibleButton>({.onPress = [&](const Touch&) { ++presses; }, .label = {{"Play"}}});
    // The touch meets the second button, as the first was moved to 300; cleaning that first one
    // must not cancel the waiting press.
    touch(Phase::Began, {});
    other.clean();
    wait(100);
    EXPECT_EQ(presses, 1);
}

TEST_F(FightWidgets, AFlexibleButtonsFrameFitsItsFirstLabel) {
    auto& button = layer.add<NRV_FlexibleButton>({.label = {{"Play again"}}});
    const QSizeF label = named("Play again").back()->size();
    // The width grows in steps of 18, with one more than the whole steps in the label: a label 100
    // wide takes 5 + 1 steps, 108, and with the 39 added the frame is 147 wide.
    const QSizeF expected(18 * (int(label.width() / 18) + 1) + 39, label.height() + 36);
    EXPECT_EQ(button.size(), expected);
    button.SetLabel("Go");
    EXPECT_EQ(named("Go").size(), 4u);
    EXPECT_EQ(button.size(), expected);
    EXPECT_THROW(layer.add<NRV_FlexibleButton>({}), std::invalid_argument);
}

TEST_F(FightWidgets, ALinkAnswersAReleaseAnywhereUnlessASpinnerCoversIt) {
    int calls = 0;
    auto& text =
        static_cast<Text&>(layer.add<NRV_Label>({.text = "Help", .callBack = [&] { ++calls; }}).child(0));
    touch(Phase::Began, {});
    EXPECT_EQ(text.style().color, HIGHLIGHTED_CLR);
    touch(Phase::Ended, {300, 300});
    EXPECT_EQ(text.style().color, TEXT_CLR);
    EXPECT_EQ(calls, 1);

    stage().add<NRV_Spinner>();
    touch(Phase::Began, {5, 0});
    touch(Phase::Ended, {5, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(FightWidgets, TheSplashKeepsTheChosenWordAndLeavesAfterFiveSeconds) {
    bool hasLeft = false;
    stage().scenes().add<NRV_Splash_Legacy>("splash");
    stage().scenes().gotoScene("splash", setParams({[&] { hasLeft = true; }, SplashParams::Word::build}));
    Node& word = *named("NRV_Splash_build.png").at(0);
    wait(2500);
    EXPECT_EQ(word.position(), QPointF(0.98 * 320, 480 - 260));
    // This makes 2500 + 2466 = 4966 ms: the word has arrived, but the scene stays until 5000.
    wait(2466);
    EXPECT_EQ(word.position(), QPointF(320, 480));
    EXPECT_EQ(word.alpha(), 1);
    EXPECT_EQ(named("NRV_Splash_apps.png").at(0)->alpha(), 0.01);
    EXPECT_FALSE(hasLeft);
    wait(34);
    EXPECT_TRUE(hasLeft);
    EXPECT_EQ(stage().scenes().current(), nullptr);
}

TEST_F(FightWidgets, TheEmptySplashGoesOnAtOnce) {
    Scenes& scenes = stage().scenes();
    scenes.add<NRV_Splash>("splash");
    scenes.add<NRV_Splash_legacyScreen>("black");
    scenes.gotoScene("splash", setParams({QString("black")}));
    EXPECT_EQ(scenes.currentName(), "black");

    bool wasRemovedFirst = false;
    // A function as the target runs within gotoScene, after the splash has been taken off, so it
    // finds no current scene. No wait is needed before the expectation.
    scenes.gotoScene("splash", setParams({[&] { wasRemovedFirst = !scenes.current(); }}));
    EXPECT_TRUE(wasRemovedFirst);
}

}  // namespace
}  // namespace vl::fight
