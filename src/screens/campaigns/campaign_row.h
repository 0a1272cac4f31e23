#pragma once

#include "kit/base/view.h"
#include "screens/campaigns/campaign_texts.h"

namespace vl {

/// One campaign at a glance: its video, where it stands, and a bar of how much has been delivered.
class CampaignRow : public View {
public:
    struct Options {
        double width = 0;
        CampaignRecord campaign;
        RowPlace place = RowPlace::ActiveList;
        Callback callBack;
    };

    static constexpr double kHeight = 110;

    explicit CampaignRow(const Options& options);

private:
    Node& addThumbnail(const Node& area, const CampaignRecord& campaign);
    Node& addBar(const QRectF& box, const CampaignRecord& campaign, double share);
};

}  // namespace vl
