#pragma once

#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

/// How a tracked account changed last month and this month, or else an invitation to track it.
class card_calender_view : public Card {
public:
    struct Options {
        double width = cardWidth();
        double height = 170;
        std::optional<PromotionRecord> promotion;
        /// Tells whether the account is tracked.
        AccountRecord profile;
        bool fromLocal = false;
        /// A tap on the card.
        Callback callBack;
        Callback trackAccount;
    };

    explicit card_calender_view(Options options);

    /// Without a record the old one stays.
    void update(std::optional<PromotionRecord> promotion);
    void show() override {}

private:
    void createContent() override;
    void addMonths(const Node& background);

    Options options_;
};

}  // namespace vl
