#pragma once

#include <QString>

#include <map>

namespace vl {

using EventParams = std::map<QString, QString>;

/// Takes named usage events. This base drops them, and serves when no analytics key is set.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const QString& /*name*/, const EventParams& /*params*/) {}
};

/// Reports what the user did to the app's analytics.
void logEvent(const QString& name, const EventParams& params = {});

}  // namespace vl
