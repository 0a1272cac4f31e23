#pragma once

#include "fight/fighter/fighter_state.h"

namespace vl::fight {

/// Who presses the buttons. A decision engine mashes harder than a person, and grapples without a block.
struct InputParameters {
    enum class Type { AI, Control };

    Type inputType = Type::AI;
    bool isBlockJustReleased = false;
    std::optional<ATTACKS> queuedAction;  ///< Kept until the fighter is free to use it.
};

/// The animation that the fighter should play next. Uses up whatever was pending and has been answered.
Anim determine_move(FighterState& fighter, MOVES move, std::optional<ATTACKS> action,
                    const FighterSnapshot& opponent, const InputParameters& parameters = {});

/// Where the fighter must stand for its special move to reach an opponent at `opponentX`.
double GetPositionForSpecial(const FighterState& fighter, double opponentX);

}  // namespace vl::fight
