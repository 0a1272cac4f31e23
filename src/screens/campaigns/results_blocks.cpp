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

constexpr double kLabelPadding = 10;
constexpr Color kTitleBacking = kBlack.withAlpha(0.8);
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

CampaignPreview::CampaignPreview(const CampaignRecord& campaign, double width) : View("CampaignPreview") {
    const bool hasPicture = campaign.image_url().has_value();
    const QSizeF size(width, width * (hasPicture ? 2 : 1) / 3);
    const QRectF box = addPanel(*this, size).bounds();
    loadThumbnail(add<RoundedRect>(size, kCardRadius), campaign.image_url(), campaign.thumbnailName());
    onTap([] {});

    labelGap_ = hasPicture ? 6 : 3;
    nextLabel_ = box.bottomLeft() + 2 * QPointF(labelGap_, -labelGap_);
    const double room = width - 4 * labelGap_ - 2 * kLabelPadding;
    const QString link = campaign.promotion_url().value_or(QString());
    const QString title = campaign.title().value_or(campaign.promotion_url().value_or("~no data~"));
    const TextStyle titleStyle = bold(hasPicture ? 28 : 24).in(kWhite).aligned(Align::Left);
    const double titleWidth = std::min(std::ceil(measureText(title, titleStyle).width()), room);
    stackLabel(title, titleStyle, fitted(titleWidth, (hasPicture ? 0.18 : 0.35) * size.height()),
               kTitleBacking)
        .onTap([link] { openWebPage(link); });

    const TextStyle style = bold(hasPicture ? 21 : 17).in(kWhite);
    const QString date = campaign.hasTimestamp() ? getSimpleDate(campaign.promotion_end()) : "12.31.1999";
    stackLabel(pretty_number(campaign.amount()) + " Views", style, oneLine(room), kAmountBacking);
    stackLabel(offerLabel(campaign.mode()), style, oneLine(room), kOfferBacking);
    stackLabel(pretty_comma(campaign.coins()) + " Coins", style, oneLine(room), kCoinsBacking);
    stackLabel(date, style, oneLine(room), kDateBacking);
}

Node& CampaignPreview::stackLabel(const QString& text, const TextStyle& style, const Fit& fit,
                                  Color backing) {
    auto& label = add<Group>();
    const QSizeF textSize = label.add<QV_Text>(text, style, fit).size();
    label.add<RoundedRect>(textSize + 2 * QSizeF(kLabelPadding, labelGap_), 8, backing).toBack();
    align(label, anchor::bottomLeft, nextLabel_);
    nextLabel_.setY(label.top() - labelGap_);
    return label;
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
