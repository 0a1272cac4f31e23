/*
 * Checks that usage events logged before the analytics service is ready are held back with their
 * parameters and sent in order, and that a missing key keeps the service from being configured.
 */
#include "services/usage_analytics.h"

#include "platform/plugins/analytics_service.h"
#include "support/test_core.h"

namespace vl {
namespace {

TEST(UsageAnalytics, HoldsEventsInOrderUntilTheServiceIsReady) {
    const TestCore app;
    setup().GA_Key = setup().GA_Secret = "key";
    // Replaces the recorder that TestCore put in, which would otherwise take the events.
    QVG().analytics = startAnalytics();
    logEvent("first", {{"a", "b"}});
    logEvent("second");
    EXPECT_TRUE(localUsageAnalytics().events.empty());

    app.wait(kFrameMs);
    logEvent("third");
    localUsageAnalytics().reportReady();

    EXPECT_EQ(localUsageAnalytics().names(),
              (QStringList{"first", "second", "applicationStart", "third", "applicationStart"}));
    EXPECT_EQ(localUsageAnalytics().events.front().params, (EventParams{{"a", "b"}}));
    EXPECT_EQ(localGameAnalytics().names(), QStringList{"Init:gameanalytics"});
}

TEST(UsageAnalytics, WithoutAKeyTheServiceIsNeverStarted) {
    const TestCore app;
    setup().Flurry_Key.clear();
    // Logging must still be possible without a service; the event is lost.
    startAnalytics()->logEvent("dropped", {});
    EXPECT_FALSE(localUsageAnalytics().configured);
}

}  // namespace
}  // namespace vl
