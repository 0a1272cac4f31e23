#pragma once

#include "engine/display/group.h"
#include "fight/kit/constants.h"

namespace vl::fight {

/// The status band of a match: health bar, health number, rage bar and avatar for side 1 on the left and
/// side 2 on the right. Its origin is the middle of its top edge, and it is as wide as the screen.
class overlay_game_info : public Group {
public:
    struct Options {
        /// Each is also that fighter's maximum.
        std::array<double, 2> health{HEALTH.MAX, HEALTH.MAX};
        Callback onClose;
    };

    enum class Change { Animated, AtOnce };
    /// Whether the number flashes up. One already on show takes the new health either way.
    enum class Number { Hidden, Shown };

    explicit overlay_game_info(Options options);

    void SetHealthBar(int index, double health, Change change = Change::Animated,
                      Number number = Number::Hidden);
    void SetRageBar(int index, double rage, Change change = Change::Animated);
    void SetMaxHealth(int index, double max) { side(index).maxHealth = max; }

    /// Takes the picture in, on top of any earlier one. It ends with the band at the latest.
    void SetCharIcon(int index, Node& picture);

    /// Scales the band to that width in its parent's units. It starts as wide as the screen.
    void spanWidth(double width);

    /// Brings the group for weapon counters to its place. No match puts counters in it.
    void ShowWeaponsGroup();

    void show() { setVisible(true); }
    void hide();

private:
    class Bar;
    class HealthNumber;

    struct Side {
        double maxHealth = HEALTH.MAX;
        Bar* health = nullptr;
        HealthNumber* number = nullptr;
        Bar* rage = nullptr;
    };

    Side& side(int index) { return sides_[index == 1 ? 0 : 1]; }

    Callback onClose_;
    Group& weapons_;
    std::array<Side, 2> sides_;
};

}  // namespace vl::fight
