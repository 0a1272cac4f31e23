/*
 * Picks the animation a fighter plays next from its current animation, the requested move and
 * attack, and a snapshot of the opponent. Pending animations win over input, then states that lock
 * the fighter, and only then ducking, standing or travelling. The choice also writes to the
 * fighter: it consumes pending animations, sets the drift of a jump and holds a queued attack
 * until the standing branch can use it. A separate helper works out where to stand for a special
 * move.
 */
#include "fight/fighter/move_choice.h"

#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

using enum Anim;

/// Gravity grows through a jump; from this value on it is too late to start an attack.
constexpr double kLatestAirAttackGravity = 13;
// Compared with `dizzySmasher`: from zero, an engine gets there in 10 counted presses at 2 each, a
// person in 20 at 1 each.
constexpr int kMashesToRecover = 20;

// Serves one decision. It refers to the caller's objects, so it must not outlive them, while
// `current_` is a copy from before any change made here.
class MoveChoice {
public:
    MoveChoice(FighterState& fighter, std::optional<ATTACKS> action, const FighterSnapshot& opponent,
               const InputParameters& parameters)
        : fighter_(fighter),
          current_(fighter.lastAnimationState),
          rules_(fighter.rules()),
          action_(action),
          opponent_(opponent),
          parameters_(parameters) {}

    // The order of the checks is the priority: a pending hit reaction gets through even while the
    // fighter is hurt or in the air, where input is refused or merely queued.
    Anim choose(MOVES move) {
        if (const std::optional<Anim> due = takeDueAnimation())
            return *due;
        if (rules_.isHurt || rules_.isHitGround)
            return current_;
        if (rules_.isAir) {
            queueAirAttack();
            return current_;
        }
        // Nothing else would end these loops once the opponent is beaten.
        if (fighter_.isOpponentHealthFinish &&
            (current_ == Run || current_ == WalkBackwards || rules_.isDefense || rules_.isHoldPower))
            return Idle;
        if (move == MOVES::DUCK)
            return duck();
        if (move == MOVES::IDLE)
            return stand();
        return isAllowedToMove() ? travel(move) : current_;
    }

private:
    // `std::exchange` empties a one-off request as it is answered, so it plays once, and requests
    // that rank lower stay pending. A hit does not wait for the running animation to complete.
    std::optional<Anim> takeDueAnimation() {
        if (fighter_.got_hit_animation)
            return std::exchange(fighter_.got_hit_animation, std::nullopt);
        if (fighter_.animComplete && fighter_.next_anim_overwrite)
            return std::exchange(fighter_.next_anim_overwrite, std::nullopt);
        if (fighter_.animComplete && rules_.nextAnim)
            return rules_.nextAnim;
        if (std::exchange(fighter_.changeToResultAnimation, false))
            return resultPose();
        return std::nullopt;
    }

    Anim resultPose() {
        fighter_.y = fighter_.baseY;
        if (fighter_.played_win_lose_anim)
            return current_;
        // Without a result the flag stays unset, so a later request can still bring the pose.
        if (!fighter_.my_winStatus)
            return Idle;
        fighter_.played_win_lose_anim = true;
        return fighter_.my_winStatus == ResultPose::Win ? Win : Lose;
    }

    void queueAirAttack() {
        // A plain jump starts at gravity 0.1 and gains 0.9 a frame: after 14 frames it is 12.7 and
        // an attack still counts, after 15 it is 13.6 and too late.
        if (fighter_.grav >= kLatestAirAttackGravity)
            return;
        if (action_ == ATTACKS::PUNCH)
            fighter_.next_anim_overwrite = PunchAir;
        else if (action_ == ATTACKS::KICK)
            fighter_.next_anim_overwrite = KickAir;
    }

    bool isFree() const {
        return current_ != Dizzy && !fighter_.played_win_lose_anim && !fighter_.isHeld() &&
               !fighter_.isOpponentHealthFinish;
    }

