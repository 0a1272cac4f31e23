#include "fight/effects/item.h"

#include "core/metrics.h"
#include "core/numbers.h"
#include "fight/kit/globals.h"

namespace vl::fight {
namespace {

constexpr double kBounceLift = -30;
constexpr double kBounceGravity = 4;

}  // namespace

void Item::Update() {
    fly();
    toRemove |= isOutOfBounds();
}

void Item::hit() {
    isBouncing_ = true;
    moveX *= -0.15;
    moveY = kBounceLift;
    moveR = rotationAfterBounceOnly ? 10 : moveR * -0.25;
    if (hitSound)
        NG().audio.loadPlaySFX(hitSound);
    if (isBounce)
        return fadeAway();
    setVisible(false);
    toRemove = true;
}

void Item::fly() {
    moveBy(moveX, moveY);
    setRotation(normalizeAngle(rotation() + moveR));
    if (isBouncing_)
        moveY += kBounceGravity;
}

// An item goes only beyond the farthest the view ever reaches: one screen's width from the middle lies inside
// the widened view, where a bottle would vanish in mid-air.
bool Item::isOutOfBounds() const {
    const QRectF box = bounds();
    const bool isPast = moveX > 0 ? box.left() > farthestSeen : moveX < 0 && box.right() < -farthestSeen;
    return isPast || y() >= metrics().ScreenHeight;
}

void Item::fadeAway() {
    animate(*this, {.alpha = 0, .time = 500, .delay = 300, .onComplete = [this] { toRemove = true; }});
}

}  // namespace vl::fight
