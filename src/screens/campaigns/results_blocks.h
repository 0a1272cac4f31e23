#pragma once

#include "kit/base/view.h"
#include "screens/campaigns/campaign_texts.h"

namespace vl {

/// The promoted video's picture, labelled with the figures of its order.
class CampaignPreview : public View {
public:
    CampaignPreview(const CampaignRecord& campaign, double width);

private:
    /// A text on a coloured backing, above the labels so far.
    Node& stackLabel(const QString& text, const TextStyle& style, const Fit& fit, Color backing);

    QPointF nextLabel_;
    double labelGap_ = 0;
};

/// Where an order stands, in two lines and an explanation.
class OrderStatusBlock : public View {
public:
    OrderStatusBlock(const OrderStatus& status, double width);

private:
    void addExplanation(const OrderStatus& status, double width, double top);
};

}  // namespace vl
