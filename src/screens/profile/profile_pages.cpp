// The pages that the account screen opens above itself.

#include "core/analytics.h"
#include "screens/profile/overlay_share.h"
#include "screens/profile/profile.h"

namespace vl {

void profile::share() {
    logEvent("profileShare");
    open<overlay_share>({.profile = record(), .width = options_.width});
}

bool profile::isSharing() const {
    return opened<overlay_share>() != nullptr;
}

void profile::hideShareCard() {
    if (auto* card = opened<overlay_share>())
        card->hide();
}

}  // namespace vl
