/*
 * Draws a card holding either three month boxes for a tracked account or an invitation to track
 * it. The constructor and update both set options_ before they call rebuild, because createContent
 * takes all its data from there. While fromLocal is set a spinner turns, and update ends that
 * wait.
 */
#include "screens/graphs/card_calender_view.h"

#include "screens/common/track_invitation.h"
#include "screens/graphs/month_box.h"

namespace vl {

card_calender_view::card_calender_view(Options options)
    : Card("card_calender_view", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_calender_view::update(std::optional<PromotionRecord> promotion) {
    if (promotion)
        options_.promotion = std::move(promotion);
    // Cleared even when no record came, so next month's box then shows "__" instead of a spinner.
    options_.fromLocal = false;
    rebuild();
}

void card_calender_view::createContent() {
    auto& background = addBackground({options_.width, options_.height});
    background.onTap([this] { call(options_.callBack); });
    if (options_.profile.tracking()) {
        addMonths(background);
    } else {
        addTrackInvitation(*this, addTitle(background, "MONTHLY CHANGE"), options_.trackAccount);
        addCardFootnote(*this, background, "Track this account to create a monthly view");
        if (options_.fromLocal)
            addWaitingSpinner(background);
    }
}

void card_calender_view::addMonths(const Node& background) {
    const auto [previous, present] =
        lastAndThisMonth(options_.promotion.value_or(PromotionRecord()).stats(StatRange::ThreeMonths));
    const QSizeF size(MonthBox::widthIn(options_.width), options_.height - 2 * kCardPadding);
    // The middle box comes first because both neighbours are placed against it. MonthBox::widthIn
    // has already taken off four paddings: two between the boxes and two at the edges.
    auto& middle = add<MonthBox>({.size = size,
                                  .month = present.month,
                                  .change = present,
                                  .emphasis = MonthBox::Emphasis::Current})
                       .inside(background);
    add<MonthBox>({.size = size, .month = previous.month, .change = previous}).leftOf(middle, kCardPadding);
    add<MonthBox>({.size = size, .month = present.month.addMonths(1), .isWaiting = options_.fromLocal})
        .rightOf(middle, kCardPadding);
}

}  // namespace vl
