#pragma once

#include "engine/base/task.h"
#include "fight/fighter/fighter_state.h"

/// The tag-team switch: one fighter leaves the stage and its partner arrives the same way.
namespace vl::fight {

class player;

struct TagExit {
    enum class Type { Claw, BlackHole };

    Type type = Type::Claw;
    double rotation = 0;  ///< How far the hole has turned.
};

/// Takes the fighter off the stage, by a claw or a black hole at equal chance.
void SwitchOff(player& fighter, std::function<void(TagExit)> onGone);

/// Brings the fighter in by the way that its partner has left.
void SwitchOn(player& fighter, TagExit exit, Callback onArrived);

/// Lets the fighter carry on from its partner's place, health and rage.
void SetPropertyForSwitch(player& fighter, const player& partner);

}  // namespace vl::fight