    bool isAllowedToMove() const {
        // A fighter preparing its special move stays put unless it has an autopilot target.
        return isFree() && !rules_.isAttack && !isJumpStart(current_) && fighter_.health > 0 &&
               (!fighter_.prepareForSpecialMove || fighter_.autoPilotTarget);
    }

    Anim duck() const {
        // The first call only goes down; an attack counts in a later call, once a crouching
        // animation is current.
        if (isAnyOf(current_, {Idle, Run, WalkBackwards}))
            return isAllowedToMove() ? Duck : current_;
        if (!isAnyOf(current_, {Duck, BlockDuck, DuckPunchPower, DuckKickPower}))
            return current_;
        if (!action_)
            return Duck;
        switch (*action_) {
        case ATTACKS::KICK: return DuckKick;
        case ATTACKS::KICKHEAVY: return DuckKickHeavy;
        case ATTACKS::PUNCH: return DuckPunch;
        case ATTACKS::PUNCHHEAVY: return DuckPunchHeavy;
        case ATTACKS::PUNCHSTART: return DuckPunchPower;
        case ATTACKS::KICKSTART: return DuckKickPower;
        case ATTACKS::BLOCK: return BlockDuck;
        default: return Duck;
        }
    }

    Anim travel(MOVES move) {
        const bool facesRight = fighter_.direction == IS_FACING_RIGHT;
        switch (move) {
        case MOVES::JUMP: return jump(AirMove::Up, JumpStart);
        case MOVES::JUMP_LEFT:
            return jump(AirMove::Left, facesRight ? JumpStartFlipBackwards : JumpStartFlip);
        case MOVES::JUMP_RIGHT:
            return jump(AirMove::Right, facesRight ? JumpStartFlip : JumpStartFlipBackwards);
        case MOVES::RIGHT:
        case MOVES::RUN_RIGHT: return facesRight ? Run : WalkBackwards;
        case MOVES::LEFT:
        case MOVES::RUN_LEFT: return facesRight ? WalkBackwards : Run;
        default: return current_;
        }
    }

    Anim jump(AirMove drift, Anim takeOff) {
        // Stored as early as the crouch; `test_move_y` clears it on landing.
        fighter_.isAirMove = drift;
        return takeOff;
    }

    Anim stand() {
        if (current_ == Dizzy)
            mashOutOfDizziness();
        // An animation with a successor plays to its end, except JumpEnd, which an attack may cut
        // short. Dizziness also stops here, so mashing has to be counted first.
        if ((rules_.nextAnim && current_ != JumpEnd) || !isFree() || fighter_.prepareForSpecialMove)
            return current_;
        // Reached only by a fighter free to act, so a queued attack is not dropped before it can
        // be used. `action_` is a copy and survives the reset.
        fighter_.queuedAction.reset();
        if (action_)
            return act(*action_);
        return isAnyOf(current_, {JumpEnd, WinIdle, LoseIdle}) ? current_ : Idle;
    }

    void mashOutOfDizziness() {
        // Only a change of button counts: KICK, KICK, PUNCH after a PUNCH raises the count twice.
        if (!action_ || action_ == fighter_.lastActionButton)
            return;
        fighter_.lastActionButton = action_;
        fighter_.dizzySmasher += isEngine() ? 2 : 1;
        if (fighter_.dizzySmasher >= kMashesToRecover)
            fighter_.RecoverFromDizzy();
    }

