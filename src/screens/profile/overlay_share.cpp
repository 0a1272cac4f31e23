/*
 * Stacks three cards in their share form around the origin, unfolds them, and turns the result
 * into an image for sharing. compose() lays the picture out from -kPictureHeight / 2 to
 * kPictureHeight / 2, and onShown() captures that same centred area, so the two must agree.
 * Closing the share step hides the overlay.
 */
#include "screens/profile/overlay_share.h"

#include "core/number_text.h"
#include "engine/base/log.h"
#include "screens/profile/card_monetization.h"
#include "screens/profile/card_profile.h"
#include "screens/profile/card_social_strength.h"

namespace vl {
namespace {

constexpr double kSheetHeight = 800;
constexpr double kHeaderHeight = 170;
constexpr double kValueHeight = 150;
constexpr double kStrengthGap = 30;
constexpr double kStrengthHeight = 500;
// 170 + 150 + 30 + 500 = 850, so the picture runs from -425 to 425.
constexpr double kPictureHeight = kHeaderHeight + kValueHeight + kStrengthGap + kStrengthHeight;
constexpr double kBrandInset = 10;

}  // namespace

overlay_share::overlay_share(Options options)
    : Overlay(
          "overlay_share",
          {.entrance = Entrance::Unfold, .backdrop = options.backgroundColor, .onClose = options.onClose}),
      options_(std::move(options)),
      image_(*this, options_.profile.username() + "_share.png") {
    compose();
    // The picture unfolds about the origin, so that moves to the picture's middle, near the screen's top.
    const double rise = -safeBox().top() - kPictureHeight / 2;
    // With a safe top at -600, rise is 600 - 425 = 175: the overlay goes up by 175, which brings
    // the picture's top to -600, and the backdrop goes down by as much to stay put.
    moveBy(0, -rise);
    backdrop().moveBy(0, rise);
    hideOnSwipe(backdrop());
}

void overlay_share::compose() {
    const AccountRecord& account = options_.profile;
    const double width = options_.width;
    const double top = -kPictureHeight / 2;
    add<Rect>(width, kSheetHeight, options_.backgroundColor).topAt(top);
    add<card_profile>({.width = width, .height = kHeaderHeight, .profile = account, .shareUI = true})
        .atY(top);
    add<card_monetization>({.width = width,
                            .height = kValueHeight,
                            .stats_and_sentiment = account.sentiments(),
                            .shareUI = true})
        .atY(top + kHeaderHeight);
    // Placed from the bottom edge: 425 - 500 = -75, which leaves the 30 of kStrengthGap below the
    // value card ending at -105.
    add<card_social_strength>({.width = width,
                               .height = kStrengthHeight,
                               .figures = StrengthFigures::of(account, account.sentiments()),
                               .shareUI = true})
        .atY(-top - kStrengthHeight);
    auto& brand = addBrandLine(*this).rightAt(width / 2 - kBrandInset);
    brand.atY(-top - brand.height());
}

void overlay_share::show() {
    if (content().height() > kSheetHeight)
        logWarning("overlay_share:WARNING: " + numberText(kSheetHeight) + ' ' +
                   numberText(content().height()));
    Overlay::show();
}

void overlay_share::onShown() {
    image_.share(
        stage().capture(content(), options_.backgroundColor, centred({options_.width, kPictureHeight})),
        {.onClose = [this] { hide(); }});
}

}  // namespace vl
