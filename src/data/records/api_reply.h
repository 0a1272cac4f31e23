#pragma once

#include "data/records/account_record.h"

namespace vl {

/// Why a call or a page request failed.
struct ApiError {
    int code = 0;
    QString message;

    /// No answer came, or none that could be read.
    static ApiError network() { return {500, "Network error, please try again."}; }

    /// The `error` member of an object; nothing when it has none.
    static std::optional<ApiError> in(const Json& holder);

    /// An object whose one member is this `error`.
    Json wrapped() const;

    bool operator==(const ApiError&) const = default;
};

/// What a backend call ends with: `data` or an `error`.
class ApiReply : public Record<ApiReply> {
public:
    using Record::Record;

    /// The name of the call, such as "get_info_cache".
    QString apiName() const { return json_["apiName"].text().value_or(QString()); }
    void setApiName(const QString& name) const { json_.set("apiName", name); }

    std::optional<ApiError> error() const { return ApiError::in(json_); }
    bool hasData() const { return data().isTable(); }

    /// For the records that are made from a whole answer, such as the lists of alerts or of campaigns.
    Json data() const { return json_["data"]; }

    std::optional<double> http_status() const { return json_["http_status"].number(); }

    /// Whether `freebie` granted its coins.
    bool wasGranted() const { return http_status() == 201; }

    /// The record of a lookup.
    std::optional<AccountRecord> account() const { return AccountRecord::from(data()); }

    /// The failure of a lookup's page request, which arrives in place of the record.
    std::optional<ApiError> pageError() const { return ApiError::in(data()); }

    /// The record of `get_trending_item`. Whether the account is gone, `account` tells.
    std::optional<AccountRecord> item() const { return AccountRecord::from(data()["item"]); }

    /// The tracked list, when the answer carries it.
    std::optional<std::vector<PromotionRecord>> promotions() const {
        return listIn<PromotionRecord>(data()["promotions"]);
    }

    /// The alerts and goals that `create_promotion` has set up.
    Json events() const { return data()["events"]; }

    /// The support messages.
    Json inbox() const { return data()["inbox"]; }
    bool message_sent() const { return data()["message_sent"].boolean() == true; }

    /// A text for the user, from `send_message`, `email_token` or `promo_code`.
    std::optional<QString> message() const { return data()["message"].text(); }

    /// The coins that `email_verify` granted. A gift written as text is none.
    double gift() const { return data()["gift"].number().value_or(0); }

    /// The link that `unshorten_url` expanded.
    std::optional<QString> url() const { return data()["url"].text(); }
};

}  // namespace vl
