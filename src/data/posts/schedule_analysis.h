#pragma once

#include <array>

#include "data/records/schedule_table.h"

namespace vl {

/// When an account posts, or all accounts do. Days count from 0 for Monday and hours from 0 for the one after
/// midnight; of several that tie, the earliest is taken.
struct ScheduleAnalysis {
    static constexpr int kGrades = 7;

    struct Day {
        /// In how many different hours of the day there are posts.
        int total = 0;
        /// The hour with the most posts.
        int hour = 0;
    };

    explicit ScheduleAnalysis(const ScheduleTable& schedule);

    /// One sentence that begins with `subject`, such as "This account posts".
    QString description(const QString& subject) const;

    /// How busy a day is beside the busiest, from 1 to `kGrades`.
    int grade(int day) const;

    /// How much the analysis can be trusted, from 1 to 3.
    int accuracy() const;

    std::array<Day, ScheduleTable::kDays> daypopularity;
    double totalPosts = 0;
    int busiestDay = 0;
    int bestHour = 0;
};

/// "MONDAY".
QString weekdayName(int day);

/// "between 6PM and 7PM", and the same as "6-7PM".
QString longHourText(int hour);
QString shortHourText(int hour);

}  // namespace vl
