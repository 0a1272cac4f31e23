/*
 * Draws the two blocks at the top of a campaign's results. CampaignPreview builds its labels
 * upwards from the bottom left corner, with `nextLabel_` carrying the position from one to the
 * next, so the order of the calls is the order on screen from the bottom up. OrderStatusBlock goes
 * downwards: a heading, then an optional explanation whose panel is sized last, when its content
 * is known. The links in both go through openWebPage().
 */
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

constexpr double kLabelRadius = 8;
constexpr double kLabelSidePadding = 10;
constexpr double kVideoIconSide = 80;
constexpr Color kTitleBacking = kBlack.withAlpha(0.8);
constexpr Color kAmountBacking = Color::rgb(31, 122, 224);
constexpr Color kOfferBacking = Color::rgb(113, 97, 239);
constexpr Color kCoinsBacking = Color::rgb(196, 112, 0);
constexpr Color kDateBacking = Color::rgb(44, 62, 95);

constexpr double kCloseIconSide = 56;
constexpr double kExplanationPadding = 25;

/// The address comes from an answer that is not signed.
void openWebPage(const QString& address) {
    // Anything else is ignored, and the tap then has no effect.
    if (isWebAddress(address))
        device().shell().openUrl(address);
}

}  // namespace

CampaignPreview::CampaignPreview(const CampaignRecord& campaign, double width) : View("CampaignPreview") {
    const bool hasPicture = campaign.image_url().has_value();
    const QRectF box = addPanel(*this, blockSize(width, hasPicture)).bounds();
    if (hasPicture)
        addThumbnail(campaign, box.size());
    onTap([] {});

    look_ = lookOf(hasPicture);
    // Must be set, like `look_`, before the first stackLabel(), which reads both.
    nextLabel_ = box.bottomLeft() + QPointF(look_.inset, -look_.inset);
    // What a text may take once the insets and the side padding of its backing are off. A block
    // 600 wide with a picture leaves 600 - 24 - 20 = 556.
    const double room = box.width() - 2 * look_.inset - 2 * kLabelSidePadding;
    const QString link = campaign.promotion_url().value_or(QString());
    // Without a title the link stands in for it, and without a link a fixed text, so the label is
    // not left blank.
    const QString title = campaign.title().value_or(campaign.promotion_url().value_or("~no data~"));
    // Rounded up so that a text isn't squeezed by a fraction: 200.3 becomes 201. One measuring 700
    // is held to the room of 556 and has to fit the height instead.
    const double titleWidth = std::min(std::ceil(measureText(title, look_.title).width()), room);
    stackLabel(title, look_.title, fitted(titleWidth, look_.titleShare * box.height()), kTitleBacking)
        .onTap([link] { openWebPage(link); });

    const Fit figureFit = oneLine(room);
    // A campaign without a timestamp gets a fixed date, which keeps the stack at five labels.
    const QString date = campaign.hasTimestamp() ? getSimpleDate(campaign.promotion_end()) : "12.31.1999";
    // These go above the title, so the date ends up on top.
    stackLabel(pretty_number(campaign.amount()) + " Views", look_.figure, figureFit, kAmountBacking);
    stackLabel(offerLabel(campaign.mode()), look_.figure, figureFit, kOfferBacking);
    stackLabel(pretty_comma(campaign.coins()) + " Coins", look_.figure, figureFit, kCoinsBacking);
    stackLabel(date, look_.figure, figureFit, kDateBacking);
}

QSizeF CampaignPreview::blockSize(double width, bool hasPicture) {
    // A width of 600 gives a height of 400 with a picture and 200 without.
    return {width, width * (hasPicture ? 2.0 / 3 : 1.0 / 3)};
}

CampaignPreview::Look CampaignPreview::lookOf(bool hasPicture) {
    // The block without a picture is half as high, and must still hold the title at its tallest and all
    // four figures.
    if (hasPicture)
        return {.title = bold(28).in(kWhite).aligned(Align::Left),
                .figure = bold(21).in(kWhite),
                .titleShare = 0.18,
                .gap = 6,
                .inset = 12};
    // The larger share makes up for the lower block: at a width of 600 the title may be 0.35 * 200
    // = 70 high, against 0.18 * 400 = 72 with a picture.
    return {.title = bold(24).in(kWhite).aligned(Align::Left),
            .figure = bold(17).in(kWhite),
            .titleShare = 0.35,
            .gap = 3,
            .inset = 6};
}

