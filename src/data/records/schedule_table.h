#pragma once

#include "core/record.h"

namespace vl {

/// Posts counted by weekday (0 is Monday) and hour (0 is the hour after midnight).
class ScheduleTable : public Record<ScheduleTable> {
public:
    static constexpr int kDays = 7;
    static constexpr int kHours = 24;

    using Record::Record;

    /// A schedule made by the page reader holds only the days with a post.
    bool hasDay(int day) const { return json_[QString::number(day)].isArray(); }

    /// 0 where the schedule holds nothing.
    double count(int day, int hour) const;

    void addPost(int day, int hour) const;

    /// A new schedule of all seven days, in which every count lies `hours` later in the week.
    ScheduleTable shifted(int hours) const;
};

}  // namespace vl
