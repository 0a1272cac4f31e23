#include "screens/campaigns/campaign_page.h"

#include "core/setup.h"
#include "kit/base/card_stack.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/campaigns/card_allcoins.h"

namespace vl {
namespace {

constexpr double kBackButtonWidth = 60;

}  // namespace

CampaignPage::CampaignPage(const QString& className, Manner manner, std::optional<double> height)
    : Overlay(className, std::move(manner)), box_(safeBox()) {
    if (height) {
        backdrop().setHeight(*height);
        align(backdrop(), anchor::bottom, pointOf(screenBox(), anchor::bottom));
        box_.setTop(std::max(box_.top(), backdrop().top()));
    }
    hideOnSwipe(backdrop());
    add<QV_BackButton>({.color = setup().COLOR_TEXT,
                        .width = kBackButtonWidth,
                        .height = kBarHeight,
                        .callBack = [this] { hide(); }})
        .inside(barBox(), anchor::left)
        .shifted(kCardMargin, 0);
}

Text& CampaignPage::addBarTitle(const QString& title) {
    const QRectF bar = barBox();
    add<Rect>(bar.width(), 1, hairlineColor()).inside(bar, anchor::bottom);
    return addText(title, titleFont(32), oneLine(bar.width() - 2 * (kCardMargin + kBackButtonWidth)))
        .inside(bar);
}

CardStack& CampaignPage::addList(double margin) {
    const QRectF screen = screenBox();
    return add<CardStack>({.size = {screen.width(), screen.bottom() - barBox().bottom()},
                           .margin = margin,
                           .padding = {0, 0, 0, screen.bottom() - box_.bottom()}})
        .inside(screen, anchor::bottom);
}

CardStack& CampaignPage::addSwipableList(double margin) {
    CardStack& list = addList(margin);
    hideOnSwipeAcross(list);
    return list;
}

OrderStep::OrderStep(const QString& className, OnClose onClose, double backRoom, std::optional<double> height)
    : CampaignPage(className, {.onClose = [onClose] { call(onClose, false); }}, height),
      onClose_(std::move(onClose)) {
    add<card_allcoins>({.width = barBox().width() - backRoom, .height = kBarHeight})
        .inside(barBox(), anchor::right);
}

void OrderStep::finish() {
    call(onClose_, true);
    clean();
}

OrderStep::OnClose OrderStep::finishWithNextStep() {
    return [this](bool added) {
        if (added)
            finish();
    };
}

}  // namespace vl
