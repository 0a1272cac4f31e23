/*
 * Counts posts in a weekly grid and can move that grid by whole hours, wrapping around the end of
 * the week.
 */
#include "data/records/schedule_table.h"

namespace vl {

double ScheduleTable::count(int day, int hour) const {
    return json_[QString::number(day)].at(size_t(hour)).number().value_or(0);
}

void ScheduleTable::addPost(int day, int hour) const {
    Json::Items counts;
    // Rewrites all 24 hours, so a day that was absent becomes a full row.
    for (int each = 0; each < kHours; ++each)
        counts.emplace_back(count(day, each) + (each == hour ? 1 : 0));
    json_.set(QString::number(day), Json::array(std::move(counts)));
}

ScheduleTable ScheduleTable::shifted(int hours) const {
    constexpr int kWeek = kDays * kHours;
    const ScheduleTable result;
    for (int day = 0; day < kDays; ++day) {
        const Json counts = result.json_.ensureArray(QString::number(day));
        for (int hour = 0; hour < kHours; ++hour) {
            // Adding kWeek keeps the index from going negative: with hours = 5, Monday 2:00 reads
            // (2 - 5 + 168) % 168 = 165, which is Sunday 21:00.
            const int source = (day * kHours + hour - hours % kWeek + kWeek) % kWeek;
            counts.append(count(source / kHours, source % kHours));
        }
    }
    return result;
}

}  // namespace vl
