#pragma once

#include <QPointF>
#include <QSizeF>

namespace vl::fight {

/// Keeps both fighters in view. It zooms out as soon as one of them leaves the middle of the screen, and back
/// in a moment after they return. It stays centred on the street unless that would cut a fighter off.
class camera {
public:
    camera(QSizeF screen, double smallestScale) : screen_(screen), smallestZoom_(smallestScale) {}

    /// Makes the next update jump to the widest view, from which the slow opening zoom begins.
    void Reset() { state_ = STATE_INIT; }

    /// One frame, given the fighters' positions in the fight layer.
    void update(QPointF first, QPointF second);

    /// One frame of giving way to a fighter who stands at a wall or has outrun the zoom.
    void keepInSight(double firstX, double secondX);

    double zoom() const { return zoom_; }

    /// How far the street's middle lies right of the screen's.
    double shift() const { return shift_; }

    /// The background lies farther off, so it zooms half as much.
    double backgroundZoom() const { return (1 + zoom_) / 2; }

private:
    enum State { STATE_INIT, STATE_OPENING, STATE_GAME };

    double targetFor(QPointF fighter) const;
    double lagged(double target);

    QSizeF screen_;
    double smallestZoom_;
    State state_ = STATE_INIT;
    double zoom_ = 1;
    double shift_ = 0;
    double recentTarget_ = 1;
    int lag_ = 0;
};

}  // namespace vl::fight
