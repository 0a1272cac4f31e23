#pragma once

#include "data/records/metrics.h"

namespace vl {

/// One post or video of an account.
class PostRecord : public Record<PostRecord> {
public:
    using Record::Record;

    /// Empty when the post has none. A numeric id is written as text.
    QString id() const { return json_["id"].asText().value_or(QString()); }

    /// A full address, or on some services a path on their web host.
    std::optional<QString> link() const { return json_["link"].text(); }
    std::optional<QString> promotion_url() const { return json_["promotion_url"].text(); }

    /// The title or caption.
    std::optional<QString> text() const { return json_["text"].text(); }
    std::optional<QString> description() const { return json_["description"].text(); }
    std::optional<QString> genre() const { return json_["genre"].text(); }
    std::optional<QString> location() const { return json_["location"].text(); }

    std::optional<QString> image_url() const { return json_["image_url"].text(); }
    std::optional<QString> video_url() const { return json_["video_url"].text(); }
    bool is_video() const { return json_["is_video"].boolean() == true; }
    bool popular() const { return json_["popular"].boolean() == true; }

    std::optional<double> timestamp() const { return json_["timestamp"].number(); }

    /// In seconds.
    std::optional<double> duration() const { return json_["duration"].number(); }

    /// When a deleted post went away.
    std::optional<double> last_modified() const { return json_["last_modified"].number(); }

    bool hasMetrics() const { return json_["metrics"].isObject(); }
    Metrics metrics() const { return Metrics(json_["metrics"]); }

    /// The engagement of a top post from the backend, whose metrics may lack it.
    std::optional<double> metrics_sum() const { return json_["metrics_sum"].number(); }

    /// Only a video that was read from its watch page tells these two.
    bool exists() const { return json_["exists"].boolean() != false; }
    bool restricted() const { return json_["restricted"].boolean() == true; }
};

}  // namespace vl
