/*
 * Takes over the game pad and turns its buttons and stick into moves and choices among a row of
 * items. The constructor notes whether the pad was listening, stops it, enters a scene of its own
 * and starts it after a delay. Buttons come through press and the stick through push; both move by
 * way of step, which updates current_ and the highlight before onMove is called. leave gives up
 * the scene, and handBack also restores the listening.
 */
#include "kit/controls/controller_menu.h"

#include "core/metrics.h"
#include "kit/base/overlay.h"

namespace vl {
namespace {

/// So that the press which opened the menu does not also answer it.
constexpr double kStartDelayMs = 300;
constexpr double kJoystickRestMs = 300;
constexpr double kFullDeflection = 0.95;
constexpr int kSidewaysAxis = 1;

}  // namespace

ControllerMenu::ControllerMenu(Options options) : options_(std::move(options)) {
    if (!GameController::exists())
        return;
    GameController& pad = GameController::current();
    // Must be read before the stop below, or handBack would not know that the pad had been
    // listening.
    wasListening_ = pad.isListening();
    pad.stop();
    highlight_ = &pad.newHighlight(*this);
    highlight_->submit_action = guarded([this] { choose(); });
    pad.enter_scene({.on_configure_open = guarded([this](Overlay& configuration) {
                         configuration.setPosition(metrics().centre());
                         configuration.show();
                         showHighlight();
                     }),
                     .button_callbacks = guarded([this](GameController::Button button, bool isDown) {
                         if (isDown)
                             press(button);
                     }),
                     .left_joystick = guarded([this](int axis, double value) { push(axis, value); })});
    isEntered_ = true;
    after(kStartDelayMs, [] {
        if (GameController::exists())
            GameController::current().start();
    });
}

void ControllerMenu::setItems(std::vector<Node*> items) {
    items_ = std::move(items);
    current_ = 0;
    // The highlight is the menu's child and the items are its siblings, so the menu itself has to
    // come forward for the highlight to lie above them.
    toFront();
    showHighlight();
}

void ControllerMenu::leave() {
    cancelWork();
    // The exchange lets the scene be exited once only, however often leave and handBack are
    // called.
    if (!std::exchange(isEntered_, false) || !GameController::exists())
        return;
    GameController::current().stop();
    GameController::current().exit_scene();
}

void ControllerMenu::handBack() {
    // Leaving comes first because it stops the pad; the other way round it would undo the start
    // below.
    leave();
    if (std::exchange(wasListening_, false) && GameController::exists())
        GameController::current().start();
}

void ControllerMenu::press(GameController::Button button) {
    using enum GameController::Button;
    if (button == gamepad_left || button == move_left)
        step(-1);
    else if (button == gamepad_right || button == move_right)
        step(1);
    else if (button == A)
        choose();
    else if (button == B || button == start)
        call(options_.onCancel);
    else if (button == connect || button == disconnect)
        showHighlight();
}

void ControllerMenu::push(int axis, double value) {
    if (axis != kSidewaysAxis || std::abs(value) <= kFullDeflection || joystickRest_.isActive())
        return;
    // An empty task serves as a timer. While it is active push ignores the stick, so one held
    // aside steps at most once in 300 ms.
    joystickRest_ = after(kJoystickRestMs, [] {});
    step(value < 0 ? -1 : 1);
}

void ControllerMenu::step(int direction) {
    if (items_.empty())
        return;
    // The walk stops at either end instead of wrapping: with three items, a step right from item 2
    // stays at 2. onMove is called even then.
    current_ = std::clamp(current_ + direction, 0, int(items_.size()) - 1);
    showHighlight();
    call(options_.onMove, current_);
}

void ControllerMenu::choose() {
    if (!items_.empty())
        call(options_.onChoose, current_);
}

void ControllerMenu::showHighlight() {
    if (!highlight_ || !GameController::exists())
        return;
    highlight_->setVisible(!items_.empty() && GameController::current().has_controller());
    if (!items_.empty())
        highlight_->set_toHalfX(*items_[current_]);
}

}  // namespace vl
