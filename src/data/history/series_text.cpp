/*
 * Puts samples and changes of a history into words, and measures how closely two histories move
 * together. Nothing is stored between calls: sampleWithUnit builds on sampleText and
 * rangeChangeText on changeBetween, while correlationVerdict words a coefficient such as
 * correlation returns.
 */
#include "data/history/series_text.h"

#include <numeric>

#include "core/numbers.h"
#include "core/setup.h"

namespace vl {
namespace {

// Both bounds are exclusive, so exactly 0.7 still reads as weak.
constexpr double kStrongCorrelation = 0.7;
constexpr double kWeakCorrelation = 0.4;

QString unitOf(const QString& key) {
    if (key == metric::kValueMax)
        return "per post";
    if (key == metric::kPerYear)
        return "posts per year";
    if (key == metric::kChannelViews)
        return "views";
    // A key without a case of its own serves as its own unit.
    return key == metric::kFollowers ? setup().FOLLOWERS_ABRV.toLower() : key;
}

QString stepText(double step) {
    // Whole steps go without decimals, others get two, and a step of 0 has no sign.
    return (step > 0 ? "+" : "") + (step == std::floor(step) ? numberText(step) : fixedText(step, 2));
}

bool isConstant(std::span<const StatPoint> points) {
    // Also true for an empty list or a single sample, which correlation relies on.
    return std::ranges::adjacent_find(points, std::not_equal_to(), &StatPoint::y) == points.end();
}

double meanOf(std::span<const StatPoint> points) {
    const auto addValue = [](double sum, const StatPoint& point) { return sum + point.y; };
    return std::accumulate(points.begin(), points.end(), 0.0, addValue) / double(points.size());
}

}  // namespace

QString sampleText(const QString& key, double value) {
    return key == metric::kValueMax ? moneyText(value) : numberText(value);
}

QString sampleWithUnit(const QString& key, double value) {
    return sampleText(key, value) + ' ' + unitOf(key);
}

double changeBetween(double first, double current) {
    return round_decimal(current - first, 2);
}

QString rangeChangeText(double first, double current, std::optional<double> previous) {
    const double change = changeBetween(first, current);
    // There is no ratio to a first value of 0, so each unit counts as 100%: from 0 to 5 gives
    // 500%. A change of 0 reads as "UP".
    const double percent = first == 0 ? 100 * change : round_decimal(change / first * 100, 2);
    const QString text =
        (change < 0 ? "DOWN " : "UP ") + numberText(std::abs(change)) + " [" + numberText(percent) + "%]";
    return previous ? text + '(' + stepText(current - *previous) + ')' : text;
}

double correlation(std::span<const StatPoint> first, std::span<const StatPoint> second) {
    // The lists run newest first, so the cut drops the older tail of the longer one. Samples are
    // paired by position; their times are not compared.
    const size_t count = std::min(first.size(), second.size());
    first = first.first(count);
    second = second.first(count);
    // A list without variation would make the divisor below 0. This also keeps empty lists away
    // from meanOf, which divides by the size.
    if (isConstant(first) || isConstant(second))
        return 0;

    // Sums of raw squares would drown the small movements of a count in the billions.
    const double firstMean = meanOf(first);
    const double secondMean = meanOf(second);
    double products = 0, firstSquares = 0, secondSquares = 0;
    for (size_t i = 0; i < count; ++i) {
        const double a = first[i].y - firstMean;
        const double b = second[i].y - secondMean;
        products += a * b;
        firstSquares += a * a;
        secondSquares += b * b;
    }
    // The sample count would cancel out, so plain sums do. For 1, 2, 3 against 2, 4, 6 the
    // products sum to 4 and the squares to 2 and 8, which gives 4 / 4 = 1.
    return products / std::sqrt(firstSquares * secondSquares);
}

QString correlationVerdict(double coefficient) {
    // The strong bound comes before the weak one because a coefficient of 0.8 exceeds both.
    if (coefficient > kStrongCorrelation)
        return "The trends correlate.";
    if (coefficient > kWeakCorrelation)
        return "The trends have a weak correlation.";
    if (coefficient < -kStrongCorrelation)
        return "The trends have a negative correlation.";
    if (coefficient < -kWeakCorrelation)
        return "The trends have a weak negative correlation.";
    return "The trends do not correlate.";
}

}  // namespace vl
