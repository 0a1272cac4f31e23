#pragma once

#include <QEasingCurve>

#include <optional>

#include "engine/base/task.h"

namespace vl {

/// The course of a transition: the value at `time` of `duration`, for a change of `change` from `start`.
class Easing {
public:
    using Function = std::function<double(double time, double duration, double start, double change)>;

    Easing(QEasingCurve::Type type = QEasingCurve::Linear);
    explicit Easing(Function function) : function_(std::move(function)) {}

    double operator()(double time, double duration, double start, double change) const {
        return function_(time, duration, start, change);
    }

private:
    Function function_;
};

/// As in `Ease::OutBack`.
using Ease = QEasingCurve::Type;

/// Where a transition takes its node, and how. It reads its start values when the delay ends, and lands
/// exactly on its targets. Of several transitions of one property the later wins.
struct Motion {
    std::optional<double> x, y;
    std::optional<double> scale, xScale, yScale;
    std::optional<double> rotation, alpha;
    std::optional<double> width, height;
    std::optional<double> maskX, maskY;
    double time = 500;
    double delay = 0;
    Easing easing;
    /// How often it runs, each time from the start values; `Owner::kForever` for no end.
    int iterations = 1;
    QString tag;
    Callback onStart;
    /// Gets the eased progress from 0 to 1, for whatever is no property above.
    std::function<void(double progress)> onStep;
    Callback onComplete;
};

}  // namespace vl
