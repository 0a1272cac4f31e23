#pragma once

#include "kit/controls/game_controller.h"

namespace vl {

/// Lets a game pad walk along a row of items and choose one. It borrows the pad from whoever had it and hands
/// it back at the latest when it is cleaned. Without a `GameController` it does nothing. Items count from 0.
class ControllerMenu : public Group {
public:
    struct Options {
        std::function<void(int item)> onMove;
        std::function<void(int item)> onChoose;
        Callback onCancel;
    };

    explicit ControllerMenu(Options options);

    /// Highlights the first of them, above them all. They are the menu's siblings.
    void setItems(std::vector<Node*> items);

    /// Stops hearing the pad.
    void leave();

    /// Leaves, and starts the pad again if it was listening when the menu was made.
    void handBack();

private:
    void onClean() override { handBack(); }

    void press(GameController::Button button);
    void push(int axis, double value);
    void step(int direction);
    void choose();
    void showHighlight();

    Options options_;
    std::vector<Node*> items_;
    int current_ = 0;
    GameController::Highlight* highlight_ = nullptr;
    Task joystickRest_;
    bool isEntered_ = false;
    bool wasListening_ = false;
};

}  // namespace vl
