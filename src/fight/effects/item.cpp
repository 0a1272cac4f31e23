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

bool Item::isOutOfBounds() const {
    return x() * sign(moveX) >= metrics().ScreenWidth || y() >= metrics().ScreenHeight;
}

void Item::fadeAway() {
    animate(*this, {.alpha = 0, .time = 500, .delay = 300, .onComplete = [this] { toRemove = true; }});
}

}  // namespace vl::fight
