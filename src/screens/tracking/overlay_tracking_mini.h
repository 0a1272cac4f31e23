#pragma once

#include "core/metrics.h"
#include "data/records/promotion_record.h"
#include "screens/tracking/card_deltaItems.h"

namespace vl {

/// The Home tab's summary of the tracked accounts: how many there are, and today's change of each.
class overlay_tracking_mini : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        /// Nothing while no list is known.
        std::optional<std::vector<PromotionRecord>> promotions = std::vector<PromotionRecord>();
        /// For a tap anywhere but on a pill.
        Callback openTracking;
        std::function<void(const QString& id)> openProfile;
    };

    explicit overlay_tracking_mini(Options options);
    void update(std::vector<PromotionRecord> promotions);

    RefreshingTitle& titleLabel() const { return pills_->titleLabel(); }
    void show() override {}
    void hide() override { clean(); }

private:
    void createContent() override;
    QString subtitle() const;
    std::vector<card_deltaItems::Item> items() const;

    Options options_;
    card_deltaItems* pills_ = nullptr;
};

}  // namespace vl
