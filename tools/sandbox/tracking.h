#pragma once

#include "sandbox/call.h"

namespace vl::sandbox {

/// Does nothing for an account that the person tracks already, and then gives false.
bool startTracking(const Person& person, const Channel& channel, qint64 since);

Json createPromotion(Call& call);
Json getPromotions(Call& call);
Json deletePromotion(Call& call);
Json getStats(Call& call);

Json getProfile(Call& call);
Json getInfo(Call& call);

/// The backend has a cached record of the accounts that the user tracks.
Json getCachedInfo(Call& call);

Json getTrendingItem(Call& call);

}  // namespace vl::sandbox
