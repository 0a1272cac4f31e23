// A fighter's creation, its update in each frame, and what it wears.

#include "fight/fighter/player.h"

#include "engine/base/loop.h"
#include "fight/fighter/move_choice.h"
#include "fight/fighter/movement.h"
#include "fight/kit/globals.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

/// A foot that seems to slide farther than this in one frame has jumped to another pose.
constexpr double kLongestStep = 50;
// Milliseconds between arrival at the special's place and the start of the special itself.
constexpr double kSpecialWaitMs = 200;
// Counted in calls of UpdateSkin, not in real time.
constexpr int kFramesPerSkin = 30;
constexpr double kKidsStartX = 90;
constexpr QPointF kGunMuzzle{180, -160};
constexpr QPointF kPuffFromHead{20, 100};

/// The skeleton event with which a fighter releases an item: its unique move's, or else its special move's.
struct Release {
    QString fighter;
    QString event;
    std::optional<Anim> uniqueMove;
};

// Rows with a unique move serve itemToThrow as well as noteLaunches. The order counts in
// noteLaunches, which stops at the first row whose event has fired.
const std::vector<Release>& releases() {
    static const std::vector<Release> table{
        {"OSWIN TRAMBLE", "fire"}, {"HAILSTRIKE", "hat"},
        {"VARNO QBX", "egg"},      {"VARNO QBX", "Variation-PixelDrops", Anim::VariationPixelDrops},
        {"ZEV MAGNATE", "money"},  {"ZEV MAGNATE", "boxingGlove", Anim::VariationPunchGun},
        {"SANTA", "gift"},         {"SANTA", "sled", Anim::VariationSanta},
        {"SENATRIX", "envelope"},  {"ZEV RAMBLERS", "kids"},
    };
    return table;
}

// Whether a special may be planned against this opponent: it is charging, defending, or in one of
// three poses. While it attacks in any other way, approachSpecial keeps waiting.
bool standsOpen(const FighterState& opponent) {
    return opponent.rules().isHoldPower || opponent.rules().isDefense ||
           isAnyOf(opponent.lastAnimationState, {Anim::Idle, Anim::Dizzy, Anim::Duck});
}

}  // namespace

// The layers are added in the order in which the header declares the members, and that order
// stacks them, so moving a declaration changes what is drawn on top. `skinIndex_` counts from 1; a
// requested skin of 0 becomes 1.
player::player(Group& layer, const Options& options)
    : state{.ID = options.id,
            .isSimpleAnimation = options.simpleAnimation.isTrue,
            .x = options.basePosition.x(),
            .y = options.basePosition.y(),
            .baseX = options.basePosition.x(),
            .baseY = options.basePosition.y(),
            .leftWall = options.leftWall,
            .rightWall = options.rightWall},
      texture(layer.add<Group>()),
      backLayer(texture.add<Group>().at(options.basePosition)),
      playerSkeleton(texture, options.id, options.headImage),
      hitEffectLayer(texture.add<Group>().at(options.basePosition)),
      frontLayer(texture.add<Group>().at(options.basePosition)),
      sounds(options.id),
      isPlayerOne_(options.isPlayerOne),
      onEvent_(options.simpleAnimation.OnEvent),
      skinIndex_(std::max(options.skin, 1)) {
    // Both callbacks hold `this`. A completed animation whose name has no Anim makes value()
    // throw.
    AnimationState& track = playerSkeleton.group.state();
    track.onEvent = [this](const SkeletonEvent& event) { on_event(event); };
    track.onComplete = [this](const QString& name, int) { anim_completed(animNamed(name).value()); };
    playerSkeleton.group.setPosition(options.basePosition);

    applySkin();
    // Not covered by applySkin(), which returns before its own hat call when the fighter has no
    // skin to set.
    wearPartyHat(NG().isPartyMode);
    SetDirection(options.direction);
}

