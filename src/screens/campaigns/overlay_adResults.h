#pragma once

#include "data/records/campaign_record.h"
#include "screens/campaigns/campaign_page.h"

namespace vl {

/// One campaign in full: its video, where the order stands, its figures, and a button to order again. It
/// keeps showing the record that it was opened with.
class overlay_adResults : public CampaignPage {
public:
    struct Options {
        /// With the list's `completed` mark.
        CampaignRecord post;
        /// The page's size.
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;

        /// Hears whether another order was placed.
        OrderStep::OnClose onClose;
    };

    explicit overlay_adResults(Options options);

    /// The page is there as soon as it is made.
    void show() override {}

private:
    void addTiles(CardStack& list, bool popIn);
    void addRepeatButton();
    void rewardDelivery();
    void repeatOrder();

    Options options_;
};

}  // namespace vl
