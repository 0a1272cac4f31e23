#pragma once

#include "core/record.h"
#include "core/statistics.h"

namespace vl {

/// The judgements that a record carries about its account. The backend may leave any of them out.
class Sentiments : public Record<Sentiments> {
public:
    using Record::Record;

    /// How often the account posts.
    std::optional<Verdict> pics() const { return verdict("pics"); }
    std::optional<double> peryear() const { return json_["pics"]["peryear"].asNumber(); }

    /// How interested its fans are: the engagement rate in percent, as a number and as it was written.
    std::optional<Verdict> fans() const { return verdict("fans"); }
    std::optional<double> interest() const { return json_["fans"]["interest"].asNumber(); }
    std::optional<QString> interestText() const { return json_["fans"]["interest"].asText(); }
    void setFanSentiment(Sentiment sentiment) const {
        json_["fans"].set("sentiment", sentimentWord(sentiment));
    }

    std::optional<Verdict> engagement() const { return verdict("engagement"); }
    std::optional<double> averageEngagement() const { return json_["engagement"]["average"].asNumber(); }

    /// The social strength, from 0 to 100.
    std::optional<Verdict> strength() const { return verdict("strength"); }
    std::optional<double> overallStrength() const { return json_["strength"]["overall"].asNumber(); }

    std::optional<Verdict> rating_average() const { return verdict("rating_average"); }

    std::optional<PostValue> value() const;

private:
    std::optional<Verdict> verdict(const QString& key) const;
};

}  // namespace vl
