/*
 * Button presses and stick movements from a scripted game pad are fed to a three-button alert,
 * which puts its answer into `calls`. The alert takes input once its entrance is over, hence the
 * wait after ask(). When it goes, the pad must have no scene left and must listen only if it did
 * before.
 */
#include "kit/dialogs/QV_Alert.h"
#include "kit/kit_test.h"
#include "support/scripted_controller.h"

namespace vl {
namespace {

using enum GameController::Button;

class GamePad : public KitTest {
protected:
    // Indexes count from 1, so 0 is free to mean that no button was chosen.
    void ask() {
        showAlert({.buttons = {"One", "Two", "Three"}, .onClose = [this](KitAlert::Result result) {
                       calls.push_back(result.index.value_or(0));
                   }});
    }

    ScriptedController pad;
};

TEST_F(GamePad, WalksAlongAnAlertsButtonsAndIsHandedBack) {
    pad.start();
    ask();
    pad.press(A);  // Too early.
    wait(400);
    // Three steps to the right end on the last button and one step back on the middle one, which
    // gives index 2.
    for (const auto button : {gamepad_right, move_right, gamepad_right, gamepad_left})
        pad.press(button);
    EXPECT_EQ(find<GameController::Highlight>().contentBounds().center().x(), kCentre.x());
    pad.press(A);
    wait(200);

    EXPECT_EQ(calls, std::vector{2});
    EXPECT_TRUE(pad.listens);
    EXPECT_TRUE(pad.scenes.empty());
}

TEST_F(GamePad, AHeldJoystickStepsOnlyAfterARest) {
    ask();
    wait(400);
    for (const double value : {-0.9, 1.0, 1.0})
        pad.scenes.back().left_joystick(1, value);
    pad.press(A);
    wait(200);
    EXPECT_EQ(calls, std::vector{2});
}

TEST_F(GamePad, IsLeftAsItWasFoundByACancelledOrCleanedAlert) {
    ask();
    wait(400);
    pad.press(B);
    wait(200);
    ask();
    // An alert that is cleaned reports nothing, so the only entry in `calls` is the 0 from the
    // cancelled one.
    find<QV_Alert>().clean();
    wait(400);

    EXPECT_EQ(calls, std::vector{0});
    EXPECT_FALSE(pad.listens);
    EXPECT_TRUE(pad.scenes.empty());
}

}  // namespace
}  // namespace vl
