#pragma once

#include "data/records/stat_series.h"

namespace vl {

/// How far one metric of a tracked account has moved today, with the texts that go with the figure.
struct ChangeNote {
    QString key;
    double value = 0;
    QString title;
    /// Such as " likes today".
    QString suffix;
};

/// A tracked account with its present figures and its history, as the backend lists it.
class PromotionRecord : public Record<PromotionRecord> {
public:
    using Record::Record;

    /// The account's user name.
    QString id() const { return json_["id"].asText().value_or(QString()); }
    std::optional<QString> nice_name() const { return json_["nice_name"].text(); }
    QString displayName() const { return nice_name().value_or(id()); }

    /// The address of the account's picture.
    std::optional<QString> icon() const { return json_["icon"].text(); }

    /// When tracking began.
    std::optional<double> created_time() const { return json_["created_time"].number(); }
    std::optional<double> last_scrape() const { return json_["last_scrape"].number(); }
    std::optional<double> period() const { return json_["period"].number(); }
    bool claimed() const { return json_["claimed"].boolean() == true; }

    Metrics metrics() const { return Metrics(json_["metrics"]); }
    Metrics insight() const { return Metrics(json_["insight"]); }

    /// Copies the derived figures over the counts, so that `metrics` holds them all.
    void mergeInsightIntoMetrics() const { json_.ensureObject("metrics").merge(json_["insight"]); }

    /// Nothing when no change is to be shown for today.
    std::optional<ChangeNote> changes() const;

    bool hasStats(StatRange range) const;

    /// Empty when the backend sent none for that range.
    StatSeries stats(StatRange range = StatRange::Day) const;
};

}  // namespace vl
