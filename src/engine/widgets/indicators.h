#pragma once

#include "engine/display/shapes.h"

namespace vl {

/// A picture that turns by elapsed time while something is awaited.
class Spinner : public Image {
public:
    explicit Spinner(double side = 50, Color color = kWhite);

    /// It turns from the start.
    void start();
    void stop() { turning_.cancel(); }

private:
    Task turning_;
};

/// A ring that fills clockwise from the top.
class ProgressRing : public Node {
public:
    struct Options {
        double radius = 50;
        double thickness = 10;
        Color color = kWhite;
        Color trackColor = kWhite.withAlpha(0.2);
        double progress = 0;
    };

    explicit ProgressRing(Options options) : options_(options) {}

    /// From 0 to 1.
    double progress() const { return options_.progress; }
    void goTo(double progress, double ms = 0, Callback onComplete = {});

    QRectF localBounds() const override { return centred({2 * options_.radius, 2 * options_.radius}); }

protected:
    void draw(Canvas& canvas) const override;

private:
    Options options_;
    Task filling_;
};

}  // namespace vl
