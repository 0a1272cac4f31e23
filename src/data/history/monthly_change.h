#pragma once

#include <QDate>

#include <array>

#include "data/records/promotion_record.h"

namespace vl {

/// A metric whose monthly change is told.
struct MetricSlot {
    QString key;
    QString label;
    /// A file name in the icon pack.
    QString icon;
};

inline constexpr int kMetricSlots = 3;

/// The edition's main count, its followers and its posts.
std::array<MetricSlot, kMetricSlots> metricSlots();

/// What one calendar month, in the user's time zone, did to an account.
struct MonthlyChange {
    struct Change {
        /// The opening and the closing value, where the history has them.
        std::optional<double> first, last;

        double val() const { return first && last ? *last - *first : 0; }
    };

    /// The month's first day.
    QDate month;
    /// By metric slot.
    std::array<Change, kMetricSlots> changes;
};

/// The first day of the present month.
QDate thisMonth();

/// "March", in every language.
QString monthName(QDate month);

/// Last month, up to this month's first sample, and this month from there on.
std::array<MonthlyChange, 2> lastAndThisMonth(const StatSeries& series);

/// Whether the account's history has the lists that a calendar is made from.
bool hasMonthlyHistory(const PromotionRecord& promotion);

/// The twelve months up to the present one, in the order of January to December. Each runs from its first to
/// its last sample.
std::vector<MonthlyChange> calendarMonths(const PromotionRecord& promotion);

/// A change as a share of the month's closing total, such as "+2.5%". Nothing without such a total.
std::optional<QString> monthlyPercentText(double change, std::optional<double> total);

}  // namespace vl
