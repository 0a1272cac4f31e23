/*
 * Lets the user pick an offer, a region and a size for a video's campaign, shows the estimated
 * results, and places the order. offers_ holds the chosen tab and region, and the slider holds the
 * size. A change of any of them ends in slider_->setValue() or a move of the knob, and the
 * slider's onChange runs update(), which refreshes the figures, flag and price. The order button
 * starts tryOrder(), which checks the coins and the last rejection before sendOrder() calls the
 * backend. isOrdering_ keeps a second order from going out meanwhile.
 */
#include "screens/campaigns/overlay_adConfigure.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/rejections.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/pages/youtube_video.h"
#include "engine/base/log.h"
#include "engine/widgets/scroll_view.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/campaign_texts.h"
#include "screens/campaigns/card_geochooser.h"
#include "screens/campaigns/tier_slider.h"
#include "screens/common/chip.h"

namespace vl {
namespace {

constexpr double kBackRoom = 80;
constexpr double kHeadingHeight = 40;
constexpr double kVideoHeight = 90;
constexpr double kTabsHeight = 70;
constexpr double kCaptionsHeight = 54;
constexpr double kLowestEstimates = 170, kHighestEstimates = 380;
constexpr double kWidestGap = 56;
constexpr double kOrderButtonHeight = 70;
constexpr double kTileGap = 14;
constexpr double kChipGap = 15;
constexpr QSizeF kRegionButtonSize{84, 50};

constexpr char kEstimatesTitle[] = "Estimated Results";
constexpr double kDescriptionDelayMs = 100;
constexpr double kDescriptionFadeMs = 250;
constexpr double kDescriptionStaysMs = 3000;

constexpr double kMiddle = 0.5;
constexpr double kShakeMs = 1000;
/// The ad network counts the views of a video only from this length on.
constexpr double kShortestCountedSeconds = 11;

/// The later tabs hold the dearer offers, so their knob starts further left.
double knobPositionFor(int tab) {
    return tab == 0 ? kMiddle : tab == 1 ? 0.25 : 0.15;
}

/// Deals a box out from the top in bands.
class Bands {
public:
    Bands(const QRectF& box, double gap) : rest_(box), gap_(gap) {}