void CampaignPreview::addThumbnail(const CampaignRecord& campaign, QSizeF size) {
    // Shows what the picture stands for until it is there, and if it never comes.
    add<Image>(iconImage("Videos.png"), kVideoIconSide).tinted(setup().COLOR_SUBTEXT);
    loadThumbnail(add<RoundedRect>(size, kCardRadius), campaign.image_url(), campaign.thumbnailName());
}

Node& CampaignPreview::stackLabel(const QString& text, const TextStyle& style, const Fit& fit,
                                  Color backing) {
    auto& label = add<Group>();
    const QSizeF textSize = label.add<QV_Text>(text, style, fit).size();
    // The backing takes its size from the finished text, so it is added second and then sent
    // behind it.
    label.add<RoundedRect>(textSize + 2 * QSizeF(kLabelSidePadding, look_.gap), kLabelRadius, backing)
        .toBack();
    align(label, anchor::bottomLeft, nextLabel_);
    // With a gap of 6, a text 28 high gets a label 40 high. If its bottom is at 188, its top is at
    // 148 and the next label's bottom at 142.
    nextLabel_.setY(label.top() - look_.gap);
    return label;
}

OrderStatusBlock::OrderStatusBlock(const OrderStatus& status, double width) : View("OrderStatusBlock") {
    // Kept free beside the headline, so that the line and the icon together still fit the width.
    const double iconRoom = status.policyAddress ? kCloseIconSide + kCardMargin : 0;
    add<Rect>(width, 1, kClear);  // Keeps the block centred, however its lines fall.
    auto& heading = add<Group>();
    auto& lines = heading.add<Group>();
    auto& headline = lines.add<QV_Text>(status.headline, titleFont(46).in(setup().COLOR_ACCENT),
                                        oneLine(width - iconRoom));
    // Wraps at the headline's width, but no narrower than 60% of the block. At a width of 600, a
    // headline of 250 gives the subline 360.
    lines.add<QV_Text>(status.subline, bold(26), fitted(std::max(headline.width(), 0.6 * width), 70))
        .below(headline, 8);
    if (status.policyAddress) {
        heading.add<Image>(appImage("round_close_button.png"), kCloseIconSide)
            .tinted(setup().COLOR_RED)
            .leftOf(lines, kCardMargin);
    }
    // The empty rectangle is a point at the origin, so the heading, icon included, is centred
    // there with its top at 10.
    heading.inside(QRectF(), anchor::top).shifted(0, 10);
    // A subline that ends in a line break already leaves space below it, so no padding is added
    // then.
    if (!status.explanation.isEmpty())
        addExplanation(status, width,
                       heading.bottom() + (status.subline.endsWith('\n') ? 0 : kExplanationPadding));
    setAnchorsChildren(true);
}

// `top` is the panel's upper edge. With a top of 100, a text 60 high and no policy, the text runs
// from 125 to 185 and the panel is 185 + 25 - 100 = 110 high.
void OrderStatusBlock::addExplanation(const OrderStatus& status, double width, double top) {
    auto& text = addText(status.explanation, light(23), wrapped(width - 2 * kExplanationPadding))
                     .topAt(top + kExplanationPadding);
    double bottom = text.bottom();
    // A copy, which the link's handler keeps, as `status` need not outlive the constructor.
    if (const auto address = status.policyAddress) {
        auto& link = add<Group>();
        auto& caption = link.add<QV_Text>("Read Policy", bold(23).in(setup().COLOR_ACCENT));
        link.add<Rect>(caption.width(), 2, setup().COLOR_ACCENT).below(caption, 2);
        onPress(
            link.below(text, kCardMargin).rightAt(text.right()), [address] { openWebPage(*address); },
            Feedback::Dim);
        // Moves the panel's lower edge down to take in the link.
        bottom = link.bottom();
    }
    // Added last because its height depends on the content, then sent behind it.
    addPanel(*this, {width, bottom + kExplanationPadding - top}).topAt(top).toBack();
}

}  // namespace vl
