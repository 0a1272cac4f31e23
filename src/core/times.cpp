/*
 * Puts timestamps and spans of seconds into words such as "3 hours". `simpleSpan` chooses the unit
 * and `counted` its plural; `SimpleTime` keeps number and unit apart so that `translated` can
 * order them by language. The two `get_simple_time` functions go through `upToDays` instead, whose
 * largest unit is the day.
 */
#include "core/times.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

struct Unit {
    const char* name;
    double seconds;
};

constexpr Unit kDay{"day", kDaySeconds};
constexpr Unit kLargestFirst[] = {{"month", kMonthSeconds},
                                  {"week", kWeekSeconds},
                                  kDay,
                                  {"hour", kHourSeconds},
                                  {"minute", kMinuteSeconds}};

/// From here on the hours would round to 24.
constexpr double kAlmostADay = 23.5 * kHourSeconds;

SimpleTime counted(double value, const QString& unit) {
    // The singular holds for everything below 2, including 0 and 1.5. The "s" becomes part of the
    // unit, so `translate` is given the plural as a word of its own.
    return {value, value < 2 ? unit : unit + 's'};
}

SimpleTime inUnit(double seconds, const Unit& unit, int places) {
    return counted(round_decimal(seconds / unit.seconds, places), unit.name);
}

QString upToDays(double seconds, double firstDay) {
    // Forty days stay "40 days" here, where `simpleSpan` would turn to months.
    const SimpleTime time = seconds < firstDay ? simpleSpan(seconds) : inUnit(seconds, kDay, 0);
    return numberText(time.value) + ' ' + time.unit;
}

}  // namespace

QString SimpleTime::translated() const {
    const QString word = translate(unit);
    return QVG().isRightToLeft() ? word + ' ' + numberText(value) : numberText(value) + ' ' + word;
}

SimpleTime simpleTime(double time, int places) {
    return simpleSpan(double(now()) - time, places);
}

SimpleTime simpleSpan(double seconds, int places) {
    // The first unit that fits wins, so the table must run from the largest down.
    for (const Unit& unit : kLargestFirst) {
        if (seconds >= unit.seconds)
            return inUnit(seconds, unit, places);
    }
    // A time in the future counts as 0 seconds. Seconds are not rounded, whatever `places` says.
    return counted(std::max(seconds, 0.0), "second");
}

QString get_simple_time_from_seconds(double seconds) {
    return seconds < 1 ? "now" : upToDays(seconds, kAlmostADay);
}

QString get_simple_time(double timestamp) {
    // The first call stores its timestamp; while one is stored, the age is measured from it and
    // not from the argument.
    if (!saveFile().refreshTime_local()) {
        saveFile().setRefreshTimeLocal(timestamp);
        logLine("UTILS: UPDATING LOCAL REFRESH TIME");
    }
    const double age = double(now()) - saveFile().refreshTime_local().value_or(timestamp);
    return age < 1 ? "just now" : upToDays(age, kDaySeconds) + " ago";
}

QString dateAndTimeToSecond(const QDateTime& time, const QLocale& locale) {
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Most short forms stop at the minutes; the seconds follow them with the same separator as the minutes
    // follow the hours. A form that has its seconds already keeps them.
    if (!timeFormat.contains('s')) {
        const qsizetype minutes = timeFormat.indexOf("mm");
        // Turns "HH.mm" into "HH.mm.ss" and "h:mm AP" into "h:mm:ss AP". The minutes must not
        // stand first, as the separator is read from just before them.
        if (minutes > 0)
            timeFormat.insert(minutes + 2, timeFormat[minutes - 1] + QString("ss"));
    }
    return locale.toString(time, locale.dateFormat(QLocale::ShortFormat) + ' ' + timeFormat);
}

}  // namespace vl