    Anim act(ATTACKS action) {
        switch (action) {
        case ATTACKS::PUNCH: return punch();
        case ATTACKS::PUNCHLOW: return PunchLow;
        case ATTACKS::PUNCHHIGH: return fighter_.ableToRunPunch ? PunchRun : PunchHigh;
        case ATTACKS::PUNCHHEAVY: return PunchHeavy;
        case ATTACKS::PUNCHSTART: return PunchPower;
        case ATTACKS::KICK: return KickLight;
        case ATTACKS::KICKLOW: return KickLow;
        case ATTACKS::KICKHIGH: return KickHigh;
        case ATTACKS::KICKHEAVY: return KickHeavy;
        case ATTACKS::KICKSTART: return KickPower;
        case ATTACKS::PUNCH_COMBO: return ComboPunch;
        case ATTACKS::KARATE_COMBO: return ComboKarate;
        case ATTACKS::BLOCK: return Block;
        case ATTACKS::UNIQUE1: return character_data::GetUniqueMove(fighter_.ID, action).value_or(current_);
        case ATTACKS::SPECIAL:
            if (fighter_.isSimpleAnimation)
                return SpecialAttack;
            // Nothing new plays yet: while this flag is set, `stand` keeps returning the current
            // animation.
            fighter_.prepareForSpecialMove = true;
            break;
        }
        return current_;
    }

    Anim punch() const {
        if (const Weapon* weapon = weapon_data::getWeaponForChar(fighter_.ID, fighter_.activeWeapon))
            return weapon->HIT_COUNT ? Swing : Throw;
        return IsAbleToGrapple() ? Grapple1 : PunchLight;
    }

    bool IsAbleToGrapple() const {
        return !fighter_.isSimpleAnimation && (isEngine() || parameters_.isBlockJustReleased) &&
               std::abs(fighter_.x - opponent_.x) <= GRAPPLE_DISTANCE &&
               opponent_.isTagTransition == TagTransition::None && opponent_.recoilSpeed == 0 &&
               isAnyOf(opponent_.ANIM, {Idle, Dizzy, Block});
    }

    bool isEngine() const { return parameters_.inputType == InputParameters::Type::AI; }

    FighterState& fighter_;
    const Anim current_;
    const AnimConstraints& rules_;
    const std::optional<ATTACKS> action_;
    const FighterSnapshot& opponent_;
    const InputParameters& parameters_;
};

}  // namespace

Anim determine_move(FighterState& fighter, MOVES move, std::optional<ATTACKS> action,
                    const FighterSnapshot& opponent, const InputParameters& parameters) {
    // A new queued action replaces an older one, and a stored one outranks `action` in each call
    // until `stand` clears it.
    if (parameters.queuedAction)
        fighter.queuedAction = parameters.queuedAction;
    return MoveChoice(fighter, fighter.queuedAction ? fighter.queuedAction : action, opponent, parameters)
        .choose(move);
}

// Prefers the near side of the opponent, then the far side, then a wall. With walls at -600 and
// 600, a distance of 300 and an opponent at -500, a fighter at -550 facing right finds no room at
// -800 and gets -200.
double GetPositionForSpecial(const FighterState& fighter, double opponentX) {
    const double reach = character_data::character(fighter.ID).SPECIAL_MOVE_MAXIMUM_DISTANCE;
    if (reach == 0)
        return fighter.x;

    const double distance = reach - AUTO_PILOT_OFFSET;
    const auto hasRoom = [&](double x) { return fighter.leftWall <= x && x <= fighter.rightWall; };
    const double ownSide = opponentX - ahead(fighter.direction) * distance;
    const double farSide = opponentX + ahead(fighter.direction) * distance;
    // Beyond that distance no wall check is needed: for a fighter inside the walls and facing the
    // opponent, this spot lies between the two.
    if (std::abs(fighter.x - opponentX) > distance || hasRoom(ownSide))
        return ownSide;
    if (hasRoom(farSide))
        return farSide;

    // Takes the wall farther from the opponent: with walls at -200 and 200, an opponent at -50
    // gives 200. A tie sends the fighter to the wall at its back.
    const double middle = (fighter.leftWall + fighter.rightWall) / 2;
    const bool goesRight = opponentX == middle ? fighter.direction == IS_FACING_LEFT : opponentX < middle;
    return goesRight ? fighter.rightWall : fighter.leftWall;
}

}  // namespace vl::fight
