#include "data/records/account_record.h"

namespace vl {

void AccountSnapshot::setPosts(const std::vector<PostRecord>& posts) const {
    const Json byId = Json::object();
    for (const PostRecord& post : posts)
        byId.set(post.id(), Json::object({{"metrics", post.metrics().json().clone()}}));
    json_.set("posts", byId);
}

bool AccountRecord::isFitToShow() const {
    return !username().isEmpty() && hasMetrics() && (hasUserPosts() || json_["posts"].isArray());
}

bool AccountRecord::isMissing() const {
    return exists() == false || json_["account_exists"].asText() == "false";
}

std::vector<PostRecord> AccountRecord::posts() const {
    return PostRecord::listFrom(json_[hasUserPosts() ? "user_posts" : "posts"]);
}

std::optional<QStringList> AccountRecord::tags() const {
    if (!json_["tags"].isArray())
        return std::nullopt;
    QStringList names;
    for (const Json& tag : json_["tags"].items()) {
        if (const auto name = tag.asText())
            names += *name;
    }
    return names;
}

std::optional<ScheduleTable> AccountRecord::schedule() const {
    return ScheduleTable::from(json_["bucket"]["schedule"]);
}

std::optional<ScheduleTable> AccountRecord::global_schedule() const {
    return ScheduleTable::from(json_["bucket"]["global_schedule"]);
}

std::optional<std::vector<PromotionRecord>> AccountRecord::promotions() const {
    return listIn<PromotionRecord>(json_["promotions"]);
}

std::optional<std::vector<PostRecord>> AccountRecord::postsIn(const QString& key) const {
    return listIn<PostRecord>(json_[key]);
}

}  // namespace vl
