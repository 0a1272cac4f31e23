#pragma once

#include <QStringList>

#include <deque>
#include <map>

#include "engine/base/owner.h"

namespace vl {

class AnalyticsService {
public:
    struct Configuration {
        QString key;
        QString secret;
        QString build;
        bool reportsCrashes = false;
    };

    struct Event {
        QString name;
        std::map<QString, QString> params;
    };

    virtual ~AnalyticsService() = default;

    virtual void init(Configuration configuration, Callback onReady) = 0;
    virtual void send(Event event) = 0;
};

/// Is ready a frame after its start, and keeps the latest events in memory. Nothing leaves the computer.
class LocalAnalytics : public AnalyticsService {
public:
    void init(Configuration configuration, Callback onReady) override;
    void send(Event event) override;

    void reportReady() const { call(onReady_); }
    QStringList names() const;

    std::optional<Configuration> configured;
    std::deque<Event> events;

private:
    Callback onReady_;
    Owner tasks_;
};

LocalAnalytics& localUsageAnalytics();
LocalAnalytics& localGameAnalytics();

}  // namespace vl
