#pragma once

#include "sandbox/http.h"
#include "sandbox/world.h"

namespace vl::sandbox {

Response twitterSearchPage(const World& world, const Request& request, const QString&);
Response tiktokSearchPage(const World& world, const Request& request, const QString&);
Response instagramSearchPage(const World& world, const Request& request, const QString&);
Response tiktokAccountPage(const World& world, const Request&, const QString& name);

/// The page "/name/": Instagram's data when the query asks for it, else the live count in every service's
/// form.
Response plainAccountPage(const World& world, const Request& request, const QString& name);

}  // namespace vl::sandbox
