/*
 * Lays out the frame that campaign pages share and links the steps of an order. The constructor
 * places the backdrop first, since the page box is read from it; the safe box, the bar and the
 * lists are all derived from there. Order steps report to whoever opened them through a callback,
 * and a placed order travels back along that chain until each linked step has closed.
 */
#include "screens/campaigns/campaign_page.h"

#include "core/setup.h"
#include "kit/base/card_stack.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/campaigns/card_allcoins.h"

namespace vl {
namespace {

constexpr double kBackButtonWidth = 60;

/// The page within the safe part of the screen; on the Profile tab its top is the page's own.
QRectF safePart(const QRectF& page, const QRectF& safe, bool fromTab) {
    // With a page from 0 to 1000 and a safe area from 50 to 960, this gives 50 to 960, or 0 to 960
    // from the tab. The bottom inset is kept either way.
    QRectF part = page.intersected(safe);
    if (fromTab)
        part.setTop(page.top());
    return part;
}

}  // namespace

CampaignPage::CampaignPage(const QString& className, Manner manner, PageFrame frame, Swipe swipe)
    : Overlay(className, std::move(manner)), frame_(frame) {
    backdrop().setSize({frame_.width, frame_.height});
    align(backdrop(), anchor::bottom, pointOf(screenBox(), anchor::bottom));
    // Must be set before the back button is added, because barBox() is computed from it.
    box_ = safePart(pageBox(), safeBox(), frame_.fromTab);
    if (swipe == Swipe::Closes)
        hideOnSwipe(backdrop());
    backButton_ = &add<QV_BackButton>({.color = setup().COLOR_TEXT,
                                       .width = kBackButtonWidth,
                                       .height = kBarHeight,
                                       .callBack = [this] { hide(); }})
                       .inside(barBox(), anchor::left)
                       .shifted(kCardMargin, 0);
}

Text& CampaignPage::addBarTitle(const QString& title) {
    const QRectF bar = barBox();
    add<Rect>(bar.width(), 1, hairlineColor()).inside(bar, anchor::bottom);
    // The title is centred, so the back button's room is taken off both sides.
    return addText(title, titleFont(32), oneLine(bar.width() - 2 * (kCardMargin + kBackButtonWidth)))
        .inside(bar);
}

CardStack& CampaignPage::addList(double margin) {
    const QRectF page = pageBox();
    // The list reaches the page's lower edge, and the padding lets its last card scroll clear of
    // the bottom inset.
    return add<CardStack>({.size = {page.width(), page.bottom() - barBox().bottom()},
                           .margin = margin,
                           .padding = {0, 0, 0, page.bottom() - box_.bottom()}})
        .inside(page, anchor::bottom);
}

CardStack& CampaignPage::addListUnderBar(double margin) {
    const QRectF page = pageBox();
    auto& list = add<CardStack>({.size = page.size(),
                                 .top = barBox().bottom() - page.top(),
                                 .margin = margin,
                                 .padding = {0, 0, 0, page.bottom() - box_.bottom()}})
                     .inside(page);
    // The back button stays where it is while the content passes beneath it.
    backButton_->toFront();
    return list;
}

// The base class is built first and keeps a copy of the listener, so moving it into the member
// afterwards is harmless. Closing the page as usual reports false.
OrderStep::OrderStep(const QString& className, OnClose onClose, double backRoom, PageFrame frame)
    : CampaignPage(className, {.onClose = [onClose] { call(onClose, false); }}, frame, Swipe::Closes),
      onClose_(std::move(onClose)) {
    add<card_allcoins>({.width = barBox().width() - backRoom, .height = kBarHeight})
        .inside(barBox(), anchor::right);
}

void OrderStep::finish() {
    call(onClose_, true);
    clean();
}

// If A opens B and B opens C with this callback, C's finish() runs B's, which runs A's, before any
// of them cleans up. A false leaves this step open.
OrderStep::OnClose OrderStep::finishWithNextStep() {
    return [this](bool added) {
        if (added)
            finish();
    };
}

}  // namespace vl
