#pragma once

#include "engine/base/task.h"

namespace vl {

/// Asks whether to invite friends for that many coins, opens a message or else a mail, and claims the gift.
/// The claim outlives every screen: a view passes `onGranted` through `Owner::guarded`.
void offerInvitation(double coins, Callback onGranted);

}  // namespace vl
