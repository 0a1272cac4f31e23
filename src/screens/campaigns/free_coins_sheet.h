#pragma once

#include "data/free_coins.h"
#include "kit/base/overlay.h"

namespace vl {

class FreeCoinRow;
class Odometer;

/// The ways to earn coins, above the progress towards the next bonus. A tap beside them closes it.
class FreeCoinsSheet : public Overlay {
public:
    struct Options {
        CoinRewards rewards;
        Callback onEmailVerified;
    };

    explicit FreeCoinsSheet(Options options);

    void show() override;

    const Node& panel() const { return *panel_; }

private:
    void addHeader();
    void showCounter(double coins);
    void showBonus();
    FreeCoinRow& addRow(const QString& title, const QString& subtitle, const QString& icon,
                        void (FreeCoinsSheet::*action)(FreeCoinRow&));

    void watchVideo(FreeCoinRow& row);
    void inviteFriends(FreeCoinRow& row);
    void openEmailPage(FreeCoinRow& row);
    void collectCoins();

    Options options_;
    int rowCount_ = 0;
    Rect* panel_ = nullptr;
    Rect* flash_ = nullptr;
    Weak<Odometer> counter_;
    Weak<Node> bonus_;
};

}  // namespace vl
