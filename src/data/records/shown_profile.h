#pragma once

#include "data/records/account_record.h"

namespace vl {

/// The account that a screen shows or last showed, as the save record keeps it. It shares the screen's
/// record.
class ShownProfile : public Record<ShownProfile> {
public:
    using Record::Record;

    ShownProfile(const AccountRecord& profile, bool fromLocal,
                 std::optional<double> searchTime = std::nullopt)
        : Record(Json::object(
              {{"profile", profile.json()}, {"fromLocal", fromLocal}, {"searchTime", searchTime}})) {}

    AccountRecord profile() const { return AccountRecord(json_["profile"]); }

    /// Whether the record is the page reader's early answer.
    bool fromLocal() const { return json_["fromLocal"].isTruthy(); }

    /// When the lookup ran that gave the record.
    std::optional<double> searchTime() const { return json_["searchTime"].number(); }
};

/// Marks a looked-up record as tracked or not, and gives it the user name that the backend resolved.
void prepareForScreen(const AccountRecord& record);

/// The user name of the tracked account at `claimedIndex`, which falls back on the first when it names none.
std::optional<QString> settleClaimedAccount();

/// What the Profile tab last showed, while that is recent enough to save a lookup and is still tracked.
std::optional<ShownProfile> freshGoalProfile();

}  // namespace vl
