#pragma once

#include "kit/base/view.h"
#include "screens/campaigns/campaign_texts.h"

namespace vl {

/// The promoted video's picture, labelled with the figures of its order.
class CampaignPreview : public View {
public:
    CampaignPreview(const CampaignRecord& campaign, double width);

private:
    /// The height of a thumbnail of a given width.
    static constexpr double kThumbnailShape = 9.0 / 16;

    Node& addThumbnail(const CampaignRecord& campaign, double width);
    /// A figure of the order on a coloured backing.
    Node& addLabel(const QString& text, Color backing, double room);
    /// Lays the labels out in rows from the top left, each row as wide as the room at most; gives their
    /// height.
    static double flow(const std::vector<Node*>& labels, QPointF topLeft, double room);
};

/// Where an order stands, in two lines and an explanation.
class OrderStatusBlock : public View {
public:
    OrderStatusBlock(const OrderStatus& status, double width);

private:
    void addExplanation(const OrderStatus& status, double width, double top);
};

}  // namespace vl
