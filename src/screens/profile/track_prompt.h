#pragma once

#include "data/records/account_record.h"
#include "engine/base/task.h"

namespace vl {

struct TrackPrompt {
    AccountRecord account;
    /// Tracking has started and the user has seen its alerts, or it has stopped.
    std::function<void(const AccountRecord&, bool didTrack)> onChange;
    /// Follows `onChange` when tracking has stopped.
    Callback reload;
};

/// Starts tracking the account unless the user is at the limit, or offers to stop. The backend's answer is
/// stored whatever has become of the screen that asked.
void promptTracking(const TrackPrompt& prompt);

}  // namespace vl
