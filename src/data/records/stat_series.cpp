/*
 * Reads the history without trusting its shape: members that are no arrays and entries lacking a
 * numeric `x` or `y` are passed over.
 */
#include "data/records/stat_series.h"

#include <limits>

namespace vl {

QStringList StatSeries::keys() const {
    QStringList names;
    for (const auto& [key, value] : json_.members()) {
        if (key != "meta" && value.isArray())
            names += key;
    }
    return names;
}

std::vector<StatPoint> StatSeries::points(const QString& key) const {
    std::vector<StatPoint> points;
    for (const Json& entry : json_[key].items()) {
        const auto x = entry["x"].number();
        const auto y = entry["y"].number();
        if (x && y)
            points.push_back({*x, *y});
    }
    return points;
}

std::optional<int> StatSeries::amt() const {
    const auto amount = json_["meta"]["amt"].number();
    if (!amount)
        return std::nullopt;
    // Clamped before the cast, because converting a double beyond int's range is undefined: -3
    // gives 0, and 1e12 gives the largest int.
    return int(std::clamp<double>(*amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace vl
