#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

namespace vl::fight {

/// Keeps both fighters in view. It zooms out as soon as one of them leaves the middle of the screen, or as a
/// body heads for the screen's edge, and back in a moment after they return. It never pans. Between two
/// frames the zoom changes by no more than `kLargestStep`.
class camera {
public:
    /// The most the zoom changes from one frame to the next.
    static constexpr double kLargestStep = 0.025;
    /// How much the speed of a zoom-out grows from one frame to the next as it sets off: the glide reaches
    /// its largest step within two frames.
    static constexpr double kSetOff = 0.0125;
    /// How much the speed of a zoom-out falls from one frame to the next as it comes to rest.
    static constexpr double kEase = 0.006;

    enum class Pace { Glide, AtOnce };

    /// `openingZoom` is where the opening zoom begins, and `widestZoom`, if it is smaller, how far the view
    /// may widen. `bodyHalfWidth` is how far a fighter reaches beyond its middle; the camera keeps that much
    /// in view.
    camera(QSizeF screen, double openingZoom, double bodyHalfWidth = 0, double widestZoom = 1)
        : screen_(screen),
          openingZoom_(openingZoom),
          widestZoom_(std::min(widestZoom, openingZoom)),
          bodyHalfWidth_(bodyHalfWidth) {}

    /// Makes the next update jump to the opening zoom, from which the slow opening zoom begins.
    void Reset() { state_ = STATE_INIT; }

    /// One frame, given the fighters' positions in the fight layer, how far from its middle each body's
    /// outer side lies, if that is farther than the body's half-width says, the zoom that would hold both
    /// bodies where they are heading, and the zoom that would hold where they may soon be flung, which the
    /// view does not widen for but closes in no further than.
    void update(QPointF first, QPointF second, double firstOuterSide = 0, double secondOuterSide = 0,
                double heldAt = 1, double keptAt = 1);

    /// A frame without an update, as in a hit stop: the zoom stays, unless `widenTo` must widen it.
    void holdStill() { lastZoom_ = zoom_; }

    /// Where the bodies would be cut at the zoom that `update` chose, this widens the view, down to the
    /// widest zoom, and holds it there as it holds any other zoom-out. A glide widens only as far as this
    /// frame's step allows.
    void widenTo(double zoom, Pace pace = Pace::Glide);

    double zoom() const { return zoom_; }

    /// The background lies farther off, so it zooms half as much.
    double backgroundZoom() const { return (1 + zoom_) / 2; }

private:
    enum State { STATE_INIT, STATE_OPENING, STATE_GAME };

    double targetFor(QPointF fighter, double outerSide) const;
    double lagged(double target);
    void zoomIn(double target);
    void zoomOut(double target);

    QSizeF screen_;
    double openingZoom_;
    double widestZoom_;
    double bodyHalfWidth_;
    State state_ = STATE_INIT;
    double zoom_ = 1;
    /// The zoom before this frame's step.
    double lastZoom_ = 1;
    /// How fast the view is widening, as a change of zoom per frame.
    double outSpeed_ = 0;
    double recentTarget_ = 1;
    int lag_ = 0;
};

/// The closest zoom at which `shown`, now seen at `zoom` about `anchor`, lies inside `frame`: only the sides
/// of `frame` that lie beyond the anchor count, and where none does, any zoom holds it. All in the
/// coordinates of the screen.
double zoomToHold(const QRectF& shown, double zoom, QPointF anchor, const QRectF& frame);

}  // namespace vl::fight
