#pragma once

#include "data/records/account_record.h"
#include "drive/driver.h"

namespace vl {

/// The backend's record of one of the sandbox's channels, looked up through the app's own client.
AccountRecord sampleAccount(Driver& driver, const QString& handle);

/// Has the sandbox track the channel since that many days, and fetches the tracked list into the save record.
PromotionRecord trackSample(Driver& driver, const QString& handle, double daysAgo);

/// Starts tracking the channel as the app does, and gives its record with the alerts that it starts with.
AccountRecord startTrackingSample(Driver& driver, const QString& handle);

}  // namespace vl
