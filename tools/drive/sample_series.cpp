/*
 * Turns plain lists of values into a `StatSeries` whose last values are dated now.
 */
#include "drive/sample_series.h"

#include "engine/base/loop.h"

namespace vl {

StatSeries sampleSeries(const std::map<QString, std::vector<double>>& values, double stepSeconds) {
    const StatSeries series;
    for (const auto& [key, list] : values) {
        const Json points = series.json().ensureArray(key);
        // Points go in newest first: 3 and 5 an hour apart give 5 now, then 3 an hour ago.
        for (size_t age = 0; age < list.size(); ++age)
            points.append(
                Json::object({{"x", now() - age * stepSeconds}, {"y", list[list.size() - 1 - age]}}));
    }
    return series;
}

}  // namespace vl
