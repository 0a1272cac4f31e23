#pragma once

#include "kit/base/view.h"
#include "screens/campaigns/campaign_texts.h"

namespace vl {

/// The promoted video's picture, with the figures of its order stacked over its bottom left corner.
class CampaignPreview : public View {
public:
    CampaignPreview(const CampaignRecord& campaign, double width);

private:
    struct Look {
        TextStyle title;
        TextStyle figure;
        /// The title shrinks to fit this share of the block's height.
        double titleShare = 0;
        /// Between the labels, and above and below the text on each backing.
        double gap = 0;
        /// From the block's corner to the stack.
        double inset = 0;
    };

    /// Two thirds as high as wide with a picture, a third without.
    static QSizeF blockSize(double width, bool hasPicture);
    static Look lookOf(bool hasPicture);
    void addThumbnail(const CampaignRecord& campaign, QSizeF size);
    /// A text on a coloured backing, above the labels so far.
    Node& stackLabel(const QString& text, const TextStyle& style, const Fit& fit, Color backing);

    Look look_;
    QPointF nextLabel_;
};

/// Where an order stands, in two lines and an explanation.
class OrderStatusBlock : public View {
public:
    OrderStatusBlock(const OrderStatus& status, double width);

private:
    void addExplanation(const OrderStatus& status, double width, double top);
};

}  // namespace vl
