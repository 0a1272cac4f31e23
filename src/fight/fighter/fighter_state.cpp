/*
 * Derives what others may know of a fighter from its state, and carries out the state's shared
 * transitions. Starting an animation resets the values tied to the last one, the readiness checks
 * choose the result pose, and queued damage is taken off the health in one go.
 */
#include "fight/fighter/fighter_state.h"

namespace vl::fight {

FighterSnapshot FighterState::get_data_for_AI() const {
    // The left wall takes precedence: in an arena so narrow that both are near, only leftWall is
    // reported.
    constexpr double kNearWall = 2 * playerWidth;
    const AnimConstraints& current = rules();
    const bool isNearLeftWall = x < leftWall + kNearWall;
    return {.x = x,
            .y = y,
            .HEALTH = health,
            .RAGE = rage,
            .ANIM = lastAnimationState,
            .ATTACK = current.isAttack,
            .DEFENSE = current.isDefense,
            .HURT = current.isHurt,
            .AIR = current.isAir,
            .CROUCHED = current.isCrouched,
            .HIT_GROUND = current.isHitGround,
            .isMultipleHurt = current.isMultipleHurt,
            .isLEFT = direction == IS_FACING_RIGHT,
            .leftWall = isNearLeftWall,
            .rightWall = !isNearLeftWall && x > rightWall - kNearWall,
            .weaponInHand = activeWeapon,
            .isTagTransition = isTagTransition,
            .recoilSpeed = recoilSpeed};
}

// Pending requests such as next_anim_overwrite, got_hit_animation and queuedAction survive this
// call; only values belonging to the finished animation are reset.
void FighterState::begin(Anim next) {
    previousAnimation = std::exchange(lastAnimationState, next);
    animComplete = false;
    recoilSpeed = 0;
    forceBack = false;
    animationDistanceFromCenterX.reset();
    animationDistanceFromCenterY.reset();
    skipOneFrameToUpdateAnimationMovement = true;
    dizzyCount = 0;
    dizzySmasher = 0;
}

bool FighterState::isHeld() const {
    return isOpponentSpecialMove || isOpponentGrappleMove || isTagTransition != TagTransition::None;
}

bool FighterState::isBeingThrown() const {
    return isThrown(lastAnimationState) || (got_hit_animation && isThrown(*got_hit_animation));
}

void FighterState::checkReadyAsWinner(int itemsInFlight) {
    if (readyToGameover || rules().isAttack || rules().isAir || itemsInFlight > 0)
        return;
    readyToGameover = true;
    changeToResultAnimation = true;
    my_winStatus = ResultPose::Win;
}

// A loser that is ducking or on the ground becomes ready without a pose: my_winStatus stays unset,
// so is_game_over remains false. Once ready, later calls return early and do not add one.
void FighterState::checkReadyAsLoser(bool opponentIsAttacking) {
    if (readyToGameover || opponentIsAttacking)
        return;
    const bool isIdle = lastAnimationState == Anim::Idle;
    readyToGameover = isIdle || lastAnimationState == Anim::Duck || rules().isHitGround;
    if (isIdle) {
        changeToResultAnimation = true;
        my_winStatus = ResultPose::Lose;
    }
}

// The queue is emptied even when nothing is taken. With 2.3 queued and 2 health left, total is 3
// and health stops at 0, so total can exceed what was really lost.
HealthUpdate FighterState::health_update() {
    const double queued = std::exchange(queuedDamage, 0);
    const double total = std::ceil(queued);
    if (total > 0)
        health = std::max(0.0, health - total);
    return {health, total, queued};
}

void FighterState::RecoverFromDizzy() {
    dizzySmasher = 0;
    dizzyCount = 0;
    next_anim_overwrite = Anim::Idle;
}

}  // namespace vl::fight
