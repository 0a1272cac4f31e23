#pragma once

#include "sandbox/http.h"
#include "sandbox/world.h"

namespace vl::sandbox {

/// The name of the public page at that path: "search_page", "account_page", "feed", "watch_page", "picture",
/// "cross_promotions" or "showcase". Empty when there is none.
QString pageName(const QString& path);

bool hasPage(const QString& name);

/// Answers for the web hosts of all services at once; their paths do not collide.
Response servePage(const World& world, const Request& request);

}  // namespace vl::sandbox