void player::Reset(Facing direction, double maxHealth, Indicator indicator) {
    // Goes to Idle while the old state is still there, because leaveAnimation() needs it to take
    // off the special's props and end effects. Without an opponent this frame moves nothing.
    update_2({state.x, state.y, Anim::Idle}, nullptr);
    // Fields that are not named here fall back to their defaults, so whatever must outlast a match
    // has to be listed: identity, place and walls.
    state = {.ID = state.ID,
             .isSimpleAnimation = state.isSimpleAnimation,
             .health = maxHealth,
             .x = state.x,
             .y = state.y,
             .baseX = state.baseX,
             .baseY = state.baseY,
             .leftWall = state.leftWall,
             .rightWall = state.rightWall,
             .skipOneFrameToUpdateAnimationMovement = true};
    SetDirection(direction);
    // The attachment belongs to the skeleton, which the new state does not touch, so the weapon
    // has to be put away separately.
    UseWeapon(0);
    memory.clean();
    bubbles_.RemoveAll();
    effects.SetRageVisibility(FightEffects::Aura::Hidden);
    charge_ = {};
    UpdatePlayerEffect();

    indicator_.clean();
    if (indicator == Indicator::Shown)
        indicator_ = backLayer.add<overlay_player_indicator>();
}

void player::clean() {
    // `texture` goes last, since the layers and the displays made in them hang below it.
    end();
    sounds.clean();
    memory.clean();
    effects.clean();
    bubbles_.clean();
    kids_.clean();
    texture.clean();
}

// The order matters. The body steps first, so that an animation's end and its events are known
// before the next one starts; the state then moves, the skeleton is placed from it, and the events
// are read last.
void player::update_2(const FighterInput& input, player* opponent) {
    playerSkeleton.updateAnim();
    animation_update(input.state);
    if (opponent && !state.isSimpleAnimation) {
        // The body may have run on into a queued animation, whose root starts from rest again.
        if (!playerSkeleton.isPlaying(state.lastAnimationState))
            state.skipOneFrameToUpdateAnimationMovement = true;
        moveTo(state, input, playerSkeleton.rootOffset());
        if (state.isTagTransition != TagTransition::None)
            call(switchMotion);
        keepApart(state, opponent->state);
        keepReachInside(state);
        // Comes after the corrections above, so that the distance to the target is judged by this
        // frame's final x.
        approachSpecial(*opponent);
    }
    // Placed only once x and y are settled, because the bounds noted next are measured on the
    // placed group.
    playerSkeleton.group.setPosition(state.position());
    noteReach(state, playerSkeleton.group.bounds());
    bubbles_.Update();
    noteLaunches();
    if (state.isSimpleAnimation)
        events_.clear();  // No hit test follows that would take them.
    // Counts down to 0 and stays there: 2, 1, 0, 0.
    for (auto& [attack, frames] : damageCounter_)
        frames = std::max(frames - 1, 0);
    updateCharge();
    // The first argument is the height above the base line: a y of 450 over a baseY of 600 gives
    // 150.
    if (indicator_)
        indicator_->Update(state.baseY - state.y, state.direction);
}

// A weapon throw is looked for first and needs a weapon in hand. Otherwise a row must match both
// fighter and move; rows without a unique move never match, as an empty optional differs from any
// attack. SANTA in VariationSanta yields a hit, SANTA in SpecialAttack yields none.
std::optional<HurtParams> player::itemToThrow() const {
    const Anim attack = state.lastAnimationState;
    if (attack == Anim::Throw && state.activeWeapon > 0)
        return HurtParams{.attacker_state = std::nullopt};
    const bool isThrowing = std::ranges::any_of(releases(), [&](const Release& release) {
        return release.fighter == state.ID && release.uniqueMove == attack;
    });
    return isThrowing ? std::optional(HurtParams{.attacker_state = std::nullopt, .isUniqueMove = attack})
                      : std::nullopt;
}

// Turns this frame's skeleton events into requests and leaves the events themselves in place.
// Without events it returns before writing, so a quiet frame does not withdraw a request that
// still waits to be served.
void player::noteLaunches() {
    if (events_.empty())
        return;
    requests.isThrowing = GetEvent("throw") && state.activeWeapon > 0;
    // The first fired row ends the method. If "gift" and "hoho" came in one frame, SANTA would
    // throw the gift and show no bubble.
    for (const Release& release : releases()) {
        const std::optional<int> variant =
            release.fighter == state.ID ? GetEvent(release.event) : std::nullopt;
        if (!variant)
            continue;
        requests.specialThrowingItem = release.uniqueMove
                                           ? animName(*release.uniqueMove)
                                           : character_data::character(state.ID).SPECIAL_MOVE_NAME;
        requests.specialMoveThrowingInt = *variant;
        if (state.isSimpleAnimation && release.event == u"kids")
            kids_.CreateKid(kKidsStartX, texture, *variant);
        return;
    }
    if (state.ID == u"SANTA" && GetEvent("hoho"))
        bubbles_.Create(player_bubble_text::Type::hoho, state.direction, hitEffectLayer);
    else if (state.ID == u"SANTA" && GetEvent("ohno"))
        bubbles_.Create(player_bubble_text::Type::ohno, state.direction, hitEffectLayer);
    else if (state.ID == u"ROOK VALDEN" && GetEvent("rook"))
        requests.cinematic = true;
}

