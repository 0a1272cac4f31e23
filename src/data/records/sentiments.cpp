/*
 * Reads single judgements out of the record's JSON: a part that is no object gives nothing, while
 * a field missing from an existing part becomes 0 or an empty text.
 */
#include "data/records/sentiments.h"

namespace vl {

std::optional<PostValue> Sentiments::value() const {
    const Json range = json_["value"];
    if (!range.isObject())
        return std::nullopt;
    return PostValue{range["min"].asNumber().value_or(0), range["max"].asNumber().value_or(0)};
}

std::optional<Verdict> Sentiments::verdict(const QString& key) const {
    const Json part = json_[key];
    if (!part.isObject())
        return std::nullopt;
    return Verdict{sentimentFrom(part["sentiment"].text().value_or(QString())),
                   part["layman"].text().value_or(QString())};
}

}  // namespace vl
