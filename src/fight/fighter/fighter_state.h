#pragma once

#include <QPointF>

#include "fight/kit/constants.h"
#include "fight/rules/actions.h"
#include "fight/rules/character_rules.h"

namespace vl::fight {

enum class AirMove { OnGround, Left, Up, Right };
enum class TagTransition { None, Leaving, Arriving };
enum class ResultPose { Win, Lose };

/// The next position and animation that the match proposes to a fighter.
struct FighterInput {
    double x = 0;
    double y = 0;
    Anim state = Anim::Idle;
};

/// What came of applying a fighter's queued damage.
struct HealthUpdate {
    double health = 0;
    double total = 0;  ///< The whole number that was taken off.
    double queued = 0;
};

/// All that a decision engine or an opponent gets to know of a fighter.
struct FighterSnapshot {
    double x = 0;
    double y = 0;
    double HEALTH = fight::HEALTH.MAX;
    double RAGE = fight::RAGE.MIN;
    Anim ANIM = Anim::Idle;
    bool ATTACK = false;
    bool DEFENSE = false;
    bool HURT = false;
    bool AIR = false;
    bool CROUCHED = false;
    bool HIT_GROUND = false;
    bool isMultipleHurt = false;
    bool isLEFT = false;  ///< It faces right, so it normally stands left of its opponent.
    bool leftWall = false;
    bool rightWall = false;
    int weaponInHand = 0;
    TagTransition isTagTransition = TagTransition::None;
    double recoilSpeed = 0;

    /// The script's orders for this round. Without them an engine does as it likes.
    std::optional<bool> toHit;
    std::optional<bool> toBlock;
};

/// Where a fighter is and what it is doing, apart from how that looks. Positions are in the fight layer.
struct FighterState {
    QString ID;
    bool isSimpleAnimation = false;  ///< It is shown alone, outside a match.
    double health = HEALTH.MAX;
    double rage = RAGE.MIN;

    // Place.
    double x = 0, y = 0;
    double baseX = 0, baseY = 0;  ///< Where it starts; `baseY` is the ground.
    double leftWall = 0, rightWall = 0;
    Facing direction = IS_FACING_RIGHT;

    // Motion.
    AirMove isAirMove = AirMove::OnGround;
    double jumpSpeed = -1;
    double grav = 0.1;
    double jumpStartYOffset = 0;
    double recoilSpeed = 0;
    bool forceBack = false;  ///< It bounces off a cornered victim, and its lunge no longer carries it.
    /// How far inside the walls it keeps, while its body is down or posing and reaches out farther.
    double wallInset = 0;
    /// How far its body reached beyond its x, on the side away from the middle, in this animation so far.
    double reach = 0;
    Anim reachOf = Anim::Idle;
    bool skipOneFrameToUpdateAnimationMovement = false;
    std::optional<double> animationDistanceFromCenterX, animationDistanceFromCenterY;

    // The current animation and what is to follow it.
    Anim lastAnimationState = Anim::Idle;
    Anim previousAnimation = Anim::Idle;
    bool animComplete = false;
    std::optional<Anim> next_anim_overwrite;
    std::optional<Anim> got_hit_animation;
    std::optional<ATTACKS> queuedAction;
    bool ableToRunPunch = false;

    // Knockdowns and dizziness.
    double queuedDamage = 0;   ///< By the fighters' own reckoning. A match never applies it.
    double grappleDamage = 0;  ///< Of the grapple that holds it, until it lands.
    int onGroundCount = 0;
    int dizzyCount = 0;
    int dizzySmasher = 0;
    std::optional<ATTACKS> lastActionButton;

    // The weapon, as a position in the fighter's list from 1, and its swings left.
    int activeWeapon = 0;
    std::optional<int> weaponUsedCount;

    // The approach before a special move.
    bool prepareForSpecialMove = false;
    std::optional<double> autoPilotTarget;
    bool executeSpecialAttack = false;

    // What holds it still.
    bool isOpponentSpecialMove = false;
    bool isOpponentGrappleMove = false;
    bool isOpponentHealthFinish = false;
    TagTransition isTagTransition = TagTransition::None;

    // The end of the match.
    bool readyToGameover = false;
    std::optional<ResultPose> my_winStatus;
    bool changeToResultAnimation = false;
    bool played_win_lose_anim = false;

    const AnimConstraints& rules() const { return character_rules::get_constraints(lastAnimationState); }
    FighterSnapshot get_data_for_AI() const;
    QPointF position() const { return {x, y}; }

    /// Makes `next` the current animation, and forgets all that belonged to the last one.
    void begin(Anim next);

    /// Whether the opponent's special or grapple, or a tag-team switch, keeps it from acting.
    bool isHeld() const;

    /// Whether it has been grappled and the throw is playing or about to.
    bool isBeingThrown() const;

    /// Notes that it is ready for the result, and makes its pose due, if it is at rest.
    void checkReadyAsWinner(int itemsInFlight);
    void checkReadyAsLoser(bool opponentIsAttacking);

    bool is_game_over() const { return my_winStatus.has_value(); }

    void RecoverFromDizzy();

    void queue_damage(double damage) { queuedDamage += damage; }

    /// Takes the queued damage, rounded up, off the health.
    HealthUpdate health_update();
};

}  // namespace vl::fight
