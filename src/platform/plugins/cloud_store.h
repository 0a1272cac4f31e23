#pragma once

#include <QJsonObject>

namespace vl {

/// Values that follow the user from device to device.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    virtual QJsonObject values() const = 0;
    virtual void set(const QString& key, const QJsonValue& value) = 0;
    virtual void synchronise() = 0;
};

/// Keeps its values in memory, for one run.
class LocalCloud : public CloudStore {
public:
    QJsonObject values() const override { return values_; }
    void set(const QString& key, const QJsonValue& value) override { values_[key] = value; }
    void synchronise() override { synchronised = values_; }

    QJsonObject synchronised;

private:
    QJsonObject values_;
};

}  // namespace vl
