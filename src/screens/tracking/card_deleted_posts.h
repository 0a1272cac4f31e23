#pragma once

#include "core/metrics.h"
#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

/// How many of a tracked account's posts have disappeared. For any other account it offers tracking.
class card_deleted_posts : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 170;
        AccountRecord profile;
        std::optional<PromotionRecord> promotion;
        bool fromLocal = false;
        /// The count was tapped.
        Callback callBack;
        Callback trackAccount;
    };

    explicit card_deleted_posts(Options options);

    /// Without a record it keeps the one that it has. The spinner goes.
    void update(std::optional<PromotionRecord> promotion);
    void show() override {}

private:
    void createContent() override;
    void addCount(const Node& background, size_t count);

    Options options_;
};

}  // namespace vl
