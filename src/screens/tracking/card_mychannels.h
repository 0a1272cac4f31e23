#pragma once

#include "core/metrics.h"
#include "data/records/promotion_record.h"
#include "kit/base/card.h"

namespace vl {

/// A bar that drops down the tracked accounts which the user has claimed as their own.
class card_mychannels : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 60;
        /// The room for the bar and its drop-down together.
        double window_height = metrics().ScreenHeight;
        /// The user picked an account other than the one that the Profile tab shows.
        std::function<void(const QString& id)> callBack;
    };

    explicit card_mychannels(Options options);

    /// Closes the drop-down: the list that holds the bar has moved.
    void scroll();
    double baseHeight() const override { return options_.height; }

private:
    void createContent() override;
    void openDropDown();
    void addAccount(Group& list, const PromotionRecord& account, double top);

    Options options_;
    Rect* bar_ = nullptr;
    Text* title_ = nullptr;
    Weak<Node> dropDown_;
};

}  // namespace vl
