#pragma once

#include "core/times.h"
#include "data/records/stat_series.h"

namespace vl {

/// A history that ends now, from each metric's values in the order of time, one every `stepSeconds`.
StatSeries sampleSeries(const std::map<QString, std::vector<double>>& values,
                        double stepSeconds = kHourSeconds);

}  // namespace vl