void player::updateCharge() {
    if (charge_.phase == Charge::Phase::None)
        return;
    if (charge_.delay > 0) {
        // The comparison counts as 1 while the charge is held. A delay of 8 lets eight updates
        // pass, and the glow starts with the ninth. A charge released earlier keeps its remaining
        // delay and so never glows.
        charge_.delay -= charge_.phase == Charge::Phase::Hold;
        return;
    }
    // Only the x of the muzzle turns with the direction; its height is the same both ways.
    const QPointF point = charge_.limb ? playerSkeleton.partPosition(*charge_.limb)
                                       : QPointF(kGunMuzzle.x() * ahead(state.direction), kGunMuzzle.y());
    effects.UpdateHoldPowerEffect(texture, state.position() + point);
    // The glow is moved once more before its release, and clearing the charge makes the release
    // happen once.
    if (charge_.phase == Charge::Phase::Release) {
        effects.ReleaseHoldPowerEffect();
        charge_ = {};
    }
}

// Works in steps over many frames: choose a target x, wait until the fighter stands on the ground
// near it, pause, then allow the special. No target is chosen while either fighter is in its
// pause.
void player::approachSpecial(const player& opponent) {
    if (state.autoPilotTarget) {
        if (state.isAirMove != AirMove::OnGround ||
            std::abs(state.x - *state.autoPilotTarget) > AUTO_PILOT_OFFSET)
            return;
        state.autoPilotTarget.reset();
        // During the pause the active task keeps a new target from being chosen, since
        // `prepareForSpecialMove` stays set until enterSpecial(); afterwards
        // `executeSpecialAttack` does so.
        specialWait_ = after(kSpecialWaitMs, [this] {
            showAura(FightEffects::Aura::Collapsing);
            state.executeSpecialAttack = true;
        });
    } else if (state.prepareForSpecialMove && !state.executeSpecialAttack && !specialWait_.isActive() &&
               !opponent.specialWait_.isActive() && standsOpen(opponent.state)) {
        state.autoPilotTarget = GetPositionForSpecial(state, opponent.state.x);
    }
}

// The back and front layers follow x alone and keep their base height during a jump, while hit
// effects follow the body.
void player::UpdatePlayerEffect() {
    backLayer.setX(state.x);
    frontLayer.setX(state.x);
    hitEffectLayer.setPosition(state.position());
    effects.UpdateCursorEffect(playerSkeleton.partPosition(BodyPart::Body));
}

void player::showAura(FightEffects::Aura aura) {
    // Made at its first use, since its two atlases are large and most matches never show it.
    if (aura != FightEffects::Aura::Hidden && !std::exchange(hasAura_, true))
        effects.NewRageEffect(frontLayer, backLayer);
    effects.SetRageVisibility(aura);
}

void player::AddCursorEffect() {
    effects.NewCursorEffect(frontLayer, playerSkeleton.partPosition(BodyPart::Body));
}

// With x at 300 and way -1, a step of 4 gives 296, but a step of 70 exceeds the limit and leaves
// 300.
double player::get_x_value(double way) {
    const double step = playerSkeleton.move_x(state.rules().isAir);
    return step > kLongestStep ? state.x : state.x + way * step;
}

double player::getForCameraX() const {
    return state.x + (state.lastAnimationState == Anim::Idle ? 0 : playerSkeleton.rootOffset().x());
}

