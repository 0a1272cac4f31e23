/*
 * Starts the analytics services whose keys are set and picks where events go: a plain Analytics
 * without a Flurry key, otherwise one that queues events until its service calls back.
 */
#include "services/usage_analytics.h"

#include "core/number_text.h"
#include "core/setup.h"
#include "platform/plugins/analytics_service.h"
#include "platform/plugins/plugins.h"

namespace vl {

QV_Flurry::QV_Flurry(AnalyticsService& service, const QString& key) : service_(service) {
    service_.init({.key = key, .reportsCrashes = true}, guarded([this] { becomeReady(); }));
}

void QV_Flurry::logEvent(const QString& name, const EventParams& params) {
    if (inited_)
        service_.send({name, params});
    else
        held_.emplace_back(name, params);
}

void QV_Flurry::becomeReady() {
    // Logged while inited_ is still false, so it joins the end of the queue and goes out after the
    // events held so far.
    logEvent("applicationStart", {});
    inited_ = true;
    // inited_ must be set by now, or logEvent would queue these again.
    for (const auto& [name, params] : std::exchange(held_, {}))
        logEvent(name, params);
}

std::unique_ptr<Analytics> startAnalytics() {
    if (!setup().GA_Key.isEmpty() && !setup().GA_Secret.isEmpty()) {
        AnalyticsService& service = *plugins().gameAnalytics;
        service.init(
            {.key = setup().GA_Key, .secret = setup().GA_Secret, .build = numberText(Setup::VERSION)}, {});
        service.send({"Init:gameanalytics"});
    }
    if (setup().Flurry_Key.isEmpty())
        return std::make_unique<Analytics>();
    return std::make_unique<QV_Flurry>(*plugins().usageAnalytics, setup().Flurry_Key);
}

}  // namespace vl
