#pragma once

#include "kit/dialogs/card_achievements.h"

namespace vl {

/// Records that the account has earned the milestone, and gives what its pop-up is to show.
card_achievements::Options reportAchievement(const QString& profileId, const QString& key);

}  // namespace vl
