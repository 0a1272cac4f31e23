// The heartbeat of a match: what happens in each frame, and in which order.

#include "core/metrics.h"
#include "fight/match/arbitration.h"
#include "fight/match/camera_aim.h"
#include "fight/match/match.h"
#include "fight/overlays/overlay_game_countdown.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "fight/overlays/overlay_rvalden_special_move.h"
#include "fight/rules/character_data.h"

namespace vl::fight {
namespace {

constexpr int kHitStopFrames = 12;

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
    // The camera does not aim through a hit stop, but a body that the blow flings out of view would stay cut
    // for all of it: the view widens for it, by no more than a glide's step a frame.
    arena_.holdStillInView(bodies());
    return true;
}

void Match::updateCamera() {
    const auto aimed = [this](int side) {
        return aimAt(fighter(side), opponentOf(side), playback_.orders(otherSide(side)).toHit);
    };
    const Aimed first = aimed(1), second = aimed(2);
    arena_.updateCamera({fighter(1).getForCameraX(), fighter(1).state.y}, fighter(2).state.position(),
                        outerSide(fighter(1).state), outerSide(fighter(2).state),
                        heading(first) | heading(second), keptInView(first) | keptInView(second));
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

// The camera's own step comes before the fighters move and are struck, so at the end of the frame it is
// checked once more against where the bodies now are.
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
