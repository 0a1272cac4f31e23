#pragma once

#include <span>

#include "data/records/stat_series.h"

// What the graph pages say about a history.

namespace vl {

/// A sample's value in full, or as short dollars for the post value.
QString sampleText(const QString& key, double value);

/// The same with its unit, such as "120 subs".
QString sampleWithUnit(const QString& key, double value);

/// How far `current` lies from `first`, to two decimals.
double changeBetween(double first, double current);

/// "DOWN 20 [-10%]". With `previous`, the step from there follows in brackets.
QString rangeChangeText(double first, double current, std::optional<double> previous = std::nullopt);

/// Pearson's coefficient of two histories' values, paired from the newest on as far as both reach. It is 0
/// when either never changes.
double correlation(std::span<const StatPoint> first, std::span<const StatPoint> second);

QString correlationVerdict(double coefficient);

}  // namespace vl
