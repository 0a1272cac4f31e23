#pragma once

#include "kit/base/card.h"
#include "screens/tracking/refreshing_title.h"

namespace vl {

/// A title above a cloud of pills, each a name and its change. It grows downwards from its origin.
class card_deltaItems : public Card {
public:
    struct Item {
        QString tag;
        QString niceName;
        /// An unknown change shows as a plain 0.
        std::optional<double> change;
        /// Shown on the first pill only.
        QString suffix;
    };

    struct Options {
        double width = cardWidth();
        /// Pills that would need more are left out.
        double height = 450;
        QString title = "Hashtags";
        QString subtitle = "Top Hashtags used by this account";
        std::vector<Item> items;
        std::function<void(const QString& tag)> callBack;
    };

    explicit card_deltaItems(Options options);
    void update(std::vector<Item> items);

    RefreshingTitle& titleLabel() const { return *titleLabel_; }
    double baseHeight() const override { return options_.height; }
    void show() override {}
    void hide() override {}

private:
    void createContent() override;

    /// Gives the height that the card needs with them, having needed `heightSoFar` without.
    double addPills(double rowLine, double heightSoFar);
    Placed<Group>& addPill(const Item& item, bool showsSuffix);

    Options options_;
    RefreshingTitle* titleLabel_ = nullptr;
};

}  // namespace vl
