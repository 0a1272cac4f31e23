#pragma once

#include "data/records/api_reply.h"

namespace vl {

/// A figure that is either a number, or a text which is shown as it stands, such as "54.8K".
using TextOrNumber = std::variant<QString, double>;

/// One account found by a service's public search.
class SearchResult : public Record<SearchResult> {
public:
    using Record::Record;

    /// What a lookup takes.
    QString id() const { return json_["id"].asText().value_or(QString()); }
    QString nice_name() const { return json_["nice_name"].text().value_or(QString()); }
    QString displayName() const { return nice_name().isEmpty() ? id() : nice_name(); }
    std::optional<QString> profile_picture() const { return json_["profile_picture"].text(); }
    QString bio() const { return json_["bio"].text().value_or(QString()); }

    bool is_verified() const { return json_["is_verified"].boolean() == true; }
    bool is_artist() const { return json_["is_artist"].boolean() == true; }
    bool is_private() const { return json_["is_private"].boolean() == true; }
    bool followers_hidden() const { return json_["followers_hidden"].boolean() == true; }

    bool hasMetrics() const { return json_["metrics"].isTable(); }
    std::optional<TextOrNumber> followers() const { return figure(metric::kFollowers); }
    std::optional<TextOrNumber> following() const { return figure(metric::kFollowing); }
    std::optional<TextOrNumber> posts() const { return figure(metric::kPosts); }

private:
    std::optional<TextOrNumber> figure(const QString& key) const {
        const Json value = json_["metrics"][key];
        if (const auto number = value.number())
            return *number;
        return value.text();
    }
};

/// How a search ended: with rows, with an error, or with neither when the service found nothing.
struct SearchAnswer {
    /// Only the backend's search can give a list without rows.
    std::optional<std::vector<SearchResult>> rows;
    std::optional<ApiError> error;
};

using SearchCallback = std::function<void(const SearchAnswer&)>;

}  // namespace vl
