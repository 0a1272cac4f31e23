#include "fight/match/camera_aim.h"

#include "fight/fighter/player.h"
#include "fight/rules/character_rules.h"

namespace vl::fight {
namespace {

/// More than any flight takes to rise to its peak: a flight's rise is known from its start, so the camera
/// can glide out for the whole of it.
constexpr int kFramesToThePeak = 30;
/// A light blow lands from no farther.
constexpr double kLightBlowsReach = 300;
/// About how much nearer an opponent may come in the frames that the camera takes to make room for a reel.
constexpr double kClosingIn = 100;
/// A limb strikes a body from this close, as the hit test takes it.
constexpr double kStrikesWithin = 25;

const FighterState& stateOf(const Aimed& aimed) {
    return aimed.fighter.state;
}

const FighterBody& figureOf(const Aimed& aimed) {
    return aimed.fighter.playerSkeleton;
}

QRectF bodyOf(const Aimed& aimed) {
    return aimed.body;
}

/// The side away from the middle, on which the fighter stands: 1 to the right, -1 to the left.
double awayOf(const FighterState& state) {
    return state.x >= 0 ? 1 : -1;
}

/// The body with its outer side, away from the middle, reaching `outer` from the middle where that is
/// farther.
QRectF reachingOut(const QRectF& body, const FighterState& state, double outer) {
    return awayOf(state) > 0 ? body.adjusted(0, 0, std::max(0.0, outer - body.right()), 0)
                             : body.adjusted(std::min(0.0, -outer - body.left()), 0, 0, 0);
}

/// Whether the fighter stands beyond its opponent, seen from the middle: a reel then carries it outwards.
bool isOutside(const Aimed& aimed) {
    const FighterState& state = stateOf(aimed);
    return (state.x - aimed.opponent.state.x) * awayOf(state) > 0;
}

/// Whether the fighter stands before the attacker's face, where the attacker's blows and items go.
bool isInFrontOf(const FighterState& attacker, const FighterState& target) {
    return (target.x - attacker.x) * ahead(attacker.direction) > 0;
}

/// Whether the script has the opponent strike the fighter, which stands before it no farther than `within`.
bool isScriptedToBeStruck(const Aimed& aimed, double within) {
    const FighterState& opponent = aimed.opponent.state;
    return aimed.isOpponentToStrike && isInFrontOf(opponent, stateOf(aimed)) &&
           std::abs(stateOf(aimed).x - opponent.x) < within;
}

/// How far behind its x the figure reaches as it reels from a blow, and as far as the push-back that goes
/// with it carries it before the camera follows.
double reelOf(const FighterBody& figure, Anim reaction) {
    return figure.reachBack(reaction) +
           pushOf(character_rules::get_constraints(reaction).isHurtRecoil, kFramesAhead);
}

/// How far back the fighter reels from that hit, if it reels at all.
std::optional<double> reelFromHit(const Aimed& aimed, HurtParams hit) {
    hit.victim_inAir = stateOf(aimed).rules().isAir;
    hit.victim_isDucked = stateOf(aimed).rules().isCrouched;
    if (const std::optional<Anim> reaction = character_rules::get_hurt_animation(hit))
        return reelOf(figureOf(aimed), *reaction);
    return std::nullopt;
}

/// The farther of the two reels, if either.
std::optional<Reel> farther(std::optional<Reel> reel, std::optional<double> reach) {
    if (!reach)
        return reel;
    return Reel{std::max(reel ? reel->reach : 0, *reach), reel ? reel->leap : Leap::Foreseen};
}

/// Items may come for a while, in which the fighter may leap, and then their hit flings it back as it falls.
std::optional<Reel> mayLeapFirst(std::optional<Reel> reel) {
    if (reel)
        reel->leap = Leap::Possible;
    return reel;
}

}  // namespace

Aimed aimAt(const player& fighter, const player& opponent, bool isOpponentToStrike) {
    return {.fighter = fighter,
            .opponent = opponent,
            .isOpponentToStrike = isOpponentToStrike,
            .body = fighter.playerSkeleton.group.bounds()};
}

double outerSide(const FighterState& state, double travel) {
    return std::abs(state.x + travel) + state.reach;
}

QRectF heading(const Aimed& aimed) {
    const bool blowMayLand = mayLand(aimed.opponent, aimed.fighter);
    const std::optional<Reel> reel = reelFrom(aimed, blowMayLand);
    return bodyOf(aimed) | driftRoom(aimed) | riseRoom(aimed) | lungeRoom(aimed) | fallRoom(aimed, reel) |
           reelRoom(aimed, reel) | knockUpRoom(aimed, blowMayLand);
}

QRectF keptInView(const Aimed& aimed) {
    return bodyOf(aimed) | roomForAFling(aimed);
}

QRectF driftRoom(const Aimed& aimed) {
    const FighterState& state = stateOf(aimed);
    // A leap's drift carries the body on until it lands, farther than the camera could follow from then on.
    const double travel = travelAhead(state, std::max(kFramesAhead, framesToLanding(state)));
    const double drift = std::clamp(state.x + travel, state.leftWall, state.rightWall) - state.x;
    const QRectF body = bodyOf(aimed);
    return body.translated(drift, 0) | reachingOut(body, state, outerSide(state, drift));
}

QRectF riseRoom(const Aimed& aimed) {
    return bodyOf(aimed).translated(0, -riseAhead(stateOf(aimed), kFramesToThePeak));
}

QRectF lungeRoom(const Aimed& aimed) {
    // A lunge may reach far beyond where its first frames show: the whole of what is left of it is held.
    const FighterState& state = stateOf(aimed);
    return figureOf(aimed).boundsAhead([&state](double advance) { return followedAdvance(state, advance); });
}

QRectF fallRoom(const Aimed& aimed, const std::optional<Reel>& reel) {
    const FighterState& state = stateOf(aimed);
    const std::optional<double> fall = reel ? driftOfFall(state, reel->leap) : std::nullopt;
    if (!fall)
        return {};
    const QRectF body = bodyOf(aimed);
    const double back = -ahead(state.direction);
    const double landed = state.x + *fall + back * figureOf(aimed).reachBack(Anim::DamageAirLand);
    return {QPointF(std::min(state.x, landed), body.top()),
            QPointF(std::max(state.x, landed), body.bottom())};
}

QRectF reelRoom(const Aimed& aimed, const std::optional<Reel>& reel) {
    if (!reel || !isOutside(aimed))
        return {};
    const FighterState& state = stateOf(aimed);
    return reachingOut(bodyOf(aimed), state, std::abs(state.x) + reel->reach);
}

QRectF knockUpRoom(const Aimed& aimed, bool blowMayLand) {
    // A combo's last blow knocks its victim up and back faster than the camera could follow from then on, so
    // the flight is foreseen from the combo's start, whether its first blows land or not, for as long as its
    // blows may still land.
    const FighterState& state = stateOf(aimed);
    const FighterState& opponent = aimed.opponent.state;
    const bool mayBeKnockedUp = isCombo(opponent.lastAnimationState) &&
                                (state.lastAnimationState == Anim::DamageCombo1 || blowMayLand);
    if (!mayBeKnockedUp)
        return {};
    const double back = state.x >= opponent.x ? 1 : -1;
    const double wall = back > 0 ? state.rightWall : state.leftWall;
    const double drift = std::min(knockUpDrift(), std::max(0.0, (wall - state.x) * back));
    const QRectF body = bodyOf(aimed);
    const double outer = std::abs(state.x + back * drift) + figureOf(aimed).reachBack(Anim::DamageCombo2);
    return body.translated(back * drift, -knockUpRise()) | reachingOut(body, state, outer);
}

QRectF roomForAFling(const Aimed& aimed) {
    // The view does not widen for it, but closes in no further: the opponent may come close enough for a
    // light blow in the frames that the camera takes to make room for the reel.
    if (!isOutside(aimed) || !isScriptedToBeStruck(aimed, kLightBlowsReach + kClosingIn))
        return {};
    const FighterState& state = stateOf(aimed);
    return reachingOut(bodyOf(aimed), state,
                       std::abs(state.x) + figureOf(aimed).reachBack(Anim::DamageLFace));
}

std::optional<Reel> reelFromBlow(const Aimed& aimed, bool blowMayLand) {
    // Room for the reel that the blow sets off, as the figure's own poses show it, rather than for the widest
    // pose of any fighter: the view then stays closer while the fighters trade blows. Whether the blow is a
    // heavy one is only drawn as it lands.
    if (!blowMayLand)
        return std::nullopt;
    const FighterState& opponent = aimed.opponent.state;
    std::optional<Reel> reel;
    for (const bool isHeavy : {false, true}) {
        reel = farther(reel, reelFromHit(aimed, {.attacker_state = opponent.lastAnimationState,
                                                 .attacker_name = opponent.ID,
                                                 .heavy_damage = isHeavy}));
    }
    return reel;
}

std::optional<Reel> reelFromScriptedBlow(const Aimed& aimed) {
    // A light blow lands a few frames after it sets off, too soon for the camera to make room for the reel
    // that flings the figure back at once. While the script has the opponent strike and it stands that close,
    // the room is kept.
    if (!isScriptedToBeStruck(aimed, kLightBlowsReach))
        return std::nullopt;
    return Reel{figureOf(aimed).reachBack(Anim::DamageLFace)};
}

std::optional<Reel> reelFromItemToThrow(const Aimed& aimed) {
    // An item's hit is never a heavy one. The room is kept for as long as the throw lasts, and an item still
    // in flight after it needs none of its own: the view holds the room for 20 frames before it closes in,
    // and the item lands meanwhile. The last box of a pixel rain lands some 18 frames after the throw ends,
    // a thrown weapon crosses 1000 in that time, and from farther off the view stands about as wide as it
    // goes.
    const std::optional<HurtParams> item = aimed.opponent.itemToThrow();
    if (!item || !isInFrontOf(aimed.opponent.state, stateOf(aimed)))
        return std::nullopt;
    return mayLeapFirst(farther(std::nullopt, reelFromHit(aimed, *item)));
}

std::optional<Reel> reelFrom(const Aimed& aimed, bool blowMayLand) {
    std::optional<Reel> reel;
    for (const std::optional<Reel>& from :
         {reelFromBlow(aimed, blowMayLand), reelFromScriptedBlow(aimed), reelFromItemToThrow(aimed)}) {
        if (from)
            reel = Reel{std::max(reel ? reel->reach : 0, from->reach),
                        reel && reel->leap == Leap::Possible ? Leap::Possible : from->leap};
    }
    return reel;
}

bool mayLand(const player& attacker, const player& target) {
    // A strike whose limbs will come near the target's body, one that lands by distance from within that
    // distance as its lunge carries it, or a special move.
    const FighterState& state = attacker.state;
    const AnimConstraints& rules = state.rules();
    if (!rules.isAttack)
        return false;
    if (state.lastAnimationState == Anim::SpecialAttack)
        return true;
    double lunge = 0;
    const QRectF limbs = attacker.playerSkeleton.boundsAhead([&](double advance) {
        const double followed = followedAdvance(state, advance);
        lunge = std::max(lunge, followed);
        return followed;
    });
    if (rules.collisionBasedOnDistance &&
        std::abs(state.x - target.state.x) - lunge <= *rules.collisionBasedOnDistance + kStrikesWithin)
        return true;
    const QRectF body = target.playerSkeleton.getCollisionBody();
    return limbs.left() < body.right() + kStrikesWithin && limbs.right() > body.left() - kStrikesWithin;
}

}  // namespace vl::fight
