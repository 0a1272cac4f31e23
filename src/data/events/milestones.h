#pragma once

#include "data/records/account_record.h"

namespace vl {

/// The key of the first milestone that a tracked account has reached and not yet earned, such as
/// "FOLLOWERS_1000". The smaller ones of its family count as earned from then on; it does not yet itself.
std::optional<QString> checkForAchievements(const AccountRecord& profile);

/// Notes in the save record that the account has earned the milestone now.
void recordAchievement(const QString& profileId, const QString& key);

}  // namespace vl
