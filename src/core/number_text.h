#pragma once

#include <QString>

#include <optional>

namespace vl {

/// The one way a number becomes text: 14 significant digits, no ".0", no "-0", no locale.
QString numberText(double number);

/// With exactly that many decimals, rounded as C's printf does (2.5 gives "2"); never "-0".
QString fixedText(double number, int decimals);

/// The finite number that the text holds, blanks around it aside. "nan", "inf" and "12px" hold none.
std::optional<double> parseNumber(const QString& text);

/// The whole part of a number from outside, which may be too large for any integer or not a number at all.
qint64 toWhole(double number);

}  // namespace vl
