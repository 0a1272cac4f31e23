#pragma once

#include "data/backend/call_options.h"
#include "data/price_list.h"
#include "data/records/campaign_record.h"
#include "screens/campaigns/campaign_page.h"

namespace vl {

class card_collectionItem;
class TierSlider;

/// The last step to an order: the offer, its region and its size, what it may bring, and the button that
/// pays.
class overlay_adConfigure : public OrderStep {
public:
    struct Options {
        PromotedVideo thispost;
        /// Its campaigns are replaced by those that answer the order.
        AccountRecord profile;
        /// The page's size.
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        /// Opened from the Profile tab, below the main scene's header.
        bool fromTab = false;
        OnClose onClose;
    };

    explicit overlay_adConfigure(Options options);

private:
    void addVideo(const QRectF& box);
    void addRegionButton(const QRectF& box);
    void addTabs(const QRectF& box);
    void addCaptions(const QRectF& box);
    void addEstimates(const QRectF& box);
    Text& addEstimate(const QRectF& box, const QString& icon, const QString& titleKey);

    void selectTab(int tab);
    void describeOffer(const PriceListEntry& offer);
    void openRegions();
    void pickRegion(const QString& country);
    void update();

    void checkVideo();
    void tryOrder();
    void sendOrder(const CampaignOrder& order);

    PromotedVideo video_;
    AccountRecord profile_;
    OfferChoice offers_;
    bool isOrdering_ = false;

    Node* regionButton_ = nullptr;
    Image* flag_ = nullptr;
    std::vector<card_collectionItem*> tabs_;
    Text *headline_ = nullptr, *subline_ = nullptr;
    Text *views_ = nullptr, *impressions_ = nullptr, *likes_ = nullptr, *speed_ = nullptr;
    TierSlider* slider_ = nullptr;
    Node* orderButton_ = nullptr;
    Weak<Node> regionChooser_;
};

}  // namespace vl
