#pragma once

#include <QSizeF>

#include "data/records/account_record.h"

namespace vl {

/// What an account's social strength is explained by.
struct StrengthFigures {
    std::vector<PostRecord> user_posts;
    bool followers_hidden = false;
    std::optional<Metrics> insight;
    std::optional<Sentiments> stats_and_sentiment;

    static StrengthFigures of(const AccountRecord& account, std::optional<Sentiments> statistics);
};

/// One statistic in words, with a white picture and its tint.
struct StrengthLine {
    QString title;
    QString detail;
    QString icon;
    QSizeF iconSize;
    Color tint;
};

/// The score and what the running edition says about it. A part that the statistics lack reads as neutral.
struct StrengthReport {
    explicit StrengthReport(const StrengthFigures& figures);

    double score = 0;
    /// From the top. A line that the edition leaves blank is nothing.
    std::vector<std::optional<StrengthLine>> lines;
    /// How the account ranks among its like; it has no detail.
    StrengthLine conclusion;
};

}  // namespace vl
