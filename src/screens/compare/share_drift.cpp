#include "screens/compare/share_drift.h"

#include <QtMath>

#include "core/numbers.h"
#include "engine/base/random.h"

namespace vl {
namespace {

constexpr double kLargestTilt = 20;
constexpr int kLargestTurnStep = 4;
// At rest the card turns by a quarter step, and a turn past the limit is set back only on the next tick.
constexpr double kLargestRestingTilt = kLargestTilt + kLargestTurnStep / 4.0;
constexpr double kGrowsUntil = 0.5;
constexpr double kGrowthStep = 0.05;
constexpr QPointF kFirstHop{100, 100};

/// Narrows one side of the screen by `reach` at both ends, or to its middle when nothing is left.
std::pair<double, double> narrowed(double low, double high, double reach) {
    if (high - low < 2 * reach)
        return {(low + high) / 2, (low + high) / 2};
    return {low + reach, high - reach};
}

}  // namespace

double ShareDrift::restingScale() {
    // Grown step by step as the card grows, so that it is the same number to the last bit.
    double scale = kStartingScale;
    while (scale < kGrowsUntil)
        scale += kGrowthStep;
    return scale;
}

QRectF ShareDrift::restingArea(const QRectF& screen, double cardWidth) {
    // How far a tilted square reaches from its centre along either axis.
    const double tilt = qDegreesToRadians(kLargestRestingTilt);
    const double reach = restingScale() * cardWidth / 2 * (std::cos(tilt) + std::sin(tilt));
    const auto [left, right] = narrowed(screen.left(), screen.right(), reach);
    const auto [top, bottom] = narrowed(screen.top(), screen.bottom(), reach);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

ShareDrift::ShareDrift(const QRectF& screen, double cardWidth, Random& random)
    : random_(random),
      restingArea_(restingArea(screen, cardWidth)),
      position_(screen.left() - 30 * random.between(0, 10), screen.center().y() - screen.height() / 4),
      target_(position_ + kFirstHop),
      turnStep_(random.between(2, kLargestTurnStep)),
      speed_(random.between(15, 20)),
      // A hop ends at most one step beyond the line, and there the card must still lie on the screen.
      stopLine_(std::min(screen.center().x() + screen.width() / 4, restingArea_.right() - speed_)),
      exitLine_(screen.right() + cardWidth) {
    target_.setY(std::clamp(target_.y(), restingArea_.top(), restingArea_.bottom()));
}

void ShareDrift::tick() {
    if (isResting_)
        rest();
    else if (!hasLeft_)
        move();
}

void ShareDrift::move() {
    position_ += (target_ - position_) * speed_ / getDistance(position_, target_);
    if (std::abs(target_.x() - position_.x()) <= speed_)
        drawTarget();
    if (position_.x() > stopLine_) {
        isResting_ = restTicks_ > 0;
        hasLeft_ = !isResting_;
    }
    rotation_ += turnStep_;
    if (std::abs(rotation_) > kLargestTilt)
        turnStep_ = -turnStep_;
}

/// The next hop goes up or down a little and far to the right, but never where the card could not rest.
void ShareDrift::drawTarget() {
    const int direction = random_.chance(0.5) ? -1 : 1;
    target_.ry() += direction * random_.between(20, 50);
    target_.rx() += random_.between(200, 400);
    target_.setY(std::clamp(target_.y(), restingArea_.top(), restingArea_.bottom()));
}

void ShareDrift::rest() {
    if (scale_ < kGrowsUntil)
        scale_ += kGrowthStep;
    if (restTicks_ < 0) {
        isResting_ = false;
        stopLine_ = exitLine_;
    } else {
        --restTicks_;
    }
    // A hop that began outside the resting area may end a little beyond it: the card eases the rest of the
    // way.
    const QPointF place(std::clamp(position_.x(), restingArea_.left(), restingArea_.right()),
                        std::clamp(position_.y(), restingArea_.top(), restingArea_.bottom()));
    if (const double gap = getDistance(position_, place); gap > 0)
        position_ += (place - position_) * std::min(1.0, speed_ / 4 / gap);
    if (std::abs(rotation_) > kLargestTilt) {
        rotation_ = sign(rotation_) * kLargestTilt;
        turnStep_ = -turnStep_;
    } else {
        rotation_ += turnStep_ / 4;
    }
}

}  // namespace vl
