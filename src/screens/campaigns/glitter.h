#pragma once

#include "engine/display/group.h"

namespace vl {

/// A streak of light that crosses an area from left to right, and then removes itself.
class LightSweep : public Container {
public:
    struct Options {
        QSizeF size;
        double thickness = 60;
        double delay = 0;
        double time = 2000;
        /// Sweeps again and again, each time after the delay.
        bool repeats = false;
    };

    explicit LightSweep(Options options);

private:
    void sweep();

    Options options_;
};

/// Stars that light up one after the other, each somewhere else in an area.
class Twinkle : public Container {
public:
    explicit Twinkle(QSizeF size);

private:
    void shineAfter(double delay);
    void flash(Node& glint, double smallestScale, double delay, Callback onGone = {});
};

/// Bursts of streaks all over an area.
class Fireworks : public Group {
public:
    explicit Fireworks(QSizeF area);

private:
    void addBurst(QSizeF area);
};

}  // namespace vl
