#pragma once

#include "core/metrics.h"
#include "data/records/account_record.h"
#include "kit/base/card.h"

namespace vl {

/// The still form of the comparison: one account's statistics in a column, green where it beats the other.
class card_compare : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        /// The card is at least this high.
        double height = 185;
        AccountRecord profile;
        AccountRecord otherProfile;
        /// After every build: how many statistics each account wins, "Account" aside.
        std::function<void(int myPoints, int otherPoints)> onScore;
        /// `update` has rebuilt the column.
        Callback resize;
    };

    explicit card_compare(Options options);
    void update(AccountRecord account);

private:
    void createContent() override;

    Options options_;
};

}  // namespace vl
