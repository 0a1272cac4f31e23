#pragma once

#include "fight/fighter/fighter_state.h"

/// How a fighter gets about: jumps, push-back, the lunges of its animations, the walls and the other body.
namespace vl::fight {

struct VerticalStep {
    double y = 0;
    std::optional<Anim> newState;  ///< The landing, in the frame in which it reaches the ground.
};

void SetForceToJumpUp(FighterState& fighter, double speed, double gravity, double lift);

/// Sends the fighter up and backwards.
void GotHitInAir(FighterState& fighter, double speed);

/// One frame of flight; gives the fighter's own y when it is not flying.
VerticalStep test_move_y(FighterState& fighter);

/// `newX` held between the walls, unless the fighter is there already.
double test_move(const FighterState& fighter, double newX);

/// Goes to the proposed position, and on by the push-back and by the travel of the skeleton's `root` bone.
void moveTo(FighterState& fighter, const FighterInput& input, QPointF root);

/// Whether the two bodies may pass through each other, as in a throw.
bool bodiesMayOverlap(const FighterState& fighter, const FighterState& opponent);

/// Steps back from an opponent who is too close, or pushes it away where the wall leaves no room.
void keepApart(FighterState& fighter, FighterState& opponent);

}  // namespace vl::fight
