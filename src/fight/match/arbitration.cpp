/*
 * Works out one frame for a fighter from the command its engine gives. `raw_to_INPUT` first lets
 * the autopilot replace the command, then has `determine_move` choose an animation, and derives
 * the horizontal way and the vertical step from that. A change of state in flight overrides the
 * chosen animation, and a pending special or a forced stop overrides both. Besides returning the
 * result, it changes flags on both fighters, so it is not a mere query.
 */
#include "fight/match/arbitration.h"

#include "fight/fighter/move_choice.h"
#include "fight/fighter/movement.h"
#include "fight/fighter/player.h"

namespace vl::fight {
namespace {

using enum Anim;

// On its way to the spot for its special, a fighter jumps over an opponent who is this close.
constexpr double kLeapLeftWithin = 200;
constexpr double kLeapRightWithin = 220;

// Needs `autoPilotTarget` to be set. With the fighter at 300, its target at 0 and the opponent at
// 150, the gap is -150 and it jumps left; with the opponent at 50 the gap is -250 and it runs.
// Exactly on the target the command is empty.
AiCommand autoPilot(const FighterState& fighter, double opponentX) {
    const double gap = opponentX - fighter.x;
    if (fighter.x > *fighter.autoPilotTarget)
        return {gap < 0 && -gap <= kLeapLeftWithin ? MOVES::JUMP_LEFT : MOVES::RUN_LEFT};
    if (fighter.x < *fighter.autoPilotTarget)
        return {gap > 0 && gap <= kLeapRightWithin ? MOVES::JUMP_RIGHT : MOVES::RUN_RIGHT};
    return {};
}

MOVES attemptedMove(std::optional<MOVES> dpad, bool isCrouched) {
    // A diagonal duck counts only for a fighter who is already crouched; a standing one stays
    // idle.
    if (dpad == MOVES::DUCK_LEFT || dpad == MOVES::DUCK_RIGHT)
        return isCrouched ? MOVES::DUCK : MOVES::IDLE;
    return dpad.value_or(MOVES::IDLE);
}

bool isWaiting(const FighterState& fighter) {
    // A fighter preparing a special waits only while it has no target, or it could never walk to
    // its spot.
    return fighter.isHeld() || (fighter.prepareForSpecialMove && !fighter.autoPilotTarget);
}

bool isAllowedToUpdateXPosition(const FighterState& fighter, Anim move) {
    const AnimConstraints& rules = character_rules::get_constraints(move);
    return !isAnyOf(move, {Block, BlockDuck, Idle, PunchPower, KickPower}) && !rules.isHurt &&
           !rules.isAttack && fighter.health > 0 && !isWaiting(fighter);
}

/// The way in which the fighter walks or drifts in this frame: 1, -1, or 0 for neither.
double wayOf(const FighterState& fighter, MOVES attempt, Anim move) {
    // A flight keeps its direction whatever is pressed, even at zero health; the ground rules
    // below apply only to `OnGround`.
    switch (fighter.isAirMove) {
    case AirMove::Left: return -1;
    case AirMove::Right: return 1;
    case AirMove::Up: return 0;
    case AirMove::OnGround: break;
    }
    if (!isAllowedToUpdateXPosition(fighter, move))
        return 0;
    if (attempt == MOVES::RIGHT || attempt == MOVES::RUN_RIGHT)
        return 1;
    return attempt == MOVES::LEFT || attempt == MOVES::RUN_LEFT ? -1 : 0;
}

bool mustStop(const FighterState& fighter, Anim move) {
    // Only these animations are cut off while waiting; others, such as being hurt, play on.
    return isWaiting(fighter) && ((fighter.isOpponentSpecialMove && fighter.rules().isHoldPower) ||
                                  isJumpStart(move) || isAnyOf(move, {WalkBackwards, Run, Duck, BlockDuck}));
}

}  // namespace

FighterInput raw_to_INPUT(player& fighter, player& opponent, AiCommand command) {
    FighterState& state = fighter.state;
    // The whole command is replaced, so an action button pressed on the way is dropped as well.
    if (state.autoPilotTarget)
        command = autoPilot(state, opponent.state.x);
    const MOVES attempt = attemptedMove(command.dpad, state.rules().isCrouched);
    const Anim move = determine_move(state, attempt, command.actionbtn, opponent.state.get_data_for_AI());
    // The opponent is told only as the grapple starts, not again while `lastAnimationState` is
    // still that grapple.
    if (isGrapple(move) && move != state.lastAnimationState)
        opponent.state.isOpponentGrappleMove = true;

    // A throw or a result pose ends a flight at once, or the fighter would be left hanging in the air.
    const bool isGrounded = state.rules().isAir && !character_rules::get_constraints(move).isAir;
    const double way = isGrounded ? 0 : wayOf(state, attempt, move);
    const double x = test_move(state, way == 0 ? state.x : fighter.get_x_value(way));
    const VerticalStep flight = isGrounded ? VerticalStep{state.baseY} : test_move_y(state);
    // The skeleton's horizontal move ends when the fighter stands still or its flight changes
    // state.
    if (way == 0 || flight.newState)
        fighter.playerSkeleton.move_x_ended();

    FighterInput input{x, flight.y, flight.newState.value_or(move)};
    // The flag is cleared as it is read, so the special starts once. It is tested before
    // `mustStop`, which could otherwise turn a waiting fighter to `Idle`. The position worked out
    // above stays in either case.
    if (std::exchange(state.executeSpecialAttack, false))
        input.state = SpecialAttack;
    else if (mustStop(state, input.state))
        input.state = Idle;
    return input;
}

}  // namespace vl::fight
