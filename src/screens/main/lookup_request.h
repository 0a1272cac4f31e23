#pragma once

#include "data/records/account_record.h"

namespace vl {

/// An account that the user wants to see.
struct LookupRequest {
    /// A search term, a channel id or a user name.
    QString username;
    /// Runs the service's search first.
    bool isSearch = false;
    /// The account is expected among the tracked ones: if it is gone, the user may stop tracking it.
    bool isTracked = false;
    /// Opens the account in the Profile tab rather than over the pages.
    bool openGoals = false;
    /// The account comes from the "trending" collection, whose records the backend holds ready.
    bool trendItem = false;
    /// What the caller holds of the account already.
    std::optional<AccountRecord> item;
};

using LookupHandler = std::function<void(const LookupRequest&)>;

}  // namespace vl
