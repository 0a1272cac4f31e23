#include "fight/match/camera.h"

#include <algorithm>
#include <cmath>

namespace vl::fight {
namespace {

constexpr int TIME_OF_ZOOM_LAG = 20;
constexpr double ZOOM_IN_SPEED = 0.01;
constexpr double ZOOM_IN_SPEED_OPENING = 0.006;
constexpr double kSnapDistance = 0.009;
constexpr double kEndOfOpening = 0.99;

// As shares of the screen.
constexpr double kMargin = 0.38;
constexpr double kReferenceY = 0.75;
constexpr double kVerticalCorrection = 1.3;

}  // namespace

void camera::update(QPointF first, QPointF second, double firstOuterSide, double secondOuterSide,
                    double heldAt, double keptAt) {
    lastZoom_ = zoom_;
    if (state_ == STATE_INIT) {
        // Behind the countdown's cover, so the jump is not seen.
        state_ = STATE_OPENING;
        zoom_ = lagged(openingZoom_);
        outSpeed_ = 0;
        return;
    }
    // Both are measured, not only the one farther off: the nearer one may reach farther out, lying or
    // leaping.
    const double target = lagged(
        std::max(widestZoom_,
                 std::min({targetFor(first, firstOuterSide), targetFor(second, secondOuterSide), heldAt})));
    if (target < zoom_ || outSpeed_ > 0)
        zoomOut(target);
    else
        zoomIn(std::min(target, std::max(zoom_, keptAt)));
}

void camera::zoomIn(double target) {
    if (target - zoom_ <= kSnapDistance) {
        zoom_ = target;
        return;
    }
    zoom_ += state_ == STATE_OPENING ? ZOOM_IN_SPEED_OPENING : ZOOM_IN_SPEED;
    if (zoom_ >= kEndOfOpening)
        state_ = STATE_GAME;
}

// The view glides out in every state, the opening included, so that it never jumps: its speed grows each
// frame up to the largest step, and shrinks by a little each frame, so that it comes to rest gently at the
// target. It sets off quicker than it slows down: a body that a leap or a blow flings out sets off at once,
// and the camera's first frames are the ones that count. A target that rises meanwhile lets it slow down as
// gently, a little wider than needed.
void camera::zoomOut(double target) {
    const double distance = std::max(0.0, zoom_ - target);
    // The fastest step from which slowing down by the ease each frame still stops within the distance.
    const double arriving = std::min(kEase * (std::sqrt(1 + 8 * distance / kEase) - 1) / 2, distance);
    outSpeed_ = std::max({0.0, outSpeed_ - kEase, std::min({outSpeed_ + kSetOff, kLargestStep, arriving})});
    zoom_ = std::max(widestZoom_, zoom_ - outSpeed_);
    if (zoom_ == widestZoom_)
        outSpeed_ = 0;
    if (zoom_ < target) {
        // Closing in waits as after any zoom-out.
        recentTarget_ = zoom_;
        lag_ = 0;
    }
}

double camera::targetFor(QPointF fighter, double outerSide) const {
    const double width = screen_.width();
    const double height = screen_.height();
    // The margin leaves some room beyond a fighter's middle; a body wider than that room would be cut.
    const double outer = std::max(std::abs(fighter.x()) + bodyHalfWidth_, outerSide);
    const double offX = std::max(std::abs(fighter.x()) - kMargin * width, outer - width / 2);
    const double offY = std::abs(kReferenceY * height - fighter.y()) - kMargin * height;
    if (offY > offX && offY > 0)
        return height / ((height + offY) * kVerticalCorrection);
    return width / (width + 2 * std::max(0.0, offX));
}

// Where the screen would cut a body, the view widens as far as this frame's step allows, and glides on from
// there, rather than jump; the camera's aim at where the bodies are heading leaves this for what no aim
// foresaw. The share picture may widen at once.
void camera::widenTo(double zoom, Pace pace) {
    zoom = std::max(widestZoom_, zoom);
    if (pace == Pace::Glide)
        zoom = std::max(zoom, lastZoom_ - kLargestStep);
    if (zoom >= zoom_)
        return;
    if (pace == Pace::Glide)
        outSpeed_ = std::max(outSpeed_, lastZoom_ - zoom);
    zoom_ = zoom;
    recentTarget_ = std::min(recentTarget_, zoom_);
    lag_ = 0;
}

/// Holds a closer view back until the wide one has not been needed for a while.
double camera::lagged(double target) {
    if (target <= recentTarget_) {
        recentTarget_ = target;
        lag_ = 0;
    } else if (lag_++ >= TIME_OF_ZOOM_LAG) {
        recentTarget_ = target;
    }
    return recentTarget_;
}

double zoomToHold(const QRectF& shown, double zoom, QPointF anchor, const QRectF& frame) {
    // Seen at another zoom, a point's distance from the anchor scales with it.
    const auto within = [zoom](double room, double reach) {
        return room > 0 && reach > 0 ? zoom * room / reach : qInf();
    };
    return std::min({within(anchor.x() - frame.left(), anchor.x() - shown.left()),
                     within(frame.right() - anchor.x(), shown.right() - anchor.x()),
                     within(anchor.y() - frame.top(), anchor.y() - shown.top()),
                     within(frame.bottom() - anchor.y(), shown.bottom() - anchor.y())});
}

}  // namespace vl::fight
