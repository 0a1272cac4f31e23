#pragma once

#include "core/metrics.h"
#include "data/records/promotion_record.h"
#include "kit/base/card.h"

namespace vl {

/// Where a tracked account's followers are heading. Without enough history it invites to track the account.
class card_prediction : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 170;
        QString predictKey = metric::kFollowers;
        std::optional<PromotionRecord> promotion;
        bool fromLocal = false;
        Callback trackAccount;
    };

    explicit card_prediction(Options options);

    /// Without a record it keeps the one that it has.
    void update(const std::optional<PromotionRecord>& promotion);

    /// It has no entrance.
    void show() override {}

private:
    void createContent() override;
    void addValueBox(double value, const QString& when, const QRectF& row, QPointF place);

    Options options_;
};

}  // namespace vl
