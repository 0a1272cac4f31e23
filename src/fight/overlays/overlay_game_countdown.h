#pragma once

#include "engine/display/group.h"

namespace vl::fight {

/// The intro of a match: the two names slide in around the versus emblem, then the fight title pops up and
/// shakes. Its timeline starts when it is made; it is hidden until `show`, and then swallows every touch.
class overlay_game_countdown : public Group {
public:
    struct Options {
        std::array<QString, 2> player;
        Callback onFinishAnimation;
    };

    explicit overlay_game_countdown(Options options);

    void show() { setVisible(true); }

    /// One step of the title's shake, once that has begun.
    void Update();

private:
    void slideIn(Group& versus, const QString& name, double side, double delay);
    void popTitle();

    Callback onFinishAnimation_;
    Node* title_ = nullptr;
    int shakesLeft_ = 0;
};

}  // namespace vl::fight
