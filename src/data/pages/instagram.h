#pragma once

#include "data/pages/service_info.h"
#include "data/records/api_reply.h"
#include "engine/base/owner.h"

namespace vl {

/// Fills the record from a profile's JSON. Tells the user when the profile is age-restricted.
std::optional<ParsedPage> readInstagramProfile(const AccountRecord& account, const QByteArray& page);

struct HashtagSummary {
    bool exists = false;
    /// Whether the service shows only the top posts.
    bool restricted = false;
    /// The posts that carry the tag.
    double count = 0;
    /// The list of the tags that those posts use most.
    Json hashtags = Json::array();
    /// As `post_metrics` sums the top and the recent posts up.
    Json top;
    Json recent;
};

/// How reading a hashtag ended: with its summary, with a transport error, or with neither.
struct HashtagAnswer {
    std::optional<HashtagSummary> summary;
    std::optional<ApiError> error;
};

namespace ig {

Task hashtagsig(Owner& owner, const QString& tag, std::function<void(const HashtagAnswer&)> callback);

}  // namespace ig
}  // namespace vl
