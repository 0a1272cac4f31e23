/*
 * Plays the head's scale as a table of legs, one step per frame. animateTo picks the growing or
 * shrinking table and restarts at its first leg from the current scale, step walks through it, and
 * jumpTo skips the movement.
 */
#include "fight/fighter/head_size.h"

#include "fight/kit/constants.h"

namespace vl::fight {
namespace {

/// The scale changes by `speed` a frame until it has passed `to`, and then rests for `pause` frames.
struct Leg {
    double speed;
    double to;
    bool landsExactly = false;
    int pause = 0;
};

constexpr Leg kGrowing[] = {{0.15, 1.3},
                            {-0.15, 1},
                            {0.15, 1.3},
                            {.speed = -0.15, .to = 1, .pause = 5},
                            {1, BIG_HEAD_SCALE},
                            {-0.25, BIG_HEAD_SCALE * 0.95},
                            {0.1, BIG_HEAD_SCALE, true}};
constexpr Leg kShrinking[] = {{-0.4, 0.9, true}, {0.1, 1.1, true}, {-0.1, 1, true}};

// Repeated steps of 0.15 can end a hair short of 1.3 through rounding; without this margin the leg
// would run one frame too long.
constexpr double kTolerance = 1e-9;

}  // namespace

void HeadSize::animateTo(bool isBig) {
    if (std::exchange(isBig_, isBig) == isBig)
        return;
    isMoving_ = true;
    leg_ = 0;
    waited_ = 0;
}

void HeadSize::jumpTo(bool isBig) {
    isBig_ = isBig;
    isMoving_ = false;
    scale_ = isBig ? BIG_HEAD_SCALE : 1;
}

void HeadSize::step() {
    if (!isMoving_)
        return;
    const auto legs = isBig_ ? std::span<const Leg>(kGrowing) : std::span<const Leg>(kShrinking);
    // The pause belongs to the leg just finished. With a pause of 5, five calls return here and
    // the sixth moves on.
    if (leg_ > 0 && waited_++ < legs[leg_ - 1].pause)
        return;
    const Leg& leg = legs[leg_];
    scale_ += leg.speed;
    // The product is positive while the target still lies ahead, in either direction: at 1.2,
    // heading for 0.9 at -0.4, it is 0.12.
    if ((leg.to - scale_) * leg.speed > kTolerance)
        return;
    if (leg.landsExactly)
        scale_ = leg.to;
    waited_ = 0;
    isMoving_ = ++leg_ < std::ssize(legs);
}

}  // namespace vl::fight
