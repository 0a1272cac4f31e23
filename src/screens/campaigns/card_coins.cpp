/*
 * Lays out the balance from right to left: the label is fixed at the right edge, the number ends
 * beside it and the coin stands before the number. setText repeats this for each new balance,
 * first from the constructor and then after each reply of the backend.
 */
#include "screens/campaigns/card_coins.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/setup.h"

namespace vl {
namespace {

constexpr double kCoinSide = 40;
constexpr double kGap = 8;
constexpr double kShakeReach = 10;
constexpr double kShakeStepMs = 200;

}  // namespace

card_coins::card_coins(Options options) : View("card_coins") {
    auto& area = add<Rect>(options.width, options.height, kClear);
    swallowTouches();
    label_ = &addText("COINS", bold(18).in(setup().COLOR_SUBTEXT)).inside(area, anchor::right, kCardMargin);
    // The number's room leaves out the coin and both gaps, so a long balance cannot push the coin
    // out of the area.
    balance_ = &addText({}, bold(32), oneLine(label_->left() - area.left() - kCoinSide - 2 * kGap));
    coinPlace_ = &add<Group>();
    setText(pretty_number(saveFile().coins(), NumberKind::Thousands));
    shakeCoin();
    listen(QVG().api, [this](const ApiReply&) { setText(numberText(saveFile().coins())); });
}

// The number has to be placed before the coin, which is set from its left edge.
void card_coins::setText(const QString& balance) {
    balance_->setText(balance);
    balance_->leftOf(*label_, kGap);
    coinPlace_->setX(balance_->left() - kGap - kCoinSide / 2);
}

void card_coins::shakeCoin() {
    auto& coin = coinPlace_->add<Image>(appImage("coin.png"), kCoinSide);
    animate(coin, {.x = -kShakeReach, .time = kShakeStepMs});
    animate(coin, {.x = kShakeReach, .time = kShakeStepMs, .delay = kShakeStepMs});
    animate(coin, {.x = 0, .time = kShakeStepMs, .delay = 2 * kShakeStepMs, .easing = Ease::OutBack});
}

}  // namespace vl
