#pragma once

#include "engine/base/owner.h"

namespace vl {

struct Push;

/// Registers with the push service, and turns each push into the alert that its data asks for and into
/// `QV_Event_Push`.
class QV_OneSignal : private Owner {
public:
    /// `onRegistered` is called whenever the player id has been stored, for the backend to learn it.
    explicit QV_OneSignal(Callback onRegistered);

private:
    void receive(const Push& push);
    void storeIds(const QString& playerId, bool hasToken);

    Callback onRegistered_;
};

}  // namespace vl
