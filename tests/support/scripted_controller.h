#pragma once

#include "kit/controls/game_controller.h"

namespace vl {

/// A game pad whose buttons a test presses. Like a real one, it is heard only while it listens.
class ScriptedController : public GameController {
public:
    bool has_controller() const override { return true; }
    bool isListening() const override { return listens; }
    void start() override { listens = true; }
    void stop() override { listens = false; }
    void enter_scene(Scene scene) override { scenes.push_back(std::move(scene)); }
    void exit_scene() override { scenes.pop_back(); }
    Highlight& newHighlight(Group& parent) override { return parent.add<Mark>(); }

    void press(Button button) const {
        for (const bool isDown : {true, false}) {
            if (listens && !scenes.empty())
                call(scenes.back().button_callbacks, button, isDown);
        }
    }

    bool listens = false;
    std::vector<Scene> scenes;

private:
    struct Mark : Highlight {
        void set_toHalfX(const Node& target) override { setPosition(target.position()); }
    };
};

}  // namespace vl
