#pragma once

#include "data/records/campaign_record.h"
#include "screens/campaigns/campaign_page.h"

namespace vl {

/// The user's campaigns on two pages, the active and the past ones. A row opens its results.
class overlay_adCampaigns : public CampaignPage {
public:
    struct Options {
        /// What shows until the backend has answered.
        CampaignLists campaigns;
        /// The page's size.
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        Callback onClose;
    };

    explicit overlay_adCampaigns(Options options);

    /// Fetches the lists, stores them and shows them.
    void updatecampaigns();

private:
    void drawPage();
    void openResults(const CampaignRecord& campaign);

    CampaignLists campaigns_;
    bool showsPast_ = false;
    Text* title_ = nullptr;
    Weak<CardStack> list_;
};

}  // namespace vl
