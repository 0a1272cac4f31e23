#pragma once

#include <memory>

namespace vl {

class AdNetwork;
class AnalyticsService;
class CloudStore;
class ConsentService;
class GameService;
class PostComposer;
class PushService;
class StoreService;

/// The outside services that a phone offers through plug-ins. A desktop has none of them, so each starts as a
/// local stand-in, which tests reach and script through `localPush()` and its like.
struct Plugins {
    Plugins();
    ~Plugins();

    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AnalyticsService> usageAnalytics;
    std::unique_ptr<AnalyticsService> gameAnalytics;
    std::unique_ptr<PushService> push;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<GameService> games;
    std::unique_ptr<CloudStore> cloud;
    std::unique_ptr<PostComposer> composer;
};

/// Those of the current device.
Plugins& plugins();

}  // namespace vl
