/*
 * Turns doubles into text and back without a locale; both text forms go through `formatted`, which
 * drops the minus of a zero.
 */
#include "core/number_text.h"

#include <charconv>
#include <cmath>

namespace vl {
namespace {

constexpr int kSignificantDigits = 14;

QString formatted(double number, std::chars_format format, int precision) {
    // The largest double has 309 digits before the point, which leaves room for 89 decimals beside
    // a sign and the point. Text that does not fit comes out empty.
    char buffer[400];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), number, format, precision);
    const QString text = QString::fromLatin1(buffer, result.ec == std::errc() ? result.ptr - buffer : 0);
    // -0.001 with two decimals is "-0.00" and becomes "0.00".
    const bool isNegativeZero =
        text.startsWith('-') &&
        std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c == '0' || c == '.'; });
    return isNegativeZero ? text.sliced(1) : text;
}

}  // namespace

QString numberText(double number) {
    return formatted(number, std::chars_format::general, kSignificantDigits);
}

QString fixedText(double number, int decimals) {
    return formatted(number, std::chars_format::fixed, decimals);
}

std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

qint64 toWhole(double number) {
    constexpr double kLargest = 9e18;
    // Clamped before the cast, since converting a double beyond the range of `qint64` is
    // undefined.
    return std::isnan(number) ? 0 : qint64(std::clamp(number, -kLargest, kLargest));
}

}  // namespace vl
