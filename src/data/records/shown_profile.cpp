/*
 * Connects looked-up profiles with the save record. The tracked list decides how a record is
 * flagged, which account is the claimed one and whether the last goal profile may be reused.
 */
#include "data/records/shown_profile.h"

#include "core/globals.h"
#include "data/records/tracked_list.h"
#include "engine/base/loop.h"

namespace vl {

void prepareForScreen(const AccountRecord& record) {
    // Goes by the name the record has now; the next step may replace it.
    record.setTracking(trackedList().contains(record.username()));
    if (const auto resolved = record.parsed_username())
        record.setUsername(*resolved);
}

std::optional<QString> settleClaimedAccount() {
    const std::vector<PromotionRecord> tracked = trackedList().all();
    if (tracked.empty()) {
        saveFile().setClaimedIndex(std::nullopt);
        return std::nullopt;
    }
    // Positions count from 1. With three accounts a stored 3 picks the third, while 0, 4 or
    // nothing picks the first, and the result is written back.
    const double stored = saveFile().claimedIndex().value_or(1);
    const size_t position = stored >= 1 && stored <= tracked.size() ? size_t(stored) : 1;
    saveFile().setClaimedIndex(double(position));
    return tracked[position - 1].id();
}

std::optional<ShownProfile> freshGoalProfile() {
    constexpr double kFreshSeconds = 1200;
    const ShownProfile stored(saveFile().lastGoalProfile());
    const bool isFresh = stored.searchTime() && now() - *stored.searchTime() < kFreshSeconds;
    return isFresh && trackedList().contains(stored.profile().username()) ? std::optional(stored)
                                                                          : std::nullopt;
}

}  // namespace vl
