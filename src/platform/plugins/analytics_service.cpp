/*
 * Keeps a bounded record of events and answers init through a deferred call.
 */
#include "platform/plugins/analytics_service.h"

namespace vl {

void LocalAnalytics::init(Configuration configuration, Callback onReady) {
    configured = std::move(configuration);
    onReady_ = std::move(onReady);
    tasks_.after(0, [this] { reportReady(); });
}

void LocalAnalytics::send(Event event) {
    constexpr size_t kMostKept = 500;
    events.push_back(std::move(event));
    // The 501st event pushes out the first, so the deque holds the latest 500 in order.
    if (events.size() > kMostKept)
        events.pop_front();
}

QStringList LocalAnalytics::names() const {
    QStringList names;
    for (const Event& event : events)
        names << event.name;
    return names;
}

}  // namespace vl
