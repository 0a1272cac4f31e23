/*
 * Shows the user's ad campaigns as a list that a button switches between the active and the past
 * ones. The lists handed in are drawn at once, then a fetch replaces them and the page is drawn
 * anew. Both the fetch and the switch go through drawPage(), which rebuilds the whole list from
 * campaigns_ and showsPast_. A row opens its results, and these start another fetch if they close
 * with something added.
 */
#include "screens/campaigns/overlay_adCampaigns.h"

#include "core/globals.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "kit/base/card_stack.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/campaign_row.h"
#include "screens/campaigns/overlay_adResults.h"

namespace vl {

overlay_adCampaigns::overlay_adCampaigns(Options options)
    : CampaignPage("overlay_adCampaigns", {.onClose = std::move(options.onClose)},
                   {.width = options.width, .height = options.height}, Swipe::Ignored),
      campaigns_(options.campaigns) {
    // drawPage() writes into title_, so the title has to exist first.
    title_ = &addBarTitle({});
    drawPage();
    updatecampaigns();
}

void overlay_adCampaigns::updatecampaigns() {
    QVG().API->get_campaigns(*this, {.activity_indicator = false, .onFinish = [this](const ApiReply& reply) {
                                         // Without data, the lists shown so far stay and nothing
                                         // is stored.
                                         if (!reply.hasData())
                                             return;
                                         storeFetchedCampaigns(reply.data());
                                         campaigns_ = CampaignLists(reply.data());
                                         drawPage();
                                     }});
}

void overlay_adCampaigns::drawPage() {
    title_->setText(showsPast_ ? "Past Ad Campaigns" : "Active Ad Campaigns");
    list_.clean();
    list_ = addList(kCardMargin);

    const std::vector<CampaignRecord> campaigns = showsPast_ ? campaigns_.history() : campaigns_.current();
    for (const CampaignRecord& campaign : campaigns) {
        campaign.setCompleted(showsPast_);
        // The callback holds its own copy of the record, as the vector it comes from is gone once
        // drawPage() returns.
        list_->push<CampaignRow>({.width = bodyBox().width(),
                                  .campaign = campaign,
                                  .place = showsPast_ ? RowPlace::PastList : RowPlace::ActiveList,
                                  .callBack = [this, campaign] { openResults(campaign); }});
    }
    // An empty past page gets no such line, only its Back button.
    if (campaigns.empty() && !showsPast_) {
        list_->pushSpacer(kCardMargin);
        list_->push<QV_Text>("-- none --", regular(26).in(setup().COLOR_SUBTEXT));
    }
    list_->pushSpacer(kCardPadding);
    list_->push<ActionButton>({.text = showsPast_ ? "Back" : "View Past Campaigns",
                               .size = {0.6 * pageBox().width(), 60},
                               .callBack = [this] {
                                   showsPast_ = !showsPast_;
                                   drawPage();
                               }});
}

void overlay_adCampaigns::openResults(const CampaignRecord& campaign) {
    present<overlay_adResults>(*this, {.post = campaign, .onClose = [this](bool added) {
                                           if (added)
                                               updatecampaigns();
                                       }});
}

}  // namespace vl