    // Returns the next band and moves the rest below it and the gap. From a box that starts at 0
    // with a gap of 10, take(40) gives 0 to 40, and the next band starts at 50. The height is not
    // checked against what is left, so the caller has to see that the bands fit.
    QRectF take(double height) {
        const QRectF band(rest_.topLeft(), QSizeF(rest_.width(), height));
        rest_.setTop(band.bottom() + gap_);
        return band;
    }

private:
    QRectF rest_;
    double gap_;
};

void warn(const QString& body, Callback onClose = {}) {
    showNotice("Attention", body + " Message us with any questions.", "OK", std::move(onClose));
}

/// Stores what answers an order and tells the user. False when it was not placed.
bool concludeOrder(const ApiReply& reply, const AccountRecord& profile) {
    if (const auto error = reply.error())
        logError("overlay_adConfigure:Create Event:\t" + error->message);
    if (!storePlacedOrder(reply, profile))
        return false;
    logEvent("campaignSubmitted");
    showNotice("Campaign Submitted!",
               "Reviewing your submission. The campaign will begin as soon as it is approved.");
    return true;
}

}  // namespace

// The bands are taken from top to bottom, so the order of the take() calls is the order on the
// page. The order button is placed from the bottom edge instead.
overlay_adConfigure::overlay_adConfigure(Options options)
    : OrderStep("overlay_adConfigure", std::move(options.onClose), kBackRoom,
                {.width = options.width, .height = options.height, .fromTab = options.fromTab}),
      video_(options.thispost),
      profile_(options.profile),
      offers_(priceList(), video_.mode()) {
    logEvent("openAdConfigure");
    const double pageWidth = pageBox().width();
    const QRectF body = bodyBox();

    // What the screen has to spare goes to the estimates and the gaps.
    const double spare = body.height() - kHeadingHeight - kVideoHeight - kTabsHeight - kCaptionsHeight -
                         kLowestEstimates - TierSlider::kHeight - kOrderButtonHeight;
    // A third of the spare height goes to the estimates, within 170 to 380, and the gaps share the
    // remainder. With 300 to spare, the estimates get 270 and each gap (300 + 170 - 270) / 7,
    // about 28.6. With 900, the estimates stop at 380 and the gap, which would be 98.6, stops at
    // 56.
    const double estimatesHeight =
        std::clamp(kLowestEstimates + spare / 3, kLowestEstimates, kHighestEstimates);
    const double gap = std::min((spare + kLowestEstimates - estimatesHeight) / 7, kWidestGap);
    Bands bands(body.adjusted(0, gap / 3, 0, 0), gap);

    addChartHeading(*this, translate("configure_campaign"), body.width())
        .inside(bands.take(kHeadingHeight), anchor::left);
    addVideo(bands.take(kVideoHeight));
    const QRectF offerBand = bands.take(kTabsHeight);
    addRegionButton(offerBand);
    // The tabs start 84 + 15 = 99 from the left, beside the region button. They run past the
    // body's right edge by kCardMargin, the same amount that addTabs() sets as padding.
    addTabs(offerBand.adjusted(kRegionButtonSize.width() + kChipGap, 0, kCardMargin, 0));
    // Moves the captions towards the estimates they belong to. With a gap of 56 they go down by
    // 21, which leaves 35 below them and 77 above.
    addCaptions(bands.take(kCaptionsHeight).translated(0, (gap - kTileGap) / 2));
    addEstimates(bands.take(estimatesHeight));
    slider_ = &add<TierSlider>({.width = pageWidth - 80, .onChange = [this] { update(); }})
                   .atY(bands.take(TierSlider::kHeight).center().y());
    orderButton_ = &add<ActionButton>({.text = translate("begin_campaign"),
                                       .size = {0.6 * pageWidth, kOrderButtonHeight},
                                       .callBack = [this] { tryOrder(); }})
                        .atY(body.bottom() - kOrderButtonHeight / 2 - gap / 3);
    // This runs the first update(), so it has to come after slider_ and all texts that update()
    // fills have been set.
    slider_->setValue(kMiddle);
    checkVideo();
}

void overlay_adConfigure::addVideo(const QRectF& box) {
    addPanel(*this, box.size()).inside(box);
    addVideoSummary(*this, box.adjusted(kCardPadding, 0, -kCardPadding, 0), video_, "Views");
}

void overlay_adConfigure::addRegionButton(const QRectF& box) {
    auto& button = add<Group>();
    auto& pill = button.add<RoundedRect>(kRegionButtonSize, kRegionButtonSize.height() / 2, hairlineColor());
    // Stands in until update() sets the flag of the offer's country.
    flag_ = &button.add<Image>(flagImage({}, FlagShape::Square), 32).inside(pill, anchor::left, 14);
    flag_->setCornerRadius(6);
    button.add<Image>(kitImage("button_greater.png"), 20)
        .tinted(setup().COLOR_TEXT)
        .rotated(90)
        .rightOf(*flag_, 6);
    button.inside(box, anchor::left).onTap([this] { openRegions(); });
    regionButton_ = &button;
}

void overlay_adConfigure::addTabs(const QRectF& box) {
    auto& strip =
        add<ScrollView>({.size = box.size(), .axis = Axis::Horizontal, .padding = {0, 0, kCardMargin, 0}})
            .inside(box);
    double left = 0;
    for (const PriceListEntry& offer : offers_.tabs()) {
        // The number of chips so far is the index of this one. So tabs_ and the tabs of offers_
        // share their indices, which selectTab() relies on.
        const int tab = int(tabs_.size());
        auto& chip = strip
                         .add<card_collectionItem>({.title = offer.title(),
                                                    .isSelected = tab == offers_.selectedTab(),
                                                    .callBack = [this, tab] { selectTab(tab); }})
                         .atY(box.height() / 2)
                         .leftAt(left);
        left = chip.right() + kChipGap;
        tabs_.push_back(&chip);
    }
    // Brings the selected chip into view. Without any tabs there is no chip to look up.
    if (!tabs_.empty())
        strip.scrollTo({tabs_[offers_.selectedTab()]->left(), 0});
}

void overlay_adConfigure::addCaptions(const QRectF& box) {
    headline_ = &addText(kEstimatesTitle, titleFont(26), oneLine(box.width())).inside(box, anchor::top);
    subline_ = &addText("The campaign ends when the views count is achieved",
                        regular(19).in(setup().COLOR_SUBTEXT), oneLine(box.width()))
                    .inside(box, anchor::bottom);
}

void overlay_adConfigure::addEstimates(const QRectF& box) {
    // Four equal tiles with 14 between them. A box of 414 by 214 gives tiles of 200 by 100, with
    // the second column 214 to the right and the second row 114 down.
    const QRectF first(box.topLeft(), (box.size() - QSizeF(kTileGap, kTileGap)) / 2);
    const double across = first.width() + kTileGap;
    const double down = first.height() + kTileGap;
    views_ = &addEstimate(first, "Views.png", "views");
    impressions_ = &addEstimate(first.translated(across, 0), "Fingerprint.png", "impressions");
    likes_ = &addEstimate(first.translated(0, down), "Like.png", "likes");
    speed_ = &addEstimate(first.translated(across, down), "Timetable.png", "speed");
}

Text& overlay_adConfigure::addEstimate(const QRectF& box, const QString& icon, const QString& titleKey) {
    const double width = box.width() - 2 * kCardPadding;
    // Title and value stand this far above and below the tile's centre. A tile 78 high would give
    // 12.5 and gets 17, one of 130 gets 20.8, and one of 183 would give 29.3 and gets 26.
    const double lineOffset = std::clamp(0.16 * box.height(), 17.0, 26.0);
    addPanel(*this, box.size()).inside(box);
    auto& title = add<Group>();
    auto& picture = title.add<Image>(iconImage(icon), 28).tinted(setup().COLOR_SUBTEXT);
    // The 38 are the picture's width of 28 and the distance of 10 beside it.
    title.add<QV_Text>(translate(titleKey), regular(22), oneLine(width - 38)).rightOf(picture, 10);
    title.inside(box).shifted(0, -lineOffset);
    return addText({}, bold(30).in(setup().COLOR_GREEN), oneLine(width))
        .at(box.center() + QPointF(0, lineOffset));
}

// The old chip is unselected first, while offers_ still knows which one it is. The knob moves
// after offers_ has changed, so that update() reads the new offer. A tap on the selected chip
// unselects and reselects it.
void overlay_adConfigure::selectTab(int tab) {
    tabs_[offers_.selectedTab()]->unSelect();
    tabs_[tab]->select();
    offers_.selectTab(tab);
    slider_->setValue(knobPositionFor(tab));
    describeOffer(*offers_.current());
}

void overlay_adConfigure::describeOffer(const PriceListEntry& offer) {
    // Drops the fade and the timer of the description before. Otherwise, with taps at 0 and 2
    // seconds, the first timer would bring back the usual captions at 3 seconds, when the second
    // description had stood for only one.
    subline_->cancelWork();
    headline_->setText(offer.title());
    subline_->setText(offer.description());
    subline_->setAlpha(0);
    subline_->animate(*subline_, {.alpha = 1, .time = kDescriptionFadeMs, .delay = kDescriptionDelayMs});
    subline_->after(kDescriptionStaysMs, [this] {
        headline_->setText(kEstimatesTitle);
        subline_->setText("The campaign ends when the view count is achieved");
    });
}

void overlay_adConfigure::openRegions() {
    if (!offers_.current())
        return;
    // The chooser is added to the stage and not to the page. update() closes it through
    // regionChooser_ as soon as a region is picked or the knob moves.
    regionChooser_ =
        stage().add<card_geochooser>({.items = offers_.regions(),
                                      .target = regionButton_->contentBounds().center(),
                                      .width = 0.85 * pageBox().width(),
                                      .height = 200,
                                      .callBack = [this](const QString& code) { pickRegion(code); }});
    keep(*regionChooser_);
    pulse(*regionButton_);
}

void overlay_adConfigure::pickRegion(const QString& country) {
    // A picked region sends the knob to the middle, otherwise it keeps its place. The value is set
    // in both cases, as the page has no other way to update() from here.
    slider_->setValue(offers_.pickRegion(country) ? kMiddle : slider_->value());
}

void overlay_adConfigure::update() {
    regionChooser_.clean();
    const auto offer = offers_.current();
    if (!offer)
        return;
    // The knob's position selects the tier, and the tier's amount of views is what the estimates
    // are worked out from. tryOrder() reads the tier in the same way, so the price shown is the
    // price charged.
    const PriceTier tier = *offer->tierAt(slider_->value());
    const auto estimate = CampaignEstimate::forViews(tier.amount);
    views_->setText(rangeText(estimate.views));
    impressions_->setText(rangeText(estimate.impressions));
    likes_->setText(rangeText(estimate.likes));
    speed_->setText(offer->speed());
    flag_->setPicture(flagImage(offer->country(), FlagShape::Square));
    slider_->setTierCount(int(offer->items().size()));
    slider_->setPrice(pretty_comma(tier.coins) + ' ' + translate("coins"));
}

// Runs beside the page's use, and without an answer nothing happens. A restricted video closes the
// page once its notice is closed, and guarded() covers the case that the page has gone by then. A
// short one only brings a warning and can still be ordered: 10 seconds warn, 11 do not, and an
// unknown length passes.
void overlay_adConfigure::checkVideo() {
    yt::video(*this, video_.watchLink(), [this](const VideoAnswer& answer) {
        if (!answer.video)
            return;
        if (answer.video->restricted())
            warn("This video is age restricted so it can't be promoted.", guarded([this] { hide(); }));
        else if (const auto seconds = answer.video->duration(); seconds && *seconds < kShortestCountedSeconds)
            warn(
                "This video is less than 10 seconds so Google Ads will not increment the public view count.");
    });
}

void overlay_adConfigure::tryOrder() {
    const auto offer = offers_.current();
    if (!offer || isOrdering_)
        return;
    const PriceTier tier = *offer->tierAt(slider_->value());
    // Coins that match the price exactly are enough.
    if (tier.coins > saveFile().coins()) {
        logEvent("campaignNotEnoughCoins");
        // A tap during a shake stops it and puts the button back before the next one starts. The
        // animation leads from 0 to 0, so all movement comes from the easing.
        orderButton_->cancelWork();
        orderButton_->setX(0);
        orderButton_->animate(*orderButton_, {.x = 0, .time = kShakeMs, .easing = shakeEasing()});
        return;
    }

    const CampaignOrder order{
        .mode = offer->mode(),
        .amount = tier.amount,
        .coins = tier.coins,
        .username = profile_.username().isEmpty() ? video_.scrape_id() : profile_.username(),
        .promotion_url = video_.watchLink()};
    const auto rejected = lastRejectedCampaign();
    if (!rejected)
        return sendOrder(order);
    alert({.title = "Ad Policy Agreement",
           .body =
               "Your last video was rejected due to " + getGoogleRejection(rejected->statusText()).reason +
               ", please double check that this video doesn't violate Google's Ad Policy (radio/broadcast TV "
               "friendly)",
           .buttons = {{.title = translate("confirm"), .isDefault = true}, {.title = translate("cancel")}},
           .callBack = guarded([this, order](int button) {
               if (button == 1)
                   sendOrder(order);
           })});
}

void overlay_adConfigure::sendOrder(const CampaignOrder& order) {
    // Tests and sets the flag in one step. tryOrder() only reads it, so two confirmed alerts could
    // both get here, and the second stops at this line.
    if (std::exchange(isOrdering_, true))
        return;
    const std::function<void(bool)> onAnswer = guarded([this](bool isPlaced) {
        // After a placed order the flag stays set, so this page cannot order again. After a
        // failure it is cleared and the button works once more.
        isOrdering_ = isPlaced;
        if (isPlaced && isShowing())
            finish();
    });
    // The coins are spent whatever becomes of this page, so the answer belongs to the application.
    QVG().API->edit_campaign(QVG().app, order,
                             {.onFinish = [onAnswer, profile = profile_](const ApiReply& reply) {
                                 // concludeOrder() runs first and without the page, so the order
                                 // is stored and the user told even if the page has gone. Only
                                 // onAnswer() is guarded and then does nothing.
                                 onAnswer(concludeOrder(reply, profile));
                             }});
}

}  // namespace vl
