#pragma once

#include "core/json.h"

namespace vl {

class CloudStore;

/// Keeps the user id in the cloud, so that it outlives the installation.
class QV_iCloudSave {
public:
    explicit QV_iCloudSave(CloudStore& store) : store_(store) {}

    Json get_User_ID() const;

    /// Synchronises at once, which `set_Value` does not.
    void set_User_ID(const Json& id);
    void set_Value(const QString& key, const Json& value);

    void printAll() const;

private:
    CloudStore& store_;
};

}  // namespace vl