// A refused turn changes nothing, so `state.direction` and the flip of the skeleton stay in
// agreement.
void player::SetDirection(Facing direction, Turn turn) {
    const AnimConstraints& rules = state.rules();
    if (turn == Turn::WhenFree && (rules.isAttack || rules.isHurt || rules.isAir))
        return;
    state.direction = direction;
    playerSkeleton.setFlipX(direction == IS_FACING_RIGHT);
}

// Nobody turns while the bodies may overlap, not even when forced. Otherwise each fighter's own
// rules decide, so one may turn while the other finishes its attack.
void player::CheckDirection(player& opponent, Turn turn) {
    if (bodiesMayOverlap(state, opponent.state))
        return;
    const bool isOnTheLeft = state.x < opponent.state.x;
    SetDirection(isOnTheLeft ? IS_FACING_RIGHT : IS_FACING_LEFT, turn);
    opponent.SetDirection(isOnTheLeft ? IS_FACING_LEFT : IS_FACING_RIGHT, turn);
}

void player::Shake() {
    const bool isBraced = state.rules().isAttack || state.rules().isDefense;
    // Measured from the stored place and not from the current one, so the trembling cannot drift.
    state.x = positionBeforeShake_.x() + (isBraced ? eitherWay(0, 1) : eitherWay(1, 3));
    state.y = positionBeforeShake_.y() + eitherWay(0, 1);
    playerSkeleton.group.setPosition(state.position());
}

// Restores the state only; the skeleton follows when update_2() next places it.
void player::StopShake() {
    state.x = positionBeforeShake_.x();
    state.y = positionBeforeShake_.y();
}

void player::UseWeapon(int position) {
    const Weapon* weapon = weapon_data::getWeaponForChar(state.ID, position);
    playerSkeleton.UseAttachment(weapon ? weapon->FILE_NAME : QString());
    // A position without a weapon ends as 0, which the throwing code reads as unarmed.
    state.activeWeapon = weapon ? position : 0;
    if (weapon && weapon->HIT_COUNT)
        state.weaponUsedCount = weapon->HIT_COUNT;
}

// The height starts from `baseY`, not from the current y. Without a weapon placement a default one
// is used.
ItemLaunchData player::GetHoldingWeaponData() const {
    const SlotPlacement weapon = playerSkeleton.GetWeaponDetail().value_or(SlotPlacement());
    return {.x = state.x + weapon.centre.x(),
            .y = state.baseY + weapon.centre.y(),
            .rotation = weapon.rotation,
            .indexWeapon = state.activeWeapon};
}

void player::UpdateSkin() {
    const qsizetype skins = character_data::CHAR_SKIN(state.ID).size();
    if (skins == 0)
        return;
    if (state.rules().isSkipSkin) {
        // Holds the count at 1, so a full interval has to build up again once such an animation is
        // over.
        skinCounter_ = 1;
    } else if (++skinCounter_ >= kFramesPerSkin) {
        skinCounter_ = 0;
        // Wraps around in a list counted from 1: with five skins, 4 leads to 5 and 5 to 1.
        skinIndex_ = int(skinIndex_ % skins + 1);
        applySkin();
    }
}

void player::applySkin() {
    // value() gives an empty name for an index outside the list, and the skeleton then keeps its
    // look.
    const QString skin = character_data::CHAR_SKIN(state.ID).value(skinIndex_ - 1);
    if (skin.isEmpty())
        return;
    playerSkeleton.SetSkin(skin);
    // The hat is looked up by skin, so it has to be chosen anew after each change.
    wearPartyHat(NG().isPartyMode);
    effects.NewPuff(texture, state.position() + playerSkeleton.partPosition(BodyPart::Head) + kPuffFromHead);
}

void player::wearPartyHat(bool isWorn) {
    const QString skin = character_data::CHAR_SKIN(state.ID).value(skinIndex_ - 1);
    const std::optional<PartyHat> hat = character_data::CHAR_PARTY_HAT_ATTACHMENT(state.ID, skin);
    if (!hat)
        return;
    // Hat and hidden pieces trade places: wearing it empties their slots, taking it off fills them
    // again.
    playerSkeleton.UseAttachment(isWorn ? hat->fileName : QString(), hat->slotName);
    for (const SlotAttachment& piece : hat->hiddenStuff)
        playerSkeleton.UseAttachment(isWorn ? QString() : piece.fileName, piece.slotName);
}

}  // namespace vl::fight
