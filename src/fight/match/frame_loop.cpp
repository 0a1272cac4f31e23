// The heartbeat of a match: what happens in each frame, and in which order.

#include "core/metrics.h"
#include "fight/match/arbitration.h"
#include "fight/match/match.h"
#include "fight/overlays/overlay_game_countdown.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "fight/overlays/overlay_rvalden_special_move.h"
#include "fight/rules/character_data.h"

namespace vl::fight {
namespace {

constexpr int kHitStopFrames = 12;

/// The camera aims at where the bodies will be so many frames on, so that it can glide out in time.
constexpr int kFramesAhead = 8;
/// More than any flight takes to rise to its peak: a flight's rise is known from its start, so the camera
/// can glide out for the whole of it.
constexpr int kFramesToThePeak = 30;
/// A light blow lands from no farther.
constexpr double kLightBlowsReach = 300;
/// About how much nearer an opponent may come in the frames that the camera takes to make room for a reel.
constexpr double kClosingIn = 100;
/// A limb strikes a body from this close, as the hit test takes it.
constexpr double kStrikesWithin = 25;
/// An item in flight is foreseen so many frames before it could strike, or from as near as this, whichever
/// is sooner: enough for the camera to glide out for the body that it flings.
constexpr int kFramesBeforeAnItem = 15;
constexpr double kItemsNotice = 450;

/// The two names lie at different heights, so that they stay apart when the heads meet.
constexpr std::array kNameAboveHead{20.0, 10.0};

/// HAILSTRIKE's hat, which it throws as its boomerang. The slot has the same name.
constexpr char kBoomerangHat[] = "chara38_18";

bool isSpecialOf(const QString& id, const QString& item) {
    return item == character_data::character(id).SPECIAL_MOVE_NAME;
}

double launchX(const QString& item, const FighterState& thrower, double opponentX) {
    if (isSpecialOf("ZEV MAGNATE", item) || isSpecialOf("SANTA", item))
        return opponentX;
    if (item == animName(Anim::VariationSanta))
        return -ahead(thrower.direction) * metrics().ScreenWidth;
    return thrower.x;
}

/// The items in flight that may strike the fighter before the camera could make room for the body that they
/// fling: those on their way towards it that are near, or will be soon.
std::vector<const Item*> itemsComing(const throwing_weapon& items, const FighterState& target) {
    std::vector<const Item*> coming;
    for (int index = 1; index <= items.GetTotalWeaponInScreen(); ++index) {
        const Item* item = items.GetWeapon(index);
        if (!item || item->isHitted || item->isIgnore || item->moveBack || item->toRemove)
            continue;
        const QRectF box = item->bounds();
        const double gap = std::max({0.0, box.left() - target.x, target.x - box.right()});
        const bool isComing = item->moveX == 0 || (target.x - box.center().x()) * item->moveX > 0;
        if (isComing && gap < std::max(kItemsNotice, std::abs(item->moveX) * kFramesBeforeAnItem))
            coming.push_back(item);
    }
    return coming;
}

/// How far behind its x the figure reaches as it reels from a blow, and as far as the push-back that goes
/// with it carries it before the camera follows.
double reelOf(const FighterBody& figure, Anim reaction) {
    return figure.reachBack(reaction) +
           pushOf(character_rules::get_constraints(reaction).isHurtRecoil, kFramesAhead);
}

}  // namespace

void Match::tick_2() {
    if (tickCounter_++ < TICK_SLOW_MULTIPLE)
        return;
    tickCounter_ = 1;

    if (state_ == GAME_STATE_COUNTDOWN) {
        countdown_->Update();
        updateCamera();
        arena_.updateBackdrop();
        updatePlayers();
        placeNames();
    } else if (!isPaused_) {
        game_logic_update();
    }
}

void Match::game_logic_update() {
    arena_.updateScenery();
    if (std::exchange(wantsSlowMotion_, false))
        startSlowMotion();
    if (playHitStop())
        return;

    updateCamera();
    if (!cinematic_)
        runEngines();
    updatePlayers();
    arena_.screen_shake(effects_.screenShake);
    for (const int side : {1, 2})
        serveRequests(side);
    effects_.Update();
    for (const int side : {1, 2}) {
        launchItems(side);
        if (fighter(side).state.rage < RAGE.MAX)
            UpdatePlayerRage(side, -1);
    }

    testStrikes();
    testItems(1);
    testItems(2);
    if (hasEnded())
        return;
    releaseFromMissedGrapples();
    for (Corner& corner : corners_)
        corner.fighter.UpdateSkin();

    if (!isGameOver_ && std::min(playback_.health(1), playback_.health(2)) <= HEALTH.MIN)
        knockOut();
    if (isGameOver_ && state_ != GAME_STATE_RESULT && !hasEnded())
        checkResult();
    if (hasEnded())
        return;
    holdBodiesInView();
    placeNames();
}

bool Match::playHitStop() {
    if (std::exchange(wantsFreeze_, false))
        hitStop_ = kHitStopFrames;
    if (hitStop_ == 0)
        return false;
    --hitStop_;
    for (Corner& corner : corners_) {
        corner.fighter.Shake();
        if (hitStop_ == 0)
            corner.fighter.StopShake();
    }
    // Differs on purpose: the camera stood still through a hit stop, and a body that the blow had flung out
    // of view stayed cut for all of it. The view still widens for it, by no more than a glide's step.
    arena_.holdStillInView(bodies());
    return true;
}

void Match::updateCamera() {
    const auto outerSide = [this](int side) {
        const FighterState& state = fighter(side).state;
        return std::abs(state.x) + state.reach;
    };
    arena_.updateCamera({fighter(1).getForCameraX(), fighter(1).state.y}, fighter(2).state.position(),
                        outerSide(1), outerSide(2), heading(1) | heading(2), mayBeFlung(1) | mayBeFlung(2));
}

/// Where a body may soon be flung, in the fight layer: while the script has its opponent strike and the
/// opponent may come close enough for a light blow in the frames that the camera takes to make room for the
/// reel, it may reel as far as such a blow flings it. The view does not widen for it, but closes in no
/// further.
QRectF Match::mayBeFlung(int side) {
    const FighterState& state = fighter(side).state;
    const FighterState& opponent = opponentOf(side).state;
    const FighterBody& figure = fighter(side).playerSkeleton;
    const QRectF body = figure.group.bounds();
    const double away = state.x >= 0 ? 1 : -1;
    if ((state.x - opponent.x) * away <= 0 || !isScriptedToBeStruck(side, kLightBlowsReach + kClosingIn))
        return body;
    const double outer = std::abs(state.x) + figure.reachBack(Anim::DamageLFace);
    return away > 0 ? body.adjusted(0, 0, std::max(0.0, outer - body.right()), 0)
                    : body.adjusted(std::min(0.0, -outer - body.left()), 0, 0, 0);
}

/// Where a body is heading, in the fight layer: where it is, and where it will be as its push-back carries
/// it, its drift takes it to where it lands and its flight lifts it to its peak, reaching out as far as it
/// will in this animation. A fighter whom a blow or a thrown item may strike may reel away from it, or fall
/// from the air to where it would lie.
QRectF Match::heading(int side) {
    const FighterState& state = fighter(side).state;
    const FighterState& opponent = opponentOf(side).state;
    const FighterBody& figure = fighter(side).playerSkeleton;
    // A leap's drift carries the body on until it lands, farther than the camera could follow from then on.
    const double travel = travelAhead(state, std::max(kFramesAhead, framesToLanding(state)));
    const QPointF ahead(std::clamp(state.x + travel, state.leftWall, state.rightWall) - state.x,
                        -riseAhead(state, kFramesToThePeak));
    const QRectF body = figure.group.bounds();
    // A lunge may reach far beyond where its first frames show: the whole of what is left of it is held.
    const QRectF lunge =
        figure.boundsAhead([&state](double advance) { return followedAdvance(state, advance); });
    QRectF heading = body | lunge | body.translated(ahead);
    const double away = state.x >= 0 ? 1 : -1;
    double outer = std::abs(state.x + ahead.x()) + state.reach;
    const bool blowMayLand = mayLand(otherSide(side));
    const std::optional<Reel> reel = reelFrom(side, blowMayLand);
    if (const std::optional<double> fall = reel ? driftOfFall(state, reel->leap) : std::nullopt) {
        // Struck in the air, a body drifts back as it falls, and lies where it lands.
        const double back = -vl::fight::ahead(state.direction);
        const double landed = state.x + *fall + back * figure.reachBack(Anim::DamageAirLand);
        heading |= QRectF(QPointF(std::min(state.x, landed), body.top()),
                          QPointF(std::max(state.x, landed), body.bottom()));
    }
    if (reel && (state.x - opponent.x) * away > 0)
        outer = std::max(outer, std::abs(state.x) + reel->reach);
    // A combo's last blow knocks its victim up and back faster than the camera could follow from then on, so
    // the flight is foreseen from the combo's start, whether its first blows land or not, for as long as its
    // blows may still land.
    const bool mayBeKnockedUp = isCombo(opponent.lastAnimationState) &&
                                (state.lastAnimationState == Anim::DamageCombo1 || blowMayLand);
    if (mayBeKnockedUp) {
        const double back = state.x >= opponent.x ? 1 : -1;
        const double wall = back > 0 ? state.rightWall : state.leftWall;
        const double drift = std::min(knockUpDrift(), std::max(0.0, (wall - state.x) * back));
        heading |= body.translated(back * drift, -knockUpRise(state));
        outer = std::max(outer, std::abs(state.x + back * drift) + figure.reachBack(Anim::DamageCombo2));
    }
    if (away > 0)
        heading.setRight(std::max(heading.right(), outer));
    else
        heading.setLeft(std::min(heading.left(), -outer));
    return heading;
}

/// How far behind its x the fighter may reel from what may strike it soon: a blow under way that may land,
/// a coming item, or a light blow that the script has the opponent strike from close by. None when nothing
/// may.
std::optional<Match::Reel> Match::reelFrom(int side, bool blowMayLand) {
    const FighterState& state = fighter(side).state;
    const FighterState& opponent = opponentOf(side).state;
    const FighterBody& figure = fighter(side).playerSkeleton;
    std::optional<Reel> reel;
    const auto allowFor = [&reel](double reach) { reel = {std::max(reel ? reel->reach : 0, reach)}; };
    const auto allow = [&](HurtParams hit) {
        hit.victim_inAir = state.rules().isAir;
        hit.victim_isDucked = state.rules().isCrouched;
        if (const std::optional<Anim> reaction = character_rules::get_hurt_animation(hit))
            allowFor(reelOf(figure, *reaction));
    };
    // Room for the reel that the blow sets off, as the figure's own poses show it, rather than for the widest
    // pose of any fighter: the view then stays closer while the fighters trade blows. Whether the blow is a
    // heavy one is only drawn as it lands.
    if (blowMayLand) {
        for (const bool isHeavy : {false, true})
            allow({.attacker_state = opponent.lastAnimationState,
                   .attacker_name = opponent.ID,
                   .heavy_damage = isHeavy});
    }
    // A light blow lands a few frames after it sets off, too soon for the camera to make room for the reel
    // that flings the figure back at once. While the script has the opponent strike and it stands that close,
    // the room is kept.
    if (isScriptedToBeStruck(side, kLightBlowsReach))
        allowFor(figure.reachBack(Anim::DamageLFace));
    // An item's hit is never a heavy one. Items may come for a while, in which the fighter may leap, and then
    // their hit flings it back as it falls.
    bool mayLeapFirst = false;
    if (const std::optional<HurtParams> item = opponentOf(side).itemToThrow();
        item && isInFrontOf(otherSide(side), side)) {
        allow(*item);
        mayLeapFirst = true;
    }
    for (const Item* item : itemsComing(launcher(otherSide(side)), state)) {
        allow({.attacker_state = std::nullopt,
               .isSpecialMove = item->specialMoveOwner,
               .isUniqueMove = item->uniqueMove,
               .isFullDamage = item->fullDamage == true});
        mayLeapFirst = true;
    }
    if (reel && mayLeapFirst)
        reel->leap = Leap::Possible;
    return reel;
}

/// Whether the fighter stands before its opponent's face, where the opponent's blows and items go.
bool Match::isInFrontOf(int attacker, int side) {
    const FighterState& target = fighter(side).state;
    const FighterState& opponent = fighter(attacker).state;
    return (target.x - opponent.x) * ahead(opponent.direction) > 0;
}

/// Whether the script has the opponent strike the fighter, which stands before it no farther than `within`.
bool Match::isScriptedToBeStruck(int side, double within) {
    const int attacker = otherSide(side);
    return playback_.orders(attacker).toHit && isInFrontOf(attacker, side) &&
           std::abs(fighter(side).state.x - fighter(attacker).state.x) < within;
}

/// Whether the attacker's blow may still land on its opponent in what is left of its animation: a strike
/// whose limbs will come near the opponent's body, one that lands by distance from within that distance as
/// its lunge carries it, or a special move.
bool Match::mayLand(int attacker) {
    const FighterState& state = fighter(attacker).state;
    const AnimConstraints& rules = state.rules();
    if (!rules.isAttack)
        return false;
    if (state.lastAnimationState == Anim::SpecialAttack)
        return true;
    double lunge = 0;
    const QRectF limbs = fighter(attacker).playerSkeleton.boundsAhead([&](double advance) {
        const double followed = followedAdvance(state, advance);
        lunge = std::max(lunge, followed);
        return followed;
    });
    const FighterState& target = opponentOf(attacker).state;
    if (rules.collisionBasedOnDistance &&
        std::abs(state.x - target.x) - lunge <= *rules.collisionBasedOnDistance + kStrikesWithin)
        return true;
    const QRectF body = opponentOf(attacker).playerSkeleton.getCollisionBody();
    return limbs.left() < body.right() + kStrikesWithin && limbs.right() > body.left() - kStrikesWithin;
}

void Match::runEngines() {
    playback_.chooseHitter();
    const auto briefed = [this](int side) {
        FighterSnapshot snapshot = fighter(side).state.get_data_for_AI();
        snapshot.toHit = playback_.orders(side).toHit;
        snapshot.toBlock = playback_.orders(side).toBlock;
        return snapshot;
    };
    const std::array snapshots{briefed(1), briefed(2)};
    for (const int side : {1, 2}) {
        const AiCommand command =
            corner(side).engine->get_move(snapshots[side - 1], snapshots[otherSide(side) - 1]);
        corner(side).input = raw_to_INPUT(fighter(side), opponentOf(side), command);
    }
    // Only the second fighter is ever armed.
    if (const std::optional<int> weapon = corner(2).engine->use_weapon();
        weapon && fighter(2).state.activeWeapon == 0)
        fighter(2).UseWeapon(*weapon);
}

void Match::updatePlayers() {
    for (const int side : {1, 2})
        fighter(side).update_2(corner(side).input, &opponentOf(side));
    fighter(1).CheckDirection(fighter(2));
}

/// Both bodies' bounds, in content coordinates.
QRectF Match::bodies() {
    return fighter(1).playerSkeleton.group.contentBounds() | fighter(2).playerSkeleton.group.contentBounds();
}

// Differs on purpose: the camera's own step comes before the fighters move and are struck, so at the end of
// the frame it is checked once more against where the bodies now are.
void Match::holdBodiesInView() {
    arena_.holdInView(bodies());
}

/// Last, so that the names keep to the heads as they were struck and as the view widened.
void Match::placeNames() {
    for (const int side : {1, 2}) {
        Node* name = corner(side).name.get();
        if (!name)
            continue;
        const QRectF head = fighter(side).playerSkeleton.getHeadPosition();
        name->setPosition(
            name->parent()->contentToLocal({head.center().x(), head.top() - kNameAboveHead[side - 1]}));
        if (!isPaused_)
            name->setVisible(true);
    }
    keepNamesOn(metrics().screenRect());
}

/// The names' owner may move their plates aside to keep them in that box, and then each tracking arrow
/// keeps clear above its own fighter's name.
void Match::keepNamesOn(const QRectF& page) {
    call(onNamesPlaced_, page);
    keepArrowsAboveNames();
}

void Match::keepArrowsAboveNames() {
    for (const int side : {1, 2}) {
        const Node* name = corner(side).name.get();
        if (overlay_player_indicator* indicator = fighter(side).indicator(); indicator && name)
            indicator->keepAbove(name->contentBounds().top());
    }
}

void Match::serveRequests(int side) {
    player& fighter = this->fighter(side);
    if (std::exchange(fighter.requests.groundImpact, false)) {
        effects_.ShowDustEffect(arena_.playerLayer(), fighter.state.x, fighter.state.y + kDustLift);
        effects_.ShowWhiteFlash(flashLayer_, {.durationOff = 250});
        if (effects_.screenShake.counter <= 0)
            effects_.StartShakeEffect(12, 3, 7);
        arena_.ShakeHappen();
    }
    fighter.UpdatePlayerEffect();
    if (std::exchange(fighter.requests.isTargetingOpponent, false))
        opponentOf(side).AddCursorEffect();
    if (fighter.requests.cinematic && !cinematic_)
        startCinematic(side);
}

void Match::startCinematic(int side) {
    auto& cinematic = show_.add<overlay_rvalden_special_move>(
        {.opponent = character_data::IS_SHE(opponentOf(side).state.ID),
         .onDamage = [this, side] { fighter(side).aForceDamage = true; },
         .onFinishedAnimation = [this, side] { fighter(side).requests.cinematic = false; }});
    cinematic_ = cinematic.at(metrics().centre());
}

void Match::launchItems(int side) {
    player& fighter = this->fighter(side);
    if (fighter.state.weaponUsedCount == 0) {
        fighter.state.weaponUsedCount.reset();
        fighter.UseWeapon(0);
    }
    if (std::exchange(fighter.requests.isThrowing, false)) {
        corner(side).launcher.Create(fighter.GetHoldingWeaponData(),
                                     {fighter.state.ID, side, fighter.state.direction}, arena_.playerLayer());
        fighter.UseWeapon(0);
    }
    if (!fighter.requests.specialThrowingItem.isEmpty())
        launchSpecialItem(side);
    corner(side).launcher.Update();
}

void Match::launchSpecialItem(int side) {
    player& fighter = this->fighter(side);
    const FighterState& state = fighter.state;
    const QString item = std::exchange(fighter.requests.specialThrowingItem, {});
    Callback onBack;
    if (isSpecialOf("HAILSTRIKE", item)) {
        fighter.playerSkeleton.UseAttachment({}, kBoomerangHat);
        onBack = fighter.guarded(
            [&fighter] { fighter.playerSkeleton.UseAttachment(kBoomerangHat, kBoomerangHat); });
    }
    corner(side).launcher.Create({.x = launchX(item, state, opponentOf(side).state.x),
                                  .y = state.baseY,
                                  .specialItemName = item,
                                  .intValue = fighter.requests.specialMoveThrowingInt},
                                 {state.ID, side, state.direction}, arena_.playerLayer(), onBack);
}

void Match::UpdatePlayerRage(int side, double change) {
    player& fighter = this->fighter(side);
    fighter.UpdateRage(change);
    if (fighter.state.rage == RAGE.MAX) {
        effects_.ShowWhiteFlash(show_, {.durationOn = 1, .durationOff = 600});
        fighter.StartRageAnimation();
    }
    hud_.SetRageBar(side, fighter.state.rage, overlay_game_info::Change::AtOnce);
}

void Match::releaseFromMissedGrapples() {
    for (const int side : {1, 2}) {
        FighterState& victim = fighter(side).state;
        if (!isGrapple(opponentOf(side).state.lastAnimationState) && !victim.isBeingThrown())
            victim.isOpponentGrappleMove = false;
    }
}

}  // namespace vl::fight
