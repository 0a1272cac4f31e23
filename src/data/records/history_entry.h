#pragma once

#include "data/records/account_record.h"

namespace vl {

/// An account that the user has looked at: its latest figures, and a snapshot of older ones that moves on
/// at most once a day.
class HistoryEntry : public Record<HistoryEntry> {
public:
    using Record::Record;

    /// The names, the picture and the figures of the latest visit.
    AccountRecord account() const { return AccountRecord(json_); }

    std::optional<double> timestamp() const { return json_["timestamp"].number(); }

    /// When the snapshot was taken.
    std::optional<double> metrics_timestamp() const { return json_["metrics_timestamp"].number(); }

    /// The snapshot, which is empty until the account's second visit.
    Metrics old_metrics() const { return Metrics(json_["old_metrics"]); }
    std::optional<Metrics> oldPostMetrics(const QString& postId) const {
        return Metrics::from(json_["old_posts"][postId]["metrics"]);
    }
    std::optional<Metrics> oldTopPostMetrics(const QString& postId) const {
        return Metrics::from(json_["old_top_posts"][postId]["metrics"]);
    }
};

/// The entry of the viewing history with exactly that user name.
std::optional<HistoryEntry> findInHistory(const QString& username);

/// Stores a visit in place of the account's previous one.
void addToHistory(const AccountRecord& record);

/// Deletes all but the newest entries, and gives those, newest first.
std::vector<HistoryEntry> trimHistory(size_t count);

}  // namespace vl
