#pragma once

#include "drive/script.h"

namespace vl {

/// Starts a sample match over whatever the app shows, in place of an earlier one. The argument is the winner
/// (1, 2, or 0 for a draw) and, after commas, optionally the two fighters (an id, or "male" or "female" for
/// any of that kind) and the stage. A fighter or stage that it does not know fails, and is named.
void fightCommand(const Step& step);

/// Plays that many matches without painting, and prints their median and longest length. Fails at a match
/// that goes wrong.
void soakCommand(const Step& step);

/// Plays that many matches as `soak` does, and prints how often and how far the screen cut a fighter's body:
/// in the last scene, and in any frame; and how far the zoom changed from one frame to the next in play.
void framingCommand(const Step& step);

}  // namespace vl
