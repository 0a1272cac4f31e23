#pragma once

#include "fight/rules/fight_script.h"

namespace vl {

class Matchup;
class Random;

/// Turns a comparison into the script of a fight, with the matchup's first account as player 1. Each
/// statistic that applies is a round. More rounds won decide the fight, then more points; the winner's hits
/// add up to exactly the full health, and the loser's stay below it.
fight::FightScript scoreFight(const Matchup& matchup, Random& random);

}  // namespace vl
