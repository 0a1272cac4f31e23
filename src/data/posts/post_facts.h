#pragma once

#include "core/edition.h"
#include "data/records/history_entry.h"

namespace vl {

/// Where the post can be seen on the web. Nothing when its link is missing or leads anywhere else.
std::optional<QString> postAddress(const PostRecord& post);

/// The post's own figure, else the backend's sum, else 0.
double engagementOf(const PostRecord& post);

/// In whole days. A post without a time is of today.
double ageInDays(const PostRecord& post);

/// The UTC date as "3.7.2021" for 7 March, in every language.
QString dottedDate(double time);

/// How many characters of a long text are shown where it is cut.
inline constexpr int kCaptionLength = 100;

/// What is written under a post's picture: its text, which is cut on YouTube, or else its link.
QString captionOf(const PostRecord& post);

/// The figures that an account's posts had on an earlier day.
class PostSnapshots {
public:
    /// The backend's snapshot in `profile` is preferred to that of the viewing history.
    PostSnapshots(const AccountRecord& profile, const QString& username);

    std::optional<Metrics> of(const PostRecord& post) const;

private:
    std::optional<AccountSnapshot> backend_;
    std::optional<HistoryEntry> visit_;
};

/// One line of a post's details: a figure, and how long its bar is from 0 to 1.
struct MetricBar {
    QString label;
    double value = 0;
    double share = 0;
};

/// The lines that the service has, from the top. A comment weighs as it does in the engagement.
std::vector<MetricBar> metricBarsOf(const PostRecord& post, Network network);

}  // namespace vl
