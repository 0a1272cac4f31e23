#pragma once

#include <QRectF>

#include <optional>

#include "fight/fighter/movement.h"

/// Where the fight's camera aims: the room that each body may need in the frames that the camera takes to
/// glide out for it. Each source of room gives the room that it asks for, in the fight layer, and `heading`
/// joins them. A source that asks for none gives an empty rectangle.
namespace vl::fight {

class player;

/// One fighter as the aim reads it, with all that may strike it.
struct Aimed {
    const player& fighter;
    const player& opponent;
    /// Whether the script has the opponent strike in this round.
    bool isOpponentToStrike = false;
    /// Where the body is, in the fight layer, read once for every source.
    QRectF body;
};

/// The fighter as the aim reads it in this frame.
Aimed aimAt(const player& fighter, const player& opponent, bool isOpponentToStrike);

/// How far behind its x a fighter may reel from what may strike it, and whether it may leap first.
struct Reel {
    double reach = 0;
    Leap leap = Leap::Foreseen;
};

/// The camera aims at where the bodies will be so many frames on, so that it can glide out in time.
constexpr int kFramesAhead = 8;

/// How far from the middle the fighter's outer side lies once it has travelled that far sideways: as far
/// as its body reaches beyond its x in this animation.
double outerSide(const FighterState& state, double travel = 0);

/// Where the body is heading: all the room that the sources below ask for, and the body itself.
QRectF heading(const Aimed& aimed);

/// Where the body may soon be flung, which the view does not widen for but closes in no further than: the
/// body, and the room that `roomForAFling` keeps.
QRectF keptInView(const Aimed& aimed);

/// Whether the attacker's blow under way may still land on the target in what is left of its animation.
bool mayLand(const player& attacker, const player& target);

// The sources of room.

/// The body carried sideways by its push-back and, in a leap, by its drift to where it lands, with its
/// outer side reaching as far out there as it does in this animation.
QRectF driftRoom(const Aimed& aimed);
/// The body lifted as far as its flight rises to its peak, or its leap from the moment its crouch begins.
QRectF riseRoom(const Aimed& aimed);
/// The body as far as what is left of its running animation's lunge carries its limbs.
QRectF lungeRoom(const Aimed& aimed);
/// Struck in the air, or by an item after a leap, the body drifts back as it falls, and lies where it lands.
QRectF fallRoom(const Aimed& aimed, const std::optional<Reel>& reel);
/// The body's outer side as far back as it may reel, where it stands beyond its opponent from the middle.
QRectF reelRoom(const Aimed& aimed, const std::optional<Reel>& reel);
/// The body knocked up and back by a combo's last blow, from the combo's start.
QRectF knockUpRoom(const Aimed& aimed, bool blowMayLand);
/// While the script has the opponent strike from a little farther than a light blow lands, the body's
/// outer side as far back as such a blow flings it.
QRectF roomForAFling(const Aimed& aimed);

// What the fighter may reel from: each gives how far back, or none where nothing of the kind may strike it.

/// The opponent's blow under way, light or heavy, where `blowMayLand`.
std::optional<Reel> reelFromBlow(const Aimed& aimed, bool blowMayLand);
/// A light blow that the script has the opponent strike from close by.
std::optional<Reel> reelFromScriptedBlow(const Aimed& aimed);
/// The item that the opponent is about to throw; the fighter may leap before it strikes.
std::optional<Reel> reelFromItemToThrow(const Aimed& aimed);
/// The farthest of all that may strike it.
std::optional<Reel> reelFrom(const Aimed& aimed, bool blowMayLand);

}  // namespace vl::fight
