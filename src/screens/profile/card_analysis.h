#pragma once

#include "data/records/promotion_record.h"
#include "kit/base/card.h"
#include "screens/common/analysis_pair.h"

namespace vl {

/// Offers three pairs of a tracked account's metrics, each to be drawn into one graph.
class card_analysis : public Card {
public:
    struct Options {
        double width = cardWidth();
        double height = 230;
        /// Only handed on.
        PromotionRecord promotion;
        bool fromLocal = false;
        std::function<void(const AnalysisPair&, const PromotionRecord&)> callBack;
    };

    explicit card_analysis(Options options);

    /// Without a record it keeps the one that it has.
    void update(const std::optional<PromotionRecord>& promotion);

    double baseHeight() const override { return options_.height; }

private:
    void createContent() override;
    Placed<Group>& addTile(Group& strip, const AnalysisPair& pair);

    Options options_;
};

}  // namespace vl
