// The pages that the account screen opens above itself.

#include "core/globals.h"
#include "screens/campaigns/overlay_adChoose.h"
#include "screens/campaigns/overlay_adInfo.h"
#include "screens/profile/overlay_share.h"
#include "screens/profile/profile.h"

namespace vl {

void profile::openAdCampaign() {
    logEvent("openAdCampaign");
    logEvent(record().tracking() ? "openAdCampaign:wastracking" : "openAdCampaign:nottracking");
    const auto onClose = [this](bool) { rebuildCampaigns_(); };
    if (saveFile().agreetoterms())
        open<overlay_adChoose>({.profile = record(), .onClose = onClose});
    else
        open<overlay_adInfo>({.profile = record(), .onClose = onClose});
}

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
