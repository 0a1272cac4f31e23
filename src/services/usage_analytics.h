#pragma once

#include <vector>

#include "core/analytics.h"
#include "engine/base/owner.h"

namespace vl {

class AnalyticsService;

/// Passes events on to the usage-analytics service, and holds them back in order until it is ready.
class QV_Flurry : public Analytics, private Owner {
public:
    QV_Flurry(AnalyticsService& service, const QString& key);

    void logEvent(const QString& name, const EventParams& params) override;
    bool inited() const { return inited_; }

private:
    void becomeReady();

    AnalyticsService& service_;
    std::vector<std::pair<QString, EventParams>> held_;
    bool inited_ = false;
};

/// Starts the analytics services that have keys, and gives what the app's events should go to. The
/// game-analytics service is only started: no event of the app reaches it.
std::unique_ptr<Analytics> startAnalytics();

}  // namespace vl
