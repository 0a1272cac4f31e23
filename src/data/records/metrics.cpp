/*
 * Lists the names of those figures that read as numbers, numeric text included.
 */
#include "data/records/metrics.h"

namespace vl {

QStringList Metrics::keys() const {
    QStringList names;
    for (const auto& [key, value] : json_.members()) {
        if (value.asNumber())
            names += key;
    }
    return names;
}

}  // namespace vl
