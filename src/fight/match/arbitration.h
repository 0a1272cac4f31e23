#pragma once

#include "fight/fighter/ai_eniac.h"

namespace vl::fight {

class player;

/// Turns what an engine presses into the fighter's next position and animation.
FighterInput raw_to_INPUT(player& fighter, player& opponent, AiCommand command);

}  // namespace vl::fight
