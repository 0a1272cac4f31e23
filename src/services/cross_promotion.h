#pragma once

#include "core/record.h"
#include "engine/base/owner.h"

namespace vl {

/// One of the maker's other apps.
class PromotedApp : public Record<PromotedApp> {
public:
    using Record::Record;

    QString title() const { return json_["title"].asText().value_or(""); }
    std::optional<QString> url() const { return json_["url"].text(); }
    std::optional<QString> cardAddress() const { return firstText("card", "icon"); }
    std::optional<QString> bannerAddress() const { return firstText("card_banner", "banner"); }

    /// What its cached pictures are named after. An entry without an id goes by its picture's address.
    QString id() const { return json_["id"].asText().value_or(cardAddress().value_or(title())); }

private:
    std::optional<QString> firstText(const char* key, const char* otherwise) const {
        return json_[key].text() ? json_[key].text() : json_[otherwise].text();
    }
};

/// Fetches the list of the maker's other apps into `QVG().Ternix_apps`. After a failure the list is as it
/// was.
class QV_Ternix : private Owner {
public:
    void init();

    /// Cancels a fetch that is under way.
    void clean() { cancelAll(); }
};

/// The entries of the list as it stands.
std::vector<PromotedApp> promotedApps();

}  // namespace vl
