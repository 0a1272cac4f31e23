#include "screens/campaigns/results_blocks.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "data/simple_date.h"
#include "platform/address.h"
#include "platform/device.h"
#include "platform/shell.h"
#include "screens/campaigns/campaign_parts.h"

namespace vl {
namespace {

constexpr QSizeF kLabelPadding{10, 5};
constexpr double kLabelRadius = 8;
constexpr double kLabelGap = 8;
constexpr double kTitleMaxHeight = 100;
constexpr double kVideoIconSide = 80;
constexpr Color kAmountBacking = Color::rgb(31, 122, 224);
constexpr Color kOfferBacking = Color::rgb(113, 97, 239);
constexpr Color kCoinsBacking = Color::rgb(196, 112, 0);
constexpr Color kDateBacking = Color::rgb(44, 62, 95);

constexpr double kCloseIconSide = 56;
constexpr double kExplanationPadding = 25;

/// The address comes from an answer that is not signed.
void openWebPage(const QString& address) {
    if (isWebAddress(address))
        device().shell().openUrl(address);
}

}  // namespace

// The thumbnail keeps its own shape above the texts, rather than a crop under them, so that nothing hides
// the video's own title; without one the figures follow the title in a row instead of a column.
CampaignPreview::CampaignPreview(const CampaignRecord& campaign, double width) : View("CampaignPreview") {
    const double room = width - 2 * kCardPadding;
    Node* thumbnail = campaign.image_url() ? &addThumbnail(campaign, room) : nullptr;

    const QString link = campaign.promotion_url().value_or(QString());
    const QString titleText = campaign.title().value_or(campaign.promotion_url().value_or("~no data~"));
    auto& title = addText(titleText, bold(26).aligned(Align::Left), fitted(room, kTitleMaxHeight));
    title.onTap([link] { openWebPage(link); });

    const QString date = campaign.hasTimestamp() ? getSimpleDate(campaign.promotion_end()) : "12.31.1999";
    const std::vector<Node*> labels{
        &addLabel(pretty_number(campaign.amount()) + " Views", kAmountBacking, room),
        &addLabel(offerLabel(campaign.mode()), kOfferBacking, room),
        &addLabel(pretty_comma(campaign.coins()) + " Coins", kCoinsBacking, room),
        &addLabel(date, kDateBacking, room)};

    const double labelsHeight = flow(labels, {}, room);
    const double height = 2 * kCardPadding + (thumbnail ? thumbnail->height() + kCardPadding : 0) +
                          title.height() + kCardPadding + labelsHeight;
    auto& panel = addPanel(*this, {width, height});
    panel.toBack();
    const QRectF box = panel.bounds();
    double top = box.top() + kCardPadding;
    if (thumbnail) {
        thumbnail->setPosition({box.center().x(), top + thumbnail->height() / 2});
        top = thumbnail->bottom() + kCardPadding;
    }
    title.leftAt(box.left() + kCardPadding).topAt(top);
    flow(labels, {box.left() + kCardPadding, title.bottom() + kCardPadding}, room);
    onTap([] {});
}

Node& CampaignPreview::addThumbnail(const CampaignRecord& campaign, double width) {
    auto& frame = add<Group>();
    auto& picture = frame.add<RoundedRect>(width, width * kThumbnailShape, kCardRadius, hairlineColor());
    // Shows what the picture stands for until it is there, and if it never comes.
    frame.add<Image>(iconImage("Videos.png"), kVideoIconSide).tinted(setup().COLOR_SUBTEXT);
    auto& thumbnail = frame.add<RoundedRect>(picture.size(), kCardRadius);
    loadThumbnail(thumbnail, campaign.image_url(), campaign.thumbnailName());
    return frame;
}

Node& CampaignPreview::addLabel(const QString& text, Color backing, double room) {
    auto& label = add<Group>();
    const QSizeF textSize =
        label.add<QV_Text>(text, bold(19).in(kWhite), oneLine(room - 2 * kLabelPadding.width())).size();
    label.add<RoundedRect>(textSize + 2 * kLabelPadding, kLabelRadius, backing).toBack();
    return label;
}

double CampaignPreview::flow(const std::vector<Node*>& labels, QPointF topLeft, double room) {
    QPointF next = topLeft;
    double rowHeight = 0;
    for (Node* label : labels) {
        if (next.x() > topLeft.x() && next.x() + label->width() > topLeft.x() + room) {
            next = {topLeft.x(), next.y() + rowHeight + kLabelGap};
            rowHeight = 0;
        }
        align(*label, anchor::topLeft, next);
        next.rx() += label->width() + kLabelGap;
        rowHeight = std::max(rowHeight, label->height());
    }
    return next.y() + rowHeight - topLeft.y();
}

OrderStatusBlock::OrderStatusBlock(const OrderStatus& status, double width) : View("OrderStatusBlock") {
    const double iconRoom = status.policyAddress ? kCloseIconSide + kCardMargin : 0;
    add<Rect>(width, 1, kClear);  // Keeps the block centred, however its lines fall.
    auto& heading = add<Group>();
    auto& lines = heading.add<Group>();
    auto& headline = lines.add<QV_Text>(status.headline, titleFont(46).in(setup().COLOR_ACCENT),
                                        oneLine(width - iconRoom));
    lines.add<QV_Text>(status.subline, bold(26), fitted(std::max(headline.width(), 0.6 * width), 70))
        .below(headline, 8);
    if (status.policyAddress) {
        heading.add<Image>(appImage("round_close_button.png"), kCloseIconSide)
            .tinted(setup().COLOR_RED)
            .leftOf(lines, kCardMargin);
    }
    heading.inside(QRectF(), anchor::top).shifted(0, 10);
    if (!status.explanation.isEmpty())
        addExplanation(status, width,
                       heading.bottom() + (status.subline.endsWith('\n') ? 0 : kExplanationPadding));
    setAnchorsChildren(true);
}

void OrderStatusBlock::addExplanation(const OrderStatus& status, double width, double top) {
    auto& text = addText(status.explanation, light(23), wrapped(width - 2 * kExplanationPadding))
                     .topAt(top + kExplanationPadding);
    double bottom = text.bottom();
    if (const auto address = status.policyAddress) {
        auto& link = add<Group>();
        auto& caption = link.add<QV_Text>("Read Policy", bold(23).in(setup().COLOR_ACCENT));
        link.add<Rect>(caption.width(), 2, setup().COLOR_ACCENT).below(caption, 2);
        onPress(
            link.below(text, kCardMargin).rightAt(text.right()), [address] { openWebPage(*address); },
            Feedback::Dim);
        bottom = link.bottom();
    }
    addPanel(*this, {width, bottom + kExplanationPadding - top}).topAt(top).toBack();
}

}  // namespace vl
