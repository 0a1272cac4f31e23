/*
 * Formats counts and money for display and holds small helpers for rounding, ranges, angles and
 * geometry. The formatters build on `numberText` and `fixedText`; money is rounded to cents first
 * and passes to `pretty_number` from 1000 on.
 */
#include "core/numbers.h"

#include <array>
#include <cmath>

namespace vl {

QString pretty_number(double value, NumberKind kind, int precision) {
    if (kind == NumberKind::Thousands)
        return pretty_comma(value);
    const bool isMemory = kind == NumberKind::Memory;
    const double factor = isMemory ? 1024 : 1000;
    const auto suffixes = isMemory ? std::array{"B", "KiB", "MiB", "GiB"} : std::array{"", "K", "M", "B"};

    // Climbs one suffix per factor and stops at the last: -1500 gives "-1.5K", and 5e12 gives
    // "5000.0B".
    size_t level = 0;
    double divisor = 1;
    for (; level + 1 < suffixes.size() && divisor * factor <= std::abs(value); ++level)
        divisor *= factor;
    return (level == 0 ? numberText(value) : fixedText(value / divisor, precision)) + suffixes[level];
}

QString moneyAmount(double value) {
    // Rounding comes before the comparison, so 999.996 counts as 1000 and gives "1.0K".
    const double cents = round_decimal(value, 2);
    if (std::abs(cents) >= 1000)
        return pretty_number(cents);
    const QString text = fixedText(cents, 2);
    return text.endsWith(".00") ? text.chopped(3) : text;
}

QString moneyText(double value) {
    const QString amount = moneyAmount(value);
    return amount.startsWith('-') ? "-$" + amount.mid(1) : '$' + amount;
}

QString pretty_comma(double value) {
    QString text = numberText(value);
    // The plain form turns to an exponent from 15 digits on, which cannot be grouped.
    if (text.contains("e+"))
        text = fixedText(value, 0);
    else if (text.contains('e'))
        return text;
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    const qsizetype wholeEnd = text.contains('.') ? text.indexOf('.') : text.size();
    // Works from right to left, so that an inserted comma does not shift the places still to come.
    // In "-123456" it stops short of the minus and gives "-123,456".
    for (qsizetype at = wholeEnd - 3; at > firstDigit; at -= 3)
        text.insert(at, ',');
    return text;
}

double round_decimal(double value, int places) {
    // Infinity and NaN do not parse back, so they are returned unchanged.
    return parseNumber(fixedText(value, places)).value_or(value);
}

double roundHalfUp(double value, int places) {
    const double scale = std::pow(10.0, places);
    // Halves go up for negative values too: 2.5 gives 3, but -2.5 gives -2.
    return std::floor(value * scale + 0.5) / scale;
}

double normalize(double value, double high, double low) {
    // The test for an empty range also avoids a division by zero.
    return high == low ? 1 : std::min((value - low) / (high - low), 1.0);
}

double clamp(double value, double lower, double upper) {
    // `std::clamp` is undefined when its lower bound exceeds the upper, hence the sorting.
    return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

double lerp(double start, double end, double amount) {
    return (end - start) * clamp(amount, 0, 1) + start;
}

QPointF pointLerp(QPointF start, QPointF end, double amount) {
    return {lerp(start.x(), end.x(), amount), lerp(start.y(), end.y(), amount)};
}

double moveTowards(double start, double end, double largestStep) {
    // Lands exactly on the end once it is within a step: from 0 to 10 by 4 goes 4, 8, 10.
    return std::abs(end - start) <= largestStep ? end : start + sign(end - start) * largestStep;
}

int sign(double value) {
    return (value > 0) - (value < 0);
}

double normalizeAngle(double degrees) {
    // `fmod` keeps the sign, so -90 is lifted to 270; the outer one brings 450 back to 90.
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

double int_div(double a, double b) {
    return std::floor(a / b);
}

double getDistance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool intersect(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace vl
