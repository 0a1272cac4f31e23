#pragma once

#include "core/globals.h"
#include "data/records/account_record.h"

namespace vl {

/// An article that the backend's settings recommend.
class BlogPost : public Record<BlogPost> {
public:
    using Record::Record;

    /// The title.
    QString text() const { return json_["text"].asText().value_or(QString()); }
    std::optional<QString> IMAGE_URL() const { return json_["IMAGE_URL"].text(); }
    QString URL() const { return json_["URL"].text().value_or(QString()); }
};

/// Nothing when the stored settings have no blog; an empty one counts.
inline std::optional<std::vector<BlogPost>> storedBlog() {
    return listIn<BlogPost>(saveFile().settings()["blog"]);
}

}  // namespace vl
