#pragma once

#include "data/records/search_result.h"

/// What each service's search answers with, read into rows.

namespace vl {

SearchAnswer readYoutubeSearch(const QByteArray& page);
SearchAnswer readTikTokSearch(const QByteArray& page);
SearchAnswer readTwitterSearch(const QByteArray& page);
SearchAnswer readInstagramSearch(const QByteArray& page);

/// SoundCloud is searched by the backend.
SearchAnswer readSoundcloudSearch(const ApiReply& reply);

}  // namespace vl
