#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vl {

inline constexpr qint64 kMinuteSeconds = 60;
inline constexpr qint64 kHourSeconds = 60 * kMinuteSeconds;
inline constexpr qint64 kDaySeconds = 24 * kHourSeconds;
inline constexpr qint64 kWeekSeconds = 7 * kDaySeconds;
inline constexpr qint64 kMonthSeconds = 30 * kDaySeconds;
inline constexpr qint64 kYearSeconds = 365 * kDaySeconds;

/// A span of time in its largest fitting unit.
struct SimpleTime {
    double value = 0;
    /// From "second" to "months"; also a translation key.
    QString unit;

    /// The value and the translated unit, in the reading order of the user's language.
    QString translated() const;

    bool operator==(const SimpleTime&) const = default;
};

/// How long ago a unix time was. A time in the future is 0 seconds ago.
SimpleTime simpleTime(double time, int places = 0);

/// The same for a span in seconds.
SimpleTime simpleSpan(double seconds, int places = 0);

/// "now", "5 minutes", "2 days".
QString get_simple_time_from_seconds(double seconds);

/// How long ago the last local refresh was, such as "3 hours ago". The time stamp counts only when no refresh
/// is stored yet, and is then stored as that.
QString get_simple_time(double timestamp);

/// A date and a time of day to the second, as the locale writes them in short: "12/06/2024 12:00:03".
QString dateAndTimeToSecond(const QDateTime& time, const QLocale& locale);

}  // namespace vl
