#pragma once

#include "core/times.h"
#include "data/records/promotion_record.h"
#include "kit/base/card.h"

namespace vl {

/// A tracked account's summary: one icon per statistic, badged with its change over the last day.
class card_dashboard : public Card {
public:
    struct Options {
        double width = cardWidth();
        double height = 380;
        PromotionRecord promotion;
        bool fromLocal = false;
        std::function<void(const QString& statKey, const PromotionRecord&)> callBack;
    };

    explicit card_dashboard(Options options);

    /// Without a record it keeps the one that it has.
    void update(const std::optional<PromotionRecord>& promotion);

    double baseHeight() const override { return options_.height; }

    struct Stat {
        QString key;
        QString picture;
        /// A translation key.
        QString label;
    };

private:
    void createContent() override;
    void addDataAge(const SimpleTime& age, const QRectF& room);
    void addRow(const std::vector<Stat>& stats, double top);
    void addIcon(const Stat& stat, QPointF centre, double slotWidth);

    Options options_;
};

}  // namespace vl
