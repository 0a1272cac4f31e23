#pragma once

#include "engine/base/color.h"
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
        /// Clockwise, from lying flat.
        double angle = 45;
        Color tint = kWhite;
    };

    explicit LightSweep(Options options);

private:
    void sweep();

    Options options_;
};

/// Stars that light up one after the other, each somewhere else in an area, a small square following each.
class Twinkle : public Container {
public:
    struct Options {
        QSizeF size;
        double starSide = 30;
        double squareSide = 9;
    };

    explicit Twinkle(Options options);

private:
    void shineAfter(double delay);
    void flash(Node& glint, double delay, Callback onGone = {});

    Options options_;
};

/// Bursts of streaks all over an area.
class Fireworks : public Group {
public:
    explicit Fireworks(QSizeF area);

private:
    void addBurst(QSizeF area);
};

}  // namespace vl
