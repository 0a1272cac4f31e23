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

void camera::update(QPointF first, QPointF second, double firstOuterSide, double secondOuterSide) {
    // Both are measured, not only the one farther off: the nearer one may reach farther out, lying or
    // leaping.
    double target = std::max(smallestZoom_,
                             std::min(targetFor(first, firstOuterSide), targetFor(second, secondOuterSide)));
    if (state_ == STATE_INIT) {
        target = smallestZoom_;
        state_ = STATE_OPENING;
    }
    target = lagged(target);

    const bool isOpening = state_ == STATE_OPENING;
    if (std::abs(target - zoom_) <= kSnapDistance) {
        zoom_ = target;
    } else if (target < zoom_) {
        zoom_ = isOpening ? target : zoom_ - ZOOM_IN_SPEED;
    } else {
        zoom_ += isOpening ? ZOOM_IN_SPEED_OPENING : ZOOM_IN_SPEED;
        if (zoom_ >= kEndOfOpening)
            state_ = STATE_GAME;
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

// Differs on purpose: zooming out by steps left a body that was flung outwards, or that struck a wide pose,
// cut off for a dozen frames. Where it would be cut, the view widens at once, as far as it must, and on a
// broad screen even beyond the widest view; elsewhere the steps hold.
void camera::widenTo(double zoom) {
    if (zoom >= zoom_)
        return;
    zoom_ = std::max(deepestZoom_, zoom);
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
        return room > 0 && reach > room ? zoom * room / reach : zoom;
    };
    return std::min({within(anchor.x() - frame.left(), anchor.x() - shown.left()),
                     within(frame.right() - anchor.x(), shown.right() - anchor.x()),
                     within(anchor.y() - frame.top(), anchor.y() - shown.top()),
                     within(frame.bottom() - anchor.y(), shown.bottom() - anchor.y())});
}

}  // namespace vl::fight
