/*
 * Lists the ways to earn coins on a panel, with the bonus card below it. A tap on a row runs the
 * member function given to addRow; once its task succeeds, the row turns into a collect button,
 * and that leads to collectCoins. The balance is only read here, from the save file: collecting
 * rolls the counter from the figure on show to the one already saved. The panel has to be placed
 * first, because the header, the rows, the counter and the bonus card take their positions from
 * it.
 */
#include "screens/campaigns/free_coins_sheet.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "kit/texts/rolling_numbers.h"
#include "screens/campaigns/bonus_coins_card.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/free_coin_row.h"
#include "screens/campaigns/invitation.h"
#include "screens/campaigns/overlay_addEmail.h"
#include "services/ads.h"

namespace vl {
namespace {

constexpr double kSideRoom = 120;
constexpr double kHeaderHeight = 90;
constexpr double kHeightWithoutRows = 100;
constexpr double kPadding = 25;
constexpr double kCoinSide = 36;
constexpr double kFadeInMs = 200;
constexpr int kFewestDigits = 5;
constexpr double kCounterScale = 0.5;
constexpr double kRollMs = 500;

QString forCoins(double coins) {
    return QString("for %1 coins").arg(toWhole(coins));
}

// An address that is entered but not yet verified has its own title, between having none and
// having a verified one.
QString emailRowTitle() {
    if (saveFile().verified())
        return "UPDATE EMAIL";
    return saveFile().tempEmail() ? "VERIFY EMAIL" : "ADD YOUR EMAIL";
}

}  // namespace

FreeCoinsSheet::FreeCoinsSheet(Options options)
    : Overlay("FreeCoinsSheet", {.entrance = Entrance::GrowIn, .backdrop = kBlack.withAlpha(0.7)}),
      options_(std::move(options)) {
    backdrop().onTap([this] { hide(); });
    const CoinRewards& rewards = options_.rewards;
    // Each condition counts as 0 or 1 and must match the ones that add the rows below. With both
    // open there are 3 rows, and the panel is 100 + 3 * 80 = 340 high.
    const int rows = 1 + rewards.isInvitationOpen + rewards.email.has_value();
    const QSizeF size(screenBox().width() - kSideRoom, kHeightWithoutRows + rows * FreeCoinRow::kHeight);
    // Raised by half of what the bonus card and its gap take up, so that panel and card are
    // centred as a pair.
    panel_ = &addPanel(*this, size).atY(-(bonusCoinsCard::kHeight + kCardMargin) / 2);
    panel_->swallowTouches();
    // Added after the panel but before the rows, so the flash colours the panel behind its
    // contents. It stays transparent until coins are collected.
    flash_ = &add<RoundedRect>(size, kCardRadius, setup().COLOR_ACCENT).at(panel_->position()).withAlpha(0);
    addHeader();

    addRow("WATCH A VIDEO", forCoins(rewards.video), "Videos.png", &FreeCoinsSheet::watchVideo);
    if (rewards.isInvitationOpen) {
        addRow("TEXT 3 FRIENDS", "Get " + numberText(rewards.invitation) + " FREE coins!", "Share.png",
               &FreeCoinsSheet::inviteFriends)
            .vanishesWhenCollected = true;
    }
    if (rewards.email)
        addRow(emailRowTitle(), forCoins(*rewards.email), "Mail.png", &FreeCoinsSheet::openEmailPage);
    showBonus();
}

void FreeCoinsSheet::show() {
    Overlay::show();
    setAlpha(0.01);
    animate(*this, {.alpha = 1, .time = kFadeInMs});
}

void FreeCoinsSheet::addHeader() {
    const double y = panel_->top() + kHeaderHeight / 2;
    addText("FREE COINS", titleFont(32)).atY(y).leftAt(panel_->left() + kPadding);
    add<Image>(appImage("coin.png"), kCoinSide).atY(y).rightAt(panel_->right() - kPadding);
    add<Rect>(panel_->width() - 2 * kPadding, 1, hairlineColor()).atY(panel_->top() + kHeaderHeight);
    showCounter(saveFile().coins());
}

// Builds a new counter, since the number of digits is given when it is made. That number comes
// from the saved balance rather than from the figure shown, so a counter that starts at the old
// balance already has room for the new one.
void FreeCoinsSheet::showCounter(double coins) {
    counter_.clean();
    const int digits = std::max(kFewestDigits, int(numberText(saveFile().coins()).size()));
    counter_ = add<QV_RollingNumbers>({.number = coins,
                                       .maxDigits = digits,
                                       .color = kClear,
                                       .textColor = setup().COLOR_TEXT,
                                       .speed = kRollMs})
                   .anchored(anchor::right)
                   .scaled(kCounterScale)
                   .at(panel_->right() - kPadding - kCoinSide, panel_->top() + kHeaderHeight / 2);
}

// Replaces the bonus card with a new one, so that collecting also brings the bonus up to date.
void FreeCoinsSheet::showBonus() {
    bonus_.clean();
    bonus_ = add<bonusCoinsCard>(panel_->width())
                 .atY(panel_->bottom() + kCardMargin + bonusCoinsCard::kHeight / 2);
}

FreeCoinRow& FreeCoinsSheet::addRow(const QString& title, const QString& subtitle, const QString& icon,
                                    void (FreeCoinsSheet::*action)(FreeCoinRow&)) {
    // The rows stack in the order of the calls: the first has its centre 90 + 40 + 5 = 135 below
    // the panel's top, the next 80 further down.
    FreeCoinRow& row =
        add<FreeCoinRow>({.width = panel_->width(), .title = title, .subtitle = subtitle, .icon = icon})
            .atY(panel_->top() + kHeaderHeight + (rowCount_++ + 0.5) * FreeCoinRow::kHeight + 5);
    row.onChoose = [this, action, &row] { (this->*action)(row); };
    row.onCollect = [this] { collectCoins(); };
    return row;
}

// The notice covers two cases: there is no ad service, or playVideoAd reports that it could not
// play one.
void FreeCoinsSheet::watchVideo(FreeCoinRow& row) {
    // No service yet while the user is still answering about tracking.
    if (QVG().Ads && QVG().Ads->playVideoAd(row.guarded([&row] { row.canCollect(); })))
        return;
    showNotice("Ads requested", "Try again in a few seconds. Thank you.");
}

void FreeCoinsSheet::inviteFriends(FreeCoinRow& row) {
    offerInvitation(options_.rewards.invitation, row.guarded([&row] { row.canCollect(); }));
}

void FreeCoinsSheet::openEmailPage(FreeCoinRow& row) {
    present<overlay_addEmail>(row, {.onClose = [this, &row](bool isVerified) {
                                  // After an unsuccessful visit the title is worked out again,
                                  // because an address may have been entered there without being
                                  // verified.
                                  row.setTitle(isVerified ? "UPDATE EMAIL" : emailRowTitle());
                                  if (!isVerified)
                                      return;
                                  // The reward is no longer on offer, so its subtitle goes before
                                  // the collect button is laid over the row.
                                  row.setSubtitle({});
                                  row.canCollect();
                                  call(options_.onEmailVerified);
                              }});
}

void FreeCoinsSheet::collectCoins() {
    // The counter moves only if the saved balance is above the figure on show. Otherwise just the
    // bonus card is renewed.
    if (const double shown = counter_->get(); shown < saveFile().coins()) {
        showCounter(shown);  // The new balance may need another place.
        counter_->change(saveFile().coins());
        // Starts at twice the usual scale and shrinks back, while the panel's flash fades.
        counter_->setScale(1);
        animate(*counter_, {.scale = kCounterScale});
        flash_->setAlpha(1);
        animate(*flash_, {.alpha = 0});
    }
    showBonus();
}

}  // namespace vl
