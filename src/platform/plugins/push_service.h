#pragma once

#include <QJsonValue>

#include <map>
#include <optional>

#include "engine/base/task.h"

namespace vl {

struct Push {
    QString message;
    /// An object, or null when the push carries no data.
    QJsonValue data;
    /// Whether the app was in the foreground when it came.
    bool isActive = true;
};

class PushService {
public:
    struct Configuration {
        QString appId;
        QString projectNumber;
        bool isVerbose = false;
        std::function<void(const Push&)> onPush;
        /// There is no token when the device refuses pushes.
        std::function<void(const QString& playerId, const std::optional<QString>& token)> onIds;
    };

    virtual ~PushService() = default;

    virtual void init(Configuration configuration) = 0;
    virtual void sendTag(const QString& name, const QString& value) = 0;
};

/// Registers nowhere: ids and pushes come only when a script hands them in.
class LocalPush : public PushService {
public:
    void init(Configuration configuration) override { configured = std::move(configuration); }
    void sendTag(const QString& name, const QString& value) override { tags[name] = value; }

    void deliver(const Push& push) const { call(configured.onPush, push); }

    void reportIds(const QString& playerId, const std::optional<QString>& token) const {
        call(configured.onIds, playerId, token);
    }

    Configuration configured;
    std::map<QString, QString> tags;
};

LocalPush& localPush();

}  // namespace vl
