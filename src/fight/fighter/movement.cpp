/*
 * Moves a fighter frame by frame and predicts where its movement will take it. `test_move_y`
 * advances a flight, `moveTo` adds push-back and the animation's own travel to a proposed
 * position, and further functions correct for the walls and the other body. The predictions replay
 * the same steps without touching the fighter, so a change to the order of steps in one must be
 * made in the other. Up is towards smaller y, so height is `baseY` minus y.
 */
#include "fight/fighter/movement.h"

namespace vl::fight {
namespace {

using enum Anim;

constexpr double kGravityGrowth = 0.9;
constexpr double kKnockUpGravity = 1;
/// Longer than any flight.
constexpr int kForever = 1000;
constexpr double kRecoilDecay = 1.5;
constexpr double kShoveFromWall = 10;
/// Slow enough to read as a slide, and still in place within a second.
constexpr double kGlidePerFrame = 6;

/// How far a flight that goes on at that speed and gravity still rises in so many frames, as `test_move_y`
/// moves it.
double riseOf(double speed, double gravity, int frames) {
    double rise = 0;
    // Stops at the peak, before the first falling step: speed 5 and gravity 1 rise 4, then 2.1,
    // and the next step would be -0.7, so the result is 6.1.
    for (; frames > 0 && speed - gravity > 0; --frames, gravity += kGravityGrowth) {
        speed -= gravity;
        rise += speed;
    }
    return rise;
}

/// How many frames a flight that goes on at that speed and gravity, now that high above the ground, takes to
/// come down, as `test_move_y` moves it.
int framesOfFlight(double speed, double gravity, double height) {
    int frames = 0;
    // Height 0 still counts as flight, as in `test_move_y`, and so does the landing frame: from
    // height 2 at speed 0 and gravity 1 the heights are 1 and -1.9, which makes 2 frames.
    for (; frames < kForever && height >= 0; ++frames, gravity += kGravityGrowth) {
        speed -= gravity;
        height += speed;
    }
    return frames;
}

bool isFlying(const FighterState& fighter) {
    const AnimConstraints& rules = fighter.rules();
    return rules.isAir && !rules.animationPosition_Y_Update;
}

std::optional<Anim> landingAfter(const AnimConstraints& flight) {
    if (flight.anim == DamageAirFall)
        return DamageAirLand;
    if (flight.anim == DamageCombo2)
        return DamageCombo3;
    return flight.isHurt ? std::nullopt : std::optional(JumpEnd);
}

/// How much of its animation's travel a fighter follows. Light strikes keep a part of their lunge.
double rootFactor(const FighterState& fighter, bool isBackwards) {
    // Uneven factors leave a net step: a PunchLight that lunges 10 and draws back 10 ends 3 units
    // farther forward.
    switch (fighter.lastAnimationState) {
    case SpecialAttack: return fighter.ID == u"FENNICK DALE" ? 0.55 : 1;
    case PunchRun: return 0.4;
    case VariationBoulderAttack: return 0.9;
    case VariationAirSwim:
    case VariationTripleKickPart2: return 0.7;
    case PunchLight: return isBackwards ? 0.7 : 1;
    case KickLight: return isBackwards ? 0.4 : 1;
    default: return 1;
    }
}

bool followsRootX(const FighterState& fighter) {
    const AnimConstraints& rules = fighter.rules();
    return !fighter.forceBack && (!rules.isAir || rules.animationPosition_Y_Update) &&
           !rules.ignoreAnimationPosition_X_Update;
}

void followRecoil(FighterState& fighter) {
    fighter.x += fighter.recoilSpeed;
    // Slows after the move, so the first frame gets the full speed. The limit at 0 keeps a push
    // from turning round: -2 becomes -0.5, then zero.
    const double speed = std::max(0.0, std::abs(fighter.recoilSpeed) - kRecoilDecay);
    fighter.recoilSpeed = std::copysign(speed, fighter.recoilSpeed);
}

// With no stored root position the advance is 0, so that frame only sets the reference. A root
// going from 20 to 12 then advances by 8.
void followRootX(FighterState& fighter, double rootX) {
    // The skeletons face left, so their root travels towards smaller x as they advance.
    const double advance = fighter.animationDistanceFromCenterX.value_or(rootX) - rootX;
    fighter.x += ahead(fighter.direction) * advance * rootFactor(fighter, advance < 0);
    fighter.animationDistanceFromCenterX = rootX;
}

void followRootY(FighterState& fighter, double rootY) {
    if (!fighter.animationDistanceFromCenterY)
        fighter.animationDistanceFromCenterY = rootY;
    const bool isTripleKick = fighter.lastAnimationState == VariationTripleKickPart2;
    const double rise = (rootY - *fighter.animationDistanceFromCenterY) * (isTripleKick ? 0.4 : 1);
    // At the ground the stored root height is left alone: a root that dips by 5 and comes back
    // gives a rise of 0, not a hop of 5.
    if (fighter.y - rise >= fighter.baseY || (isTripleKick && rise == 0)) {
        fighter.y = fighter.baseY;
        return;
    }
    fighter.y -= rise;
    fighter.animationDistanceFromCenterY = rootY;
}

bool isInThrowingSpecial(const FighterState& fighter) {
    return fighter.lastAnimationState == SpecialAttack &&
           (fighter.ID == u"GIDEON LARCH" || fighter.ID == u"ORI-B" || fighter.ID == u"FENNICK DALE");
}

}  // namespace

// Replaces whatever flight is under way. The lift waits until `moveTo` takes it off y, once.
void SetForceToJumpUp(FighterState& fighter, double speed, double gravity, double lift) {
    fighter.jumpSpeed = speed;
    fighter.grav = gravity;
    fighter.jumpStartYOffset = lift;
}

void GotHitInAir(FighterState& fighter, double speed) {
    SetForceToJumpUp(fighter, speed, kKnockUpGravity, 0);
    fighter.isAirMove = fighter.direction == IS_FACING_RIGHT ? AirMove::Left : AirMove::Right;
}

// Changes speed and gravity but only proposes y, so it must run once per frame of flight. Gravity
// is taken off before it grows: a jump at 50 and 0.1 rises 49.9, then 48.9.
VerticalStep test_move_y(FighterState& fighter) {
    const AnimConstraints& rules = fighter.rules();
    if (!rules.isAir || rules.animationPosition_Y_Update)
        return {fighter.y};

    fighter.jumpSpeed -= fighter.grav;
    fighter.grav += kGravityGrowth;
    const double y = fighter.y - fighter.jumpSpeed;
    if (y <= fighter.baseY)
        return {y};

    fighter.isAirMove = AirMove::OnGround;
    fighter.next_anim_overwrite.reset();  // An air attack that has not begun comes too late now.
    return {fighter.baseY, landingAfter(rules)};
}

double riseAhead(const FighterState& fighter, int frames) {
    // The crouch before a leap is short, and the leap itself rises too fast for the camera to follow
    // unless it sets off with the crouch.
    if (isJumpStart(fighter.lastAnimationState))
        return kJumpLift + riseOf(kJumpSpeed, kJumpGravity, frames);
    return isFlying(fighter) ? riseOf(fighter.jumpSpeed, fighter.grav, frames) : 0;
}

double knockUpRise() {
    return riseOf(character_rules::get_constraints(DamageCombo2).yRecoil, kKnockUpGravity, kForever);
}

int framesToLanding(const FighterState& fighter) {
    if (isJumpStart(fighter.lastAnimationState))
        return framesOfFlight(kJumpSpeed, kJumpGravity, kJumpLift);
    return isFlying(fighter) ? framesOfFlight(fighter.jumpSpeed, fighter.grav, fighter.baseY - fighter.y) : 0;
}

std::optional<double> driftOfFall(const FighterState& fighter, Leap leap) {
    const bool mayLeap = isAnyOf(fighter.lastAnimationState, {Idle, Run, WalkBackwards, JumpEnd}) &&
                         fighter.health > 0 && !fighter.isHeld();
    double height = kJumpLift;
    if (isFlying(fighter))
        height = fighter.baseY - fighter.y;
    else if (!isJumpStart(fighter.lastAnimationState) && !(leap == Leap::Possible && mayLeap))
        return std::nullopt;
    // As `GotHitInAir` sends it for the fall of a blow in the air: backwards, from rest.
    const double back = -ahead(fighter.direction);
    const double fall =
        back * kAirStep *
        framesOfFlight(character_rules::get_constraints(DamageAirFall).yRecoil, kKnockUpGravity, height);
    // Cut at the wall and given as an offset: from x 100 with the left wall at -300, a fall of
    // -500 comes out as -400. Zero can mean a back to the wall, unlike the empty result.
    return std::clamp(fighter.x + fall, fighter.leftWall, fighter.rightWall) - fighter.x;
}

double knockUpDrift() {
    int frames = 0;
    double speed = character_rules::get_constraints(DamageCombo2).yRecoil;
    // Has the same stop as `riseOf`: speed 5 and gravity 1 give 2 rising frames, so 60 units.
    for (double gravity = kKnockUpGravity; speed - gravity > 0; ++frames, gravity += kGravityGrowth)
        speed -= gravity;
    return kAirStep * frames;
}

double pushOf(double speed, int frames) {
    // As `followRecoil` moves it.
    double push = 0;
    for (int frame = 0; frame < frames && speed > 0; ++frame, speed = std::max(0.0, speed - kRecoilDecay))
        push += speed;
    return push;
}

double travelAhead(const FighterState& fighter, int frames) {
    const double push = pushOf(std::abs(fighter.recoilSpeed), frames);
    const double drift = fighter.isAirMove == AirMove::Left    ? -kAirStep
                         : fighter.isAirMove == AirMove::Right ? kAirStep
                                                               : 0;
    // The push keeps its own sign and may work against the drift: a recoil of -10 with a drift to
    // the right gives -25.5 + 90 = 64.5 in three frames. Walls are not considered.
    return std::copysign(push, fighter.recoilSpeed) + drift * frames;
}

double followedAdvance(const FighterState& fighter, double advance) {
    if (!followsRootX(fighter))
        return 0;
    const double forward = ahead(fighter.direction);
    const double roomAhead = forward > 0 ? fighter.rightWall - fighter.x : fighter.x - fighter.leftWall;
    const double roomBehind = forward > 0 ? fighter.x - fighter.leftWall : fighter.rightWall - fighter.x;
    // Room is cut off at 0 because a fighter beyond a wall has negative room, and `std::clamp`
    // needs a low bound that does not exceed the high one.
    return std::clamp(advance * rootFactor(fighter, advance < 0), -std::max(0.0, roomBehind),
                      std::max(0.0, roomAhead));
}

double test_move(const FighterState& fighter, double newX) {
    return newX == fighter.x ? newX : std::clamp(newX, fighter.leftWall, fighter.rightWall);
}

void moveTo(FighterState& fighter, const FighterInput& input, QPointF root) {
    fighter.x = input.x;
    // The exchange spends the lift, so it raises the body in one frame only.
    fighter.y = input.y - std::exchange(fighter.jumpStartYOffset, 0);
    followRecoil(fighter);

    if (!std::exchange(fighter.skipOneFrameToUpdateAnimationMovement, false)) {
        const AnimConstraints& rules = fighter.rules();
        if (followsRootX(fighter))
            followRootX(fighter, root.x());
        if (rules.animationPosition_Y_Update)
            followRootY(fighter, root.y());
    }
    // Comes last so that neither push-back nor root travel ends beyond a wall. A tag transition is
    // exempt.
    if (fighter.isTagTransition == TagTransition::None)
        fighter.x = std::clamp(fighter.x, fighter.leftWall, fighter.rightWall);
}

void noteReach(FighterState& fighter, const QRectF& body) {
    const double reach = fighter.x >= 0 ? body.right() - fighter.x : fighter.x - body.left();
    const bool isSameAnimation = fighter.lastAnimationState == fighter.reachOf;
    // The widest reach so far is kept within an animation, so `keepReachInside` does not see it
    // shrink as the pose draws in.
    fighter.reach = isSameAnimation ? std::max(fighter.reach, reach) : reach;
    fighter.reachOf = fighter.lastAnimationState;
}

void keepReachInside(FighterState& fighter) {
    const AnimConstraints& rules = fighter.rules();
    const bool mayLie = rules.isHurt || rules.isHitGround ||
                        isAnyOf(fighter.lastAnimationState, {Dizzy, Win, WinIdle, Lose, LoseIdle});
    if (!mayLie || fighter.isTagTransition != TagTransition::None) {
        fighter.wallInset = 0;
        return;
    }
    const double needed = std::max(0.0, fighter.reach - kWidestReach);
    // Grows by at most 6 a frame and does not shrink while the fighter lies or poses: a reach of
    // 300 needs 20, met as 6, 12, 18, 20.
    fighter.wallInset = std::min(std::max(fighter.wallInset, needed), fighter.wallInset + kGlidePerFrame);
    fighter.x =
        std::clamp(fighter.x, fighter.leftWall + fighter.wallInset, fighter.rightWall - fighter.wallInset);
}

bool bodiesMayOverlap(const FighterState& fighter, const FighterState& opponent) {
    return isGrapple(fighter.lastAnimationState) || isGrapple(opponent.lastAnimationState) ||
           isAnyOf(fighter.lastAnimationState, {DamageGrapple1, DamageGrapple2, DamageOrib, DamageLarch}) ||
           isInThrowingSpecial(fighter) || isInThrowingSpecial(opponent);
}

void keepApart(FighterState& fighter, FighterState& opponent) {
    // Either fighter in the air ends the matter, so that a leap can pass over the other body.
    if (std::abs(fighter.x - opponent.x) >= CHARACTER_WIDTH || bodiesMayOverlap(fighter, opponent) ||
        fighter.rules().isAir || opponent.rules().isAir || opponent.lastAnimationState == SpecialAttack ||
        opponent.ID == u"FENNICK DALE")
        return;

    const double away = opponent.x < fighter.x ? 1 : -1;
    const double wall =
        away > 0 ? fighter.rightWall - fighter.wallInset : fighter.leftWall + fighter.wallInset;
    // The space between the opponent and the wall on the fighter's side. If CHARACTER_WIDTH were
    // 100, a wall at 600 and an opponent at 560 would leave 40, and the fighter's spot at 660
    // would lie beyond the wall.
    const double room = (wall - opponent.x) * away;
    fighter.x = opponent.x + away * CHARACTER_WIDTH;
    if (room >= CHARACTER_WIDTH)
        return;

    const bool isLanding = fighter.lastAnimationState == JumpEnd;
    // Coming down in so narrow a gap, the fighter goes to the opponent's other side instead, 460
    // in that example.
    if (isLanding && room <= CHARACTER_WIDTH / 2) {
        fighter.x = opponent.x - away * CHARACTER_WIDTH;
        return;
    }
    // Held at the wall in the frame of the landing itself, so that no frame shows the body beyond the widest
    // view.
    fighter.x = wall;
    // Only starts the slide, which `followRecoil` carries out when the opponent next moves; the
    // bodies may stay too close until then.
    opponent.recoilSpeed = -away * kShoveFromWall;
}

}  // namespace vl::fight
