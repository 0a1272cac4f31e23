#include "screens/compare/share_drift.h"

#include "core/numbers.h"
#include "engine/base/random.h"

namespace vl {
namespace {

constexpr double kLargestTilt = 20;
constexpr double kRestingScale = 0.5;
constexpr double kGrowthStep = 0.05;
constexpr QPointF kFirstHop{100, 100};

}  // namespace

ShareDrift::ShareDrift(const QRectF& screen, double cardWidth, Random& random)
    : random_(random),
      position_(screen.left() - 30 * random.between(0, 10), screen.center().y() - screen.height() / 4),
      target_(position_ + kFirstHop),
      turnStep_(random.between(2, 4)),
      speed_(random.between(15, 20)),
      stopLine_(screen.center().x() + screen.width() / 4),
      exitLine_(screen.right() + cardWidth) {}

void ShareDrift::tick() {
    if (isResting_)
        rest();
    else if (!hasLeft_)
        move();
}

void ShareDrift::move() {
    position_ += (target_ - position_) * speed_ / getDistance(position_, target_);
    if (std::abs(target_.x() - position_.x()) <= speed_) {
        const int direction = random_.chance(0.5) ? -1 : 1;
        target_.ry() += direction * random_.between(20, 50);
        target_.rx() += random_.between(200, 400);
    }
    if (position_.x() > stopLine_) {
        isResting_ = restTicks_ > 0;
        hasLeft_ = !isResting_;
    }
    rotation_ += turnStep_;
    if (std::abs(rotation_) > kLargestTilt)
        turnStep_ = -turnStep_;
}

void ShareDrift::rest() {
    if (scale_ < kRestingScale)
        scale_ += kGrowthStep;
    if (restTicks_ < 0) {
        isResting_ = false;
        stopLine_ = exitLine_;
    } else {
        --restTicks_;
    }
    if (std::abs(rotation_) > kLargestTilt) {
        rotation_ = sign(rotation_) * kLargestTilt;
        turnStep_ = -turnStep_;
    } else {
        rotation_ += turnStep_ / 4;
    }
}

}  // namespace vl
