// The main scene's Profile tab, which shows one tracked account.

#include "core/globals.h"
#include "data/records/history_entry.h"
#include "engine/base/loop.h"
#include "screens/main/card_footer.h"
#include "screens/main/scene_main.h"
#include "screens/main/tab_profile.h"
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
    // A new tab of the same account, asked for by every tracked list, comes back to where the user was.
    std::optional<profile::Place> place;
    if (profileTabIsOutdated_ ||
        ShownProfile(saveFile().lastGoalProfile()).profile().username() != record.username()) {
        if (profileTab_ && profileTab_->record().username() == record.username())
            place = profileTab_->place();
        profileTab_.clean();
    }
    trackingList_.clean();
    emptyProfile_.clean();
    if (!profileTab_) {
        addProfileTab(shown);
        if (place)
            profileTab_->comeBackTo(*place);
    }
    // A tab that stays keeps its own record. Later answers and edits go there, so its successor needs that
    // one.
    saveFile().setLastGoalProfile(
        ShownProfile(profileTab_->record(), shown.fromLocal(), shown.searchTime().value_or(now())).json());
    profileTab_->show();

    // From another page this runs the page switch, which comes back here and finds the record just stored.
    requestPage(page::kProfile);
    if (profileTab_)
        makeCurrent(profileTab_.get());
}

void scene_main::addProfileTab(const ShownProfile& shown) {
    const auto onTracking = [this](const AccountRecord&, bool didTrack) {
        saveFile().setLastGoalProfile({});
        trackingChanged(didTrack);
    };
    profileTabIsOutdated_ = false;
    profileTab_ = middleLayer_->add<tab_profile>({.width = pageArea_.width(),
                                                  .height = pageArea_.height(),
                                                  .isTab = true,
                                                  .profile = shown.profile(),
                                                  .fromLocal = shown.fromLocal(),
                                                  .profileTrackingCallback = guarded(onTracking),
                                                  .reloadMe = guarded([this] { reloadProfileTab(); }),
                                                  .callBack = addToHistory});
}

void scene_main::reloadProfileTab() {
    profileTabIsOutdated_ = true;
    after(kReloadDelayMs, [this] {
        if (footer_->getTabName() == page::kProfile)
            goalsTabLoadSearch();
    });
}

void scene_main::showEmptyProfile() {
    logEvent("openProfileEmpty");
    profileTab_.clean();
    trackingList_.clean();
    if (!emptyProfile_)
        emptyProfile_ = middleLayer_->add<tab_profileEmpty>(pageArea_.size());
    emptyProfile_->show();
    makeCurrent(emptyProfile_.get());
}

}  // namespace vl
