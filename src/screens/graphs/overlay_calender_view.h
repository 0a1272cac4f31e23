#pragma once

#include "data/records/promotion_record.h"
#include "kit/base/overlay.h"

namespace vl {

struct MonthlyChange;

/// A tracked account's change in each of the last twelve months. A tap on a month tells more about it.
class overlay_calender_view : public Overlay {
public:
    struct Options {
        PromotionRecord promotion;
        Callback onClose;
    };

    explicit overlay_calender_view(Options options);

private:
    void addMonths(const PromotionRecord& promotion, double top);
    void openMonth(const MonthlyChange& month);

    bool hasHistory_;
    Weak<Node> popup_;
};

}  // namespace vl
