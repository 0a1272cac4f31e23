/*
 * Builds the local services and gives typed access to them. Each accessor goes through plugins()
 * to the current device, so its result belongs to that device and should not be kept beyond it.
 * Usage and game analytics are separate objects of one class and share no events.
 */
#include "platform/plugins/plugins.h"

#include "platform/device.h"
#include "platform/plugins/ad_network.h"
#include "platform/plugins/analytics_service.h"
#include "platform/plugins/cloud_store.h"
#include "platform/plugins/consent_service.h"
#include "platform/plugins/game_service.h"
#include "platform/plugins/post_composer.h"
#include "platform/plugins/push_service.h"
#include "platform/plugins/store_service.h"

namespace vl {

Plugins::Plugins()
    : ads(std::make_unique<LocalAds>()),
      usageAnalytics(std::make_unique<LocalAnalytics>()),
      gameAnalytics(std::make_unique<LocalAnalytics>()),
      push(std::make_unique<LocalPush>()),
      store(std::make_unique<LocalStore>()),
      consent(std::make_unique<LocalConsent>()),
      games(std::make_unique<LocalGames>()),
      cloud(std::make_unique<LocalCloud>()),
      composer(std::make_unique<LocalComposer>()) {}

// Defined where the service classes are complete: the struct's header only declares them, and
// unique_ptr needs the full type to delete its object.
Plugins::~Plugins() = default;

Plugins& plugins() {
    return device().plugins();
}

// The cast, like those below, throws std::bad_cast if the slot holds another implementation.
LocalAds& localAds() {
    return dynamic_cast<LocalAds&>(*plugins().ads);
}

LocalAnalytics& localUsageAnalytics() {
    return dynamic_cast<LocalAnalytics&>(*plugins().usageAnalytics);
}

LocalAnalytics& localGameAnalytics() {
    return dynamic_cast<LocalAnalytics&>(*plugins().gameAnalytics);
}

LocalPush& localPush() {
    return dynamic_cast<LocalPush&>(*plugins().push);
}

LocalStore& localStore() {
    return dynamic_cast<LocalStore&>(*plugins().store);
}

LocalConsent& localConsent() {
    return dynamic_cast<LocalConsent&>(*plugins().consent);
}

LocalGames& localGames() {
    return dynamic_cast<LocalGames&>(*plugins().games);
}

LocalComposer& localComposer() {
    return dynamic_cast<LocalComposer&>(*plugins().composer);
}

}  // namespace vl
