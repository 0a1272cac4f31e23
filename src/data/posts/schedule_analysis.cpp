/*
 * Finds the busiest weekday and the most common posting hour in a table of post counts, and puts
 * them into words. The constructor goes over the table once, and the grades, accuracy and
 * description rest on what it stored.
 */
#include "data/posts/schedule_analysis.h"

#include <QLocale>

namespace vl {
namespace {

constexpr int kLastHour = ScheduleTable::kHours - 1;
constexpr double kPostsForGoodAccuracy = 25;
constexpr double kPostsForBestAccuracy = 75;

QString clockHour(int hour) {
    // Hours 0 and 12 both give 12, and 13 gives 1.
    return QString::number((hour + 11) % 12 + 1);
}

QString halfOfDay(int hour) {
    return hour < 12 ? "AM" : "PM";
}

}  // namespace

ScheduleAnalysis::ScheduleAnalysis(const ScheduleTable& schedule) {
    std::array<double, ScheduleTable::kHours> postsByHour{};
    for (int day = 0; day < ScheduleTable::kDays; ++day) {
        Day& popularity = daypopularity[day];
        for (int hour = 0; hour < ScheduleTable::kHours; ++hour) {
            const double count = schedule.count(day, hour);
            if (count <= 0)
                continue;
            ++popularity.total;
            postsByHour[hour] += count;
            totalPosts += count;
            if (count > schedule.count(day, popularity.hour))
                popularity.hour = hour;
        }
    }
    // Days compete by active hours, not by posts: one post in each of three hours beats ten posts
    // in a single hour.
    busiestDay = int(std::ranges::max_element(daypopularity, {}, &Day::total) - daypopularity.begin());
    bestHour = int(std::ranges::max_element(postsByHour) - postsByHour.begin());
}

QString ScheduleAnalysis::description(const QString& subject) const {
    if (totalPosts == 0)
        return "No posts to analyze";
    return subject + " the most often on " + weekdayName(busiestDay) + " and the most common time is " +
           longHourText(bestHour);
}

int ScheduleAnalysis::grade(int day) const {
    // The divisor is at least 1 because the busiest total is 0 when there are no posts.
    const double share = double(daypopularity.at(day).total) / std::max(daypopularity[busiestDay].total, 1);
    // With 4 active hours against 10, 7 * 0.4 + 0.05 is 2.85, which is cut to 2. A day without
    // posts still gets 1.
    return std::clamp(int(kGrades * share + 0.05), 1, kGrades);
}

int ScheduleAnalysis::accuracy() const {
    // Each comparison that holds adds 1, so 25 posts give 1, 26 give 2 and 76 give 3.
    return 1 + (totalPosts > kPostsForGoodAccuracy) + (totalPosts > kPostsForBestAccuracy);
}

QString weekdayName(int day) {
    return QLocale::c().dayName(day + 1).toUpper();
}

QString longHourText(int hour) {
    // The last hour needs its own words, because `halfOfDay` would call the hour after it PM.
    if (hour == kLastHour)
        return "around Midnight";
    return "between " + clockHour(hour) + halfOfDay(hour) + " and " + clockHour(hour + 1) +
           halfOfDay(hour + 1);
}

QString shortHourText(int hour) {
    if (hour == kLastHour)
        return "Midnight";
    const bool crossesNoon = halfOfDay(hour) != halfOfDay(hour + 1);
    return clockHour(hour) + (crossesNoon ? halfOfDay(hour) : "") + '-' + clockHour(hour + 1) +
           halfOfDay(hour + 1);
}

}  // namespace vl
