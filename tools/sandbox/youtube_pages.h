/*
 * Declares four handlers of one signature that answer a request with a search, channel, feed or
 * watch page; unnamed parameters go unused.
 */
#pragma once

#include "sandbox/http.h"
#include "sandbox/world.h"

namespace vl::sandbox {

Response youtubeSearchPage(const World& world, const Request& request, const QString&);
Response youtubeChannelPage(const World& world, const Request&, const QString& name);
Response youtubeFeed(const World& world, const Request& request, const QString&);
Response youtubeWatchPage(const World& world, const Request& request, const QString&);

}  // namespace vl::sandbox
