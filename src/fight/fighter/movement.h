#pragma once

#include "fight/fighter/fighter_state.h"

/// How a fighter gets about: jumps, push-back, the lunges of its animations, the walls and the other body.
namespace vl::fight {

struct VerticalStep {
    double y = 0;
    std::optional<Anim> newState;  ///< The landing, in the frame in which it reaches the ground.
};

/// How a jump sets off: its speed, its gravity and the lift of its first frame.
constexpr double kJumpSpeed = 50;
constexpr double kJumpGravity = 0.1;
constexpr double kJumpLift = 50;

void SetForceToJumpUp(FighterState& fighter, double speed, double gravity, double lift);

/// Sends the fighter up and backwards.
void GotHitInAir(FighterState& fighter, double speed);

/// One frame of flight; gives the fighter's own y when it is not flying.
VerticalStep test_move_y(FighterState& fighter);

/// `newX` held between the walls, unless the fighter is there already.
double test_move(const FighterState& fighter, double newX);

/// Goes to the proposed position, and on by the push-back and by the travel of the skeleton's `root` bone.
void moveTo(FighterState& fighter, const FighterInput& input, QPointF root);

/// How far a standing body reaches out from the fighter's x: the broadest stance, breathing, reaches 134
/// units back.
constexpr double kStandingReach = 135;

/// How far a body reaches out from the fighter's x in the widest pose that a match shows: reeling from a
/// heavy blow, thrown, or leaping at the wall, the fighters reach 220 to 280 units back. The walls leave that
/// much of the widest view beyond them.
constexpr double kWidestReach = 280;

/// How far above the ground the widest view holds a body: knocked up by a combo from the ground, a fighter
/// rises some 500 units, and its flung figure reaches about 450 above that. One knocked up in mid-leap rises
/// as far again from where it was struck, beyond that height.
constexpr double kHighestReach = 960;

/// How far a fighter in flight rises in the next `frames` frames; 0 when it is falling or not flying. A
/// fighter crouching to leap rises as far as its jump will take it.
double riseAhead(const FighterState& fighter, int frames);

/// How much higher than it is now a combo's last blow knocks its victim, from the ground or in the air.
double knockUpRise();

/// How far a combo's last blow carries its victim back as it rises to the peak.
double knockUpDrift();

/// How far a fighter that drifts in the air moves in each frame of its flight.
constexpr double kAirStep = 30;

/// How far a push-back that sets off at that speed carries a fighter in the next `frames` frames.
double pushOf(double speed, int frames);

/// How far, and which way, a fighter moves in the next `frames` frames by its push-back and its drift in the
/// air.
double travelAhead(const FighterState& fighter, int frames);

/// How many frames are left before the fighter lands; 0 when it is not flying. A fighter crouching to leap
/// has the whole of its jump ahead of it.
int framesToLanding(const FighterState& fighter);

/// Whether a fighter that stands may leap before what is coming strikes it.
enum class Leap { Foreseen, Possible };

/// How far, and which way, a fighter would drift before it lands if a blow struck it in the air, as far as
/// the walls let it: from where it flies, or from where its leap sets off if it crouches for one or, where a
/// leap is possible, stands free to leap. None for one that the blow would strike on the ground.
std::optional<double> driftOfFall(const FighterState& fighter, Leap leap = Leap::Foreseen);

/// How far the fighter will follow its root when the root advances by `advance` in its animation from now,
/// towards the way it faces (back when negative), as far as the walls let it.
double followedAdvance(const FighterState& fighter, double advance);

/// Notes how far the body now reaches beyond the fighter's x on the side away from the middle. `body` is its
/// figure's bounds in the fight layer.
void noteReach(FighterState& fighter, const QRectF& body);

/// A fighter that is down, reeling or posing for the result may reach farther out still. Near a wall it then
/// slides in, a little each frame, until that reach fits where the widest pose's would.
void keepReachInside(FighterState& fighter);

/// Whether the two bodies may pass through each other, as in a throw.
bool bodiesMayOverlap(const FighterState& fighter, const FighterState& opponent);

/// Steps back from an opponent who is too close, or pushes it away where the wall leaves no room.
void keepApart(FighterState& fighter, FighterState& opponent);

}  // namespace vl::fight
