/*
 * Draws a header with an add button and, below it, a row for each current campaign. The card's
 * height follows from the number of campaigns, so that is worked out before anything is placed.
 * options_.fromLocal is the state that changes: while it is set the header has a spinner and the
 * sparkle is held back, and update_content clears it before it rebuilds.
 */
#include "screens/campaigns/card_adCampaign.h"

#include "core/globals.h"
#include "core/setup.h"
#include "engine/widgets/indicators.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/campaign_row.h"
#include "screens/common/glitter.h"

namespace vl {
namespace {

constexpr double kHeaderHeight = 60;
constexpr double kAddIconSide = 40;
constexpr double kSpinnerSide = 40;
/// With more coins than this, an empty card asks for attention.
constexpr double kSparkleCoins = 1000;

// The room below the rows is 10 for a single row and 25 otherwise, so an empty card is 60 + 25 =
// 85 high.
double cardHeight(size_t rows) {
    return kHeaderHeight + double(rows) * CampaignRow::kHeight + (rows == 1 ? 10 : 25);
}

}  // namespace

card_adCampaign::card_adCampaign(Options options) : Card("card_adCampaign"), options_(std::move(options)) {
    rebuild();
}

void card_adCampaign::update_content() {
    options_.fromLocal = false;
    rebuild();
}

void card_adCampaign::createContent() {
    const std::vector<CampaignRecord> campaigns = options_.campaigns.current();
    const QRectF box = addBackground({options_.width, cardHeight(campaigns.size())}).bounds();
    // Without rows the header is centred in the whole card; with rows it keeps to its own strip at
    // the top.
    addHeader(campaigns.empty() ? box : QRectF(box.left(), box.top() + 4, box.width(), kHeaderHeight));

    double top = box.top() + kHeaderHeight;
    for (const CampaignRecord& campaign : campaigns) {
        add<CampaignRow>({.width = box.width(),
                          .campaign = campaign,
                          .place = RowPlace::AccountCard,
                          .callBack = options_.addCustomAlert})
            .topAt(top);
        top += CampaignRow::kHeight;
    }
    // An empty list means little until the backend's record is in, hence the test of fromLocal.
    if (campaigns.empty() && !options_.fromLocal && saveFile().coins() > kSparkleCoins)
        addSparkle(box.size());
}

void card_adCampaign::addHeader(const QRectF& box) {
    const double width = box.width() - 2 * kCardPadding;
    // Room for the spinner is kept even when there is none, so the heading keeps its width when
    // the spinner goes.
    addChartHeading(*this, "AD GROWTH CAMPAIGN", width - kAddIconSide - kSpinnerSide - 2 * kCardPadding)
        .inside(box, anchor::left, kCardPadding);

    auto looks =
        QV_BackButton::iconOptions(appImage("add_icon.png"), setup().COLOR_GREEN, options_.addCustomAlert);
    looks.width = width;
    looks.iconSizeSquare = kAddIconSide;
    auto& button = add<QV_BackButton>(std::move(looks)).inside(box);
    if (options_.fromLocal)
        add<Spinner>(kSpinnerSide, setup().COLOR_SUBTEXT).leftOf(button.icon(), kCardPadding);
}

void card_adCampaign::addSparkle(QSizeF size) {
    add<LightSweep>({.size = size, .thickness = 30, .delay = 3500, .repeats = true});
    add<Twinkle>({.size = size});
}

}  // namespace vl
