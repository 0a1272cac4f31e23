#pragma once

#include "data/records/api_reply.h"
#include "engine/base/owner.h"

namespace vl {

/// How reading a video ended: with its record, with a transport error, or with neither when the page could
/// not be read.
struct VideoAnswer {
    std::optional<PostRecord> video;
    std::optional<ApiError> error;
};

namespace yt {

/// Reads one video from its watch page. An address that is not YouTube's is not fetched and gives nothing.
Task video(Owner& owner, const QString& address, std::function<void(const VideoAnswer&)> callback);

}  // namespace yt

PostRecord readWatchPage(const QString& address, const QByteArray& page);

}  // namespace vl
