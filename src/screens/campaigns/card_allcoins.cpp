#include "screens/campaigns/card_allcoins.h"

#include "core/globals.h"
#include "core/setup.h"
#include "data/free_coins.h"
#include "data/tracking_consent.h"
#include "screens/campaigns/card_coins.h"
#include "screens/campaigns/free_coins_sheet.h"
#include "services/ads.h"

namespace vl {
namespace {

constexpr QSizeF kButtonSize{190, 68};

void startAds() {
    QVG().Ads = std::make_shared<QV_Ads>();
}

}  // namespace

card_allcoins::card_allcoins(Options options)
    : View("card_allcoins"),
      options_(std::move(options)),
      invitationCoins_(CoinRewards::stored().invitation) {
    // Where the user is asked about tracking, the service starts (anew) only once the answer is in, so
    // until then there may be none. The explanation that may come first must lie over the page that
    // holds this bar, and that page goes on the stage only once it is built: hence a frame later.
    if (asksForTrackingConsent())
        after(0, [] { iosATT(QVG().app, startAds); });
    else if (!QVG().Ads)
        startAds();

    auto& strip = add<Rect>(options_.width, options_.height, kClear);
    strip.swallowTouches();
    addInvitation(strip);
    add<card_coins>({.height = options_.height}).inside(strip, anchor::right);
}

void card_allcoins::addInvitation(const Node& strip) {
    const Color green = setup().COLOR_GREEN;
    auto& button = add<Group>();
    button.add<RoundedRect>(kButtonSize, kCardRadius, green.withAlpha(0.08))
        .setStroke(green.withAlpha(0.5), 1.5);
    auto& title = button.add<Group>();
    auto& free = title.add<QV_Text>("FREE", bold(24).in(green));
    title.add<QV_Text>("COINS", bold(24)).rightOf(free, 8);
    title.inside(centred(kButtonSize), anchor::top, 11);
    button.add<QV_Text>("CLICK HERE", bold(15).in(setup().COLOR_SUBTEXT)).below(title, 3);
    onPress(button.inside(strip, anchor::left, 2), [this] { showFreeCoinChoices(); });
}

void card_allcoins::showFreeCoinChoices() {
    dropExpiredAddress();
    CoinRewards rewards = CoinRewards::stored();
    rewards.invitation = invitationCoins_;
    present<FreeCoinsSheet>(*this, {.rewards = rewards, .onEmailVerified = [this] {
                                        call(options_.callBack, QString("email"));
                                    }});
}

}  // namespace vl
