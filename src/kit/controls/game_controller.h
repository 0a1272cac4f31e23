#pragma once

#include "engine/base/current.h"
#include "engine/display/group.h"

namespace vl {

class Overlay;

/// A game pad's service. The app supplies none; while one exists, the kit alert and the cross-promotion
/// overlay can be worked with it.
class GameController : public Current<GameController> {
public:
    enum class Button {
        gamepad_left,
        gamepad_right,
        move_left,
        move_right,
        up,
        down,
        A,
        B,
        start,
        connect,
        disconnect
    };

    /// Marks what the pad would press.
    class Highlight : public Group {
    public:
        virtual void set_toHalfX(const Node& target) = 0;

        Callback submit_action;
    };

    /// Whom the pad's events go to.
    struct Scene {
        std::function<void(Overlay& configuration)> on_configure_open;
        std::function<void(Button button, bool isDown)> button_callbacks;
        std::function<void(int axis, double normalizedValue)> left_joystick;
    };

    virtual ~GameController() = default;

    virtual bool has_controller() const = 0;
    virtual bool isListening() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void enter_scene(Scene scene) = 0;
    virtual void exit_scene() = 0;
    virtual Highlight& newHighlight(Group& parent) = 0;
};

}  // namespace vl
