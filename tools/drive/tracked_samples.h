#pragma once

#include "data/records/account_record.h"

namespace vl {

class Driver;

/// Fetches the sandbox's tracked list into the save record.
std::vector<PromotionRecord> fetchTrackedSamples(Driver& driver);

/// Starts tracking a channel of the sandbox, and gives its full record with the alerts that it starts with.
AccountRecord startTrackingSample(Driver& driver, const QString& handle);

}  // namespace vl
