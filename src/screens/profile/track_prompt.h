#pragma once

#include "data/records/account_record.h"
#include "engine/display/node.h"

namespace vl {

struct TrackPrompt {
    AccountRecord account;
    /// The screen that asks. While it is there, it shows the new account's alerts.
    Weak<Node> screen;
    /// Tracking has started and the user has seen its alerts, or it has stopped.
    std::function<void(const AccountRecord&, bool didTrack)> onChange;
    /// Follows `onChange` when tracking has stopped.
    Callback reload;
};

/// Starts tracking the account unless the user is at the limit, or offers to stop. The backend's answer is
/// stored whatever has become of the screen that asked.
void promptTracking(const TrackPrompt& prompt);

}  // namespace vl
