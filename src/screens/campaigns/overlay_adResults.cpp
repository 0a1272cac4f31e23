/*
 * Shows one campaign's results in a scrolling list: the preview, the order's status and, if there
 * is something to count, tiles with the figures. A button for another order stays fixed over the
 * foot of the list. Whether the final results are being seen for the first time decides if the
 * tiles pop in one by one or just appear. A full delivery leads, a second later, to the
 * first-campaign gift or to a review prompt, depending on a flag in the save record. Another order
 * is placed in a window over this page, and success there closes both.
 */
#include "screens/campaigns/overlay_adResults.h"

#include "core/globals.h"
#include "core/metrics.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "kit/base/card_stack.h"
#include "kit/dialogs/card_achievements.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/card_animateAdStats.h"
#include "screens/campaigns/overlay_adConfigure.h"
#include "screens/campaigns/results_blocks.h"
#include "screens/common/glitter.h"
#include "services/review.h"

namespace vl {
namespace {

using Mode = card_animateAdStats::Mode;

constexpr double kBlockGap = 25;
constexpr double kTileHeight = 190;
constexpr double kFirstTileMs = 500;
constexpr double kNextTileMs = 1000;
constexpr double kRewardDelayMs = 1000;
constexpr double kButtonHeight = 70;
constexpr double kRepeatPageShare = 0.8;

// A completed and delivered campaign qualifies even with zeros. Any other needs its leading figure
// above zero: progress for the partner network, impressions for the rest. A running ad with 40
// views but 0 impressions therefore shows no tiles yet.
bool hasFigures(const CampaignRecord& campaign) {
    return (campaign.completed() && campaign.wasDelivered()) ||
           (campaign.isPartnerNetwork() ? campaign.progress() : campaign.ad_impressions()) > 0;
}

// Gives one figure or four, which addTiles() relies on when it divides them into rows.
std::vector<std::pair<Mode, double>> figuresOf(const CampaignRecord& campaign) {
    if (campaign.isPartnerNetwork())
        return {{Mode::Views, campaign.progress()}};
    return {{Mode::Views, campaign.progress()},
            {Mode::Impressions, campaign.ad_impressions()},
            {Mode::Clicks, campaign.ad_clicks()},
            {Mode::ViewRate, campaign.viewRatePercent()}};
}

/// The pop-up goes with the screen, if that is still there.
void claimFirstCampaignGift(const Weak<Node>& screen) {
    // The request belongs to the app, not to the screen, so the answer can arrive after the screen
    // has gone. That is why the screen is held weakly.
    QVG().API->freebie(
        QVG().app, Freebie::FirstCampaign, {.onFinish = [screen](const ApiReply& reply) {
            // Without a grant the flag stays unset, so the next look at a fully delivered campaign
            // claims the gift again.
            if (!reply.wasGranted())
                return;
            // From now on rewardDelivery() asks for a review instead.
            saveFile().setFreebie2Used(true);
            auto& popUp = stage().add<card_achievements>(
                {.description = "First campaign completed!",
                 .number = 1,
                 .additionalDescription = "You're a rock star and we appreciate you! Here's 500 coins."});
            popUp.show();
            if (screen)
                screen->keep(popUp);
        }});
}

}  // namespace

// The base is built before `options_`, so its close handler takes a copy of `onClose` while
// `options` is still whole. Closing the page this way reports that no order was added.
overlay_adResults::overlay_adResults(Options options)
    : CampaignPage("overlay_adResults", {.onClose = [onClose = options.onClose] { call(onClose, false); }},
                   {.width = options.width, .height = options.height}, Swipe::Ignored),
      options_(std::move(options)) {
    backAction().block_back_button(false);
    // Refers to the member, since `options` has been moved from by now.
    const CampaignRecord& campaign = options_.post;
    const bool isFirstLook = campaign.noteFinalResultsSeen();
    addBarTitle("AD RESULTS");
    CardStack& list = addList(kBlockGap);
    list.push<CampaignPreview>(campaign, bodyBox().width());

    campaign.deriveStatus();
    const OrderStatus status = orderStatus(campaign);
    // Kept so that the fireworks can be laid over this block, at its size and position, without
    // taking a row of their own.
    const Node& statusBlock = list.push<OrderStatusBlock>(status, bodyBox().width());
    if (hasFigures(campaign)) {
        addTiles(list, isFirstLook);
        if (campaign.results() == CampaignRecord::Results::Final)
            list.add<Fireworks>(statusBlock.size()).at(statusBlock.position());
    }
    // Lets the last row scroll clear of the fixed button.
    list.pushSpacer(kButtonHeight + kCardMargin);
    addRepeatButton();
    if (status.isDeliveredInFull)
        rewardDelivery();
}

void overlay_adResults::addTiles(CardStack& list, bool popIn) {
    const auto figures = figuresOf(options_.post);
    const int columns = std::min(int(figures.size()), 2);
    // A cell is a tile plus one margin. With a body of 610 and a margin of 10, a cell is 310 wide
    // and a tile 300, so two tiles and the margin between them fill the body exactly.
    const QSizeF cell((bodyBox().width() + kCardMargin) / 2, kTileHeight + kCardMargin);
    const int rows = int(figures.size()) / columns;
    // A clear rectangle reserves the space in the list, and the tiles are then placed over it.
    // Four figures make two rows of two, and a single one makes a room just one tile wide.
    const QRectF room =
        list.push<Rect>(columns * cell.width() - kCardMargin, rows * cell.height() - kCardMargin, kClear)
            .bounds();

    for (int index = 0; const auto& [mode, number] : figures) {
        auto& tile = list.add<card_animateAdStats>(
            {.mode = mode,
             .number = number,
             .complete = options_.post.results() == CampaignRecord::Results::Final,
             .width = cell.width() - kCardMargin,
             .height = kTileHeight});
        // Tiles run left to right, then down: index 3 lands in the second column of the second
        // row. Half a tile is added because `at` takes the centre.
        tile.at(room.topLeft() + QPointF(index % columns * cell.width(), index / columns * cell.height()) +
                QPointF(tile.width(), tile.height()) / 2);
        // On a first look the four tiles start at 500, 1500, 2500 and 3500 ms.
        if (popIn)
            tile.after(kFirstTileMs + index * kNextTileMs, [&tile] { tile.animate(); });
        else
            tile.show();
        ++index;
    }
}

void overlay_adResults::addRepeatButton() {
    // What scrolls beneath the button fades into the page.
    const Color page = setup().COLOR_PRIMARY;
    // The fade ends at the middle of the resting button, where the solid strip below takes over.
    // The strip overlaps it by 1 so that no seam shows.
    auto& fade = add<Rect>(pageBox().width(), kButtonHeight, Gradient{page.withAlpha(0), page})
                     .bottomAt(bodyBox().bottom() - kButtonHeight / 2);
    add<Rect>(fade.width(), pageBox().bottom() - fade.bottom() + 1, page).below(fade, -1);

    // Starts just below the page and slides up after half a second, to rest with its lower edge on
    // the bottom of the body.
    auto& button = add<ActionButton>({.text = translate("place_another_order"),
                                      .size = {0.7 * pageBox().width(), kButtonHeight},
                                      .callBack = [this] { repeatOrder(); }})
                       .topAt(pageBox().bottom());
    animate(
        button,
        {.y = bodyBox().bottom() - kButtonHeight / 2, .time = 300, .delay = 500, .easing = Ease::OutQuad});
}

void overlay_adResults::rewardDelivery() {
    if (saveFile().freebie2_used())
        after(kRewardDelayMs, [] { QVG().review->prompt_review(); });
    else  // The gift is due even to a user who leaves at once.
        QVG().app.after(kRewardDelayMs, [screen = Weak<Node>(*this)] { claimFirstCampaignGift(screen); });
}

// The order page takes the lower 80% of the screen. The dark sheet behind it swallows touches, so
// the results page can't be used meanwhile.
void overlay_adResults::repeatOrder() {
    const QRectF screen = screenBox();
    const double pageHeight = kRepeatPageShare * screen.height();
    auto& window = add<Group>();
    window.add<Rect>(screen.size(), kBlack.withAlpha(0.96)).swallowTouches();
    // Centred in the strip above the order page. On a screen 1000 high with a safe top of 40, the
    // strip runs from 40 to 200 and the text sits at 120.
    window.add<QV_Text>("ADD ANOTHER CAMPAIGN", titleFont(36).in(kWhite), oneLine(bodyBox().width()))
        .atY((safeBox().top() + screen.bottom() - pageHeight) / 2);
    present<overlay_adConfigure>(window, {.thispost = options_.post.video(),
                                          .profile = options_.post.profile(),
                                          .height = pageHeight,
                                          .onClose = [this, &window](bool added) {
                                              window.clean();
                                              if (!added)
                                                  return;
                                              // Called before clean(), because the callback lives
                                              // in this page's own options.
                                              call(options_.onClose, true);
                                              clean();
                                          }});
}

}  // namespace vl
