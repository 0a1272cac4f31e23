#pragma once

#include "engine/base/owner.h"

namespace vl {

/// Asks regular users to rate the app. Reached as `QVG().review`.
class QV_Review {
public:
    /// Asks only when the app has been opened often enough and kept long enough. After its own alert it stays
    /// away for 180 days.
    void prompt_review() const;
};

/// The same question, with its own count of openings and at least 120 days between two askings.
class QV_SmartReview : private Owner {
public:
    enum class Priority { Normal, High };

    QV_SmartReview();

    /// With a high priority the count of openings does not matter.
    void smart_prompt(Priority priority = Priority::Normal) const;
};

}  // namespace vl
