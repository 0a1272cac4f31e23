// The main scene's Profile tab, which shows one tracked account.

#include "core/globals.h"
#include "engine/base/loop.h"
#include "screens/main/card_footer.h"
#include "screens/main/scene_main.h"
#include "screens/main/tab_profileEmpty.h"

namespace vl {

void scene_main::goalsTabLoadSearch(const std::optional<QString>& username) {
    const std::optional<QString> wanted = username ? username : settleClaimedAccount();
    if (!wanted)
        return showEmptyProfile();
    if (const auto stored = username ? std::nullopt : freshGoalProfile())
        return addProfile(ShownProfile(stored->profile(), false, stored->searchTime()));
    searchAccount({.username = *wanted, .isTracked = true, .openGoals = true});
}

void scene_main::addProfile(const ShownProfile& shown) {
    logEvent("openClaimedProfile");
    const AccountRecord record = shown.profile();
    prepareForScreen(record);
    saveFile().setLastGoalProfile(
        ShownProfile(record, shown.fromLocal(), shown.searchTime().value_or(now())).json());
    trackingList_.clean();
    emptyProfile_.clean();
    requestPage(page::kProfile);
}

void scene_main::showEmptyProfile() {
    logEvent("openProfileEmpty");
    trackingList_.clean();
    if (!emptyProfile_)
        emptyProfile_ = middleLayer_->add<tab_profileEmpty>(pageArea_.size());
    emptyProfile_->show();
    makeCurrent(emptyProfile_.get());
}

}  // namespace vl
