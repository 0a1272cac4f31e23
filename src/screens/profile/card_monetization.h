#pragma once

#include "core/metrics.h"
#include "data/records/sentiments.h"
#include "kit/base/card.h"

namespace vl {

/// What one post of an account is worth, as two bars, and what the account can earn in a year.
class card_monetization : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 220;
        std::optional<Sentiments> stats_and_sentiment;
        bool fromLocal = false;
        /// For the share image: still, and without the small print.
        bool shareUI = false;
    };

    explicit card_monetization(Options options);

    /// Without statistics it keeps those that it has.
    void update(const std::optional<Sentiments>& statistics);

    /// The bars grow from the left.
    void show() override;

    double baseHeight() const override { return options_.height; }

private:
    struct Bar {
        Node* shape = nullptr;
        Node* label = nullptr;
    };

    void createContent() override;
    void addBar(const QRectF& track, double share, double amount, Color color);
    Placed<QV_Text>& addSmallPrint(const QString& text);

    Options options_;
    std::vector<Bar> bars_;
};

}  // namespace vl
