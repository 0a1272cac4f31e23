#pragma once

#include "sandbox/call.h"

namespace vl::sandbox {

/// The accounts that grew fastest in the last week.
Json trendingAccounts(const Accounts& accounts);

Json getCollections(Call& call);
Json getTopPosts(Call& call);
Json getHeadToHead(Call& call);

/// The SoundCloud edition's search.
Json searchUsers(Call& call);

}  // namespace vl::sandbox
