#pragma once

#include "engine/base/owner.h"

namespace vl {

/// Whether this build asks the user about tracking before it shows ads: those for Apple's store.
bool asksForTrackingConsent();

/// In builds for Apple's store, makes sure that the user has been asked whether to allow tracking, explains
/// once how to allow it after a refusal, and then calls back. In other builds it does not even call back.
void iosATT(Owner& owner, Callback callback = {});

}  // namespace vl
