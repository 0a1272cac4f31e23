#pragma once

#include <QString>

#include <optional>

namespace vl {

/// The UTC date of a unix time, or of today, as three numbers in the order of the user's language.
QString getSimpleDate(std::optional<double> time = {});

}  // namespace vl
