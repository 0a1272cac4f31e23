#pragma once

#include <QRectF>

#include "core/number_text.h"

namespace vl {

enum class NumberKind {
    /// 1500 is "1.5K".
    Decimal,
    /// 1500 is "1,500".
    Thousands,
    /// 1536 is "1.5KiB".
    Memory,
};

/// A count in short form. The precision applies only from 1000 on: 12.3456 stays as it is.
QString pretty_number(double value, NumberKind kind = NumberKind::Decimal, int precision = 1);

inline QString pretty_number(double value, int precision) {
    return pretty_number(value, NumberKind::Decimal, precision);
}

/// An amount of money without its currency: short from 1000 on, as a count is, and below that in whole
/// dollars or with two decimals for the cents ("281.39", "0.50", "5").
QString moneyAmount(double value);

/// The amount with its dollar sign, which stands after a minus: "-$5".
QString moneyText(double value);

/// With commas between groups of three digits. A fraction stays behind the last group.
QString pretty_comma(double value);

/// Rounds as fixed-point text does: 2.5 gives 2, and 3.5 gives 4.
double round_decimal(double value, int places = 0);

/// Rounds halves up.
double roundHalfUp(double value, int places = 0);

/// Where the value lies from low (0) to high (1). It is capped at 1 but may be negative; no range gives 1.
double normalize(double value, double high, double low);

/// Unlike the standard one, takes its bounds in either order.
double clamp(double value, double lower, double upper);

/// Unlike the standard one, never goes beyond start or end.
double lerp(double start, double end, double amount);
QPointF pointLerp(QPointF start, QPointF end, double amount);

double moveTowards(double start, double end, double largestStep);
int sign(double value);

/// From 0 up to, but not including, 360.
double normalizeAngle(double degrees);

/// Division, rounded down.
double int_div(double a, double b);

double getDistance(QPointF a, QPointF b);

/// Rectangles that only touch count as overlapping.
bool intersect(const QRectF& a, const QRectF& b);

}  // namespace vl
