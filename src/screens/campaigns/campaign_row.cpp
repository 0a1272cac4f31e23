/*
 * Builds one row for a campaign: a thumbnail on the left, and beside it the title, a status line
 * and a delivery bar with the ordered amount. The constructor settles the ad views, derives the
 * status and then lays the parts out from the thumbnail outwards, each placed by the edges of
 * those before it. The row keeps no campaign data, so a changed campaign needs a new row.
 */
#include "screens/campaigns/campaign_row.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/texts.h"
#include "engine/base/loop.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/common/account_names.h"

namespace vl {
namespace {

constexpr double kThumbnailSide = 86;
constexpr double kThumbnailRadius = 10;
constexpr int kLongestTitle = 99;
constexpr int kCutTitleLength = 97;
constexpr double kTitleHeight = 40;
constexpr double kBarHeight = 10;
constexpr double kShortestFill = 0.1;
constexpr double kAmountWidth = 76;
constexpr double kIconSide = 28;

QString shownTitle(const CampaignRecord& campaign) {
    return cutName(campaign.title().value_or(QString()), kLongestTitle, kCutTitleLength);
}

// An unknown or empty mode falls through to the views icon.
QString metricIcon(const QString& mode) {
    if (mode == "followers")
        return "Channel.png";
    return mode == "likes" ? "Like.png" : mode == "plays" ? "Play.png" : "Views.png";
}

/// Drawn anew for every row, which downloads its picture into it afresh.
QString freshThumbnailName() {
    QString digits;
    // Each draw gives a single digit, so the name has six. Names can repeat, which does no harm
    // because a fresh thumbnail removes the old file first.
    for (int place = 0; place < 6; ++place)
        digits += QString::number(rng().between(1, 9));
    return digits + "_campaign.png";
}

}  // namespace

CampaignRow::CampaignRow(const Options& options) : View("CampaignRow") {
    const CampaignRecord& campaign = options.campaign;
    // Comes before rowStatus(), so that the status is worked out from the settled campaign.
    campaign.settleAdViews();
    const RowStatus status = rowStatus(campaign, options.place);

    const QSizeF size(options.width, kHeight);
    // An account card gets a clear area of the same size instead of a panel, so the layout below
    // is the same in both places. The cast gives the two branches a common type.
    Node& area = options.place == RowPlace::AccountCard ? static_cast<Node&>(add<Rect>(size, kClear))
                                                        : addPanel(*this, size);
    const Node& thumbnail = addThumbnail(area, campaign);
    const QRectF box(QPointF(thumbnail.right() + kCardPadding, thumbnail.top()),
                     QPointF(area.right() - kCardPadding, thumbnail.bottom()));
    addText(shownTitle(campaign), bold(22).aligned(Align::Left), fitted(box.width(), kTitleHeight))
        .at(box.center().x(), box.top() + kTitleHeight / 2 - 2);
    // The bar comes before the status line, which takes its width and height on the row from it.
    const Node& bar = addBar(box, campaign, status.share);
    addText(status.line, bold(17).in(setup().COLOR_SUBTEXT), oneLine(bar.width()))
        .above(bar, 8)
        .leftAt(box.left());
    onPress(*this, options.callBack, Feedback::Dim);
}

Node& CampaignRow::addThumbnail(const Node& area, const CampaignRecord& campaign) {
    auto& blank = add<RoundedRect>(kThumbnailSide, kThumbnailSide, kThumbnailRadius, hairlineColor())
                      .inside(area, anchor::left, kCardPadding);
    loadThumbnail(add<RoundedRect>(blank.size(), kThumbnailRadius).inside(blank), campaign.image_url(),
                  freshThumbnailName(), ThumbnailCopy::Fresh);
    // The blank shape is returned, not the picture over it: it has its full size at once and stays
    // visible until the picture loads.
    return blank;
}

Node& CampaignRow::addBar(const QRectF& box, const CampaignRecord& campaign, double share) {
    const double y = box.bottom() - kBarHeight;
    auto& icon = add<Image>(iconImage(metricIcon(campaign.mode())), kIconSide)
                     .tinted(setup().COLOR_SUBTEXT)
                     .atY(y)
                     .rightAt(box.right());
    addText(pretty_number(round_decimal(campaign.amount(), 1)), bold(22), oneLine(kAmountWidth))
        .leftOf(icon, 8);

    // The amount's room is fixed, so a longer number does not shorten the bar.
    const double width = icon.left() - kAmountWidth - kCardPadding - box.left();
    auto& bar = add<RoundedRect>(width, kBarHeight, kBarHeight, setup().COLOR_RED).atY(y).leftAt(box.left());
    // Even an undelivered campaign shows some green. On a bar of 400, shares of 0, 0.5 and 1 give
    // 40, 220 and 400; a share above 1 would run past the end.
    add<RoundedRect>(width * lerp(kShortestFill, 1, share), kBarHeight, kBarHeight, setup().COLOR_GREEN)
        .inside(bar, anchor::left);
    return bar;
}

}  // namespace vl
