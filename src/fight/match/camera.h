#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

namespace vl::fight {

/// Keeps both fighters in view. It zooms out as soon as one of them leaves the middle of the screen, and back
/// in a moment after they return. It never pans.
class camera {
public:
    /// `bodyHalfWidth` is how far a fighter reaches beyond its middle; the camera keeps that much in view.
    /// `deepestZoom`, if it is smaller than `smallestScale`, is how far it may widen where a body would be
    /// cut.
    camera(QSizeF screen, double smallestScale, double bodyHalfWidth = 0, double deepestZoom = 1)
        : screen_(screen),
          smallestZoom_(smallestScale),
          deepestZoom_(std::min(deepestZoom, smallestScale)),
          bodyHalfWidth_(bodyHalfWidth) {}

    /// Makes the next update jump to the widest view, from which the slow opening zoom begins.
    void Reset() { state_ = STATE_INIT; }

    /// One frame, given the fighters' positions in the fight layer and how far from its middle each body's
    /// outer side lies, if that is farther than the body's half-width says.
    void update(QPointF first, QPointF second, double firstOuterSide = 0, double secondOuterSide = 0);

    /// Where the bodies would be cut at the zoom that `update` chose, this widens the view at once, down to
    /// the deepest zoom, and holds it there as it holds any other zoom-out.
    void widenTo(double zoom);

    double zoom() const { return zoom_; }

    /// The background lies farther off, so it zooms half as much.
    double backgroundZoom() const { return (1 + zoom_) / 2; }

private:
    enum State { STATE_INIT, STATE_OPENING, STATE_GAME };

    double targetFor(QPointF fighter, double outerSide) const;
    double lagged(double target);

    QSizeF screen_;
    double smallestZoom_;
    double deepestZoom_;
    double bodyHalfWidth_;
    State state_ = STATE_INIT;
    double zoom_ = 1;
    double recentTarget_ = 1;
    int lag_ = 0;
};

/// The zoom, at most `zoom`, at which `shown`, now seen at `zoom` about `anchor`, lies inside `frame`, so far
/// as zooming out can bring it in: only the sides of `frame` that lie beyond the anchor count. All in the
/// coordinates of the screen.
double zoomToHold(const QRectF& shown, double zoom, QPointF anchor, const QRectF& frame);

}  // namespace vl::fight
