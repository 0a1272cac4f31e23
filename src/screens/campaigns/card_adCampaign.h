#pragma once

#include "data/records/campaign_record.h"
#include "kit/base/card.h"

namespace vl {

/// The account's running campaigns, under a header that starts a new one.
class card_adCampaign : public Card {
public:
    struct Options {
        double width = cardWidth();
        CampaignLists campaigns;
        /// The backend's record is still due.
        bool fromLocal = false;
        /// The add button or a row was tapped.
        Callback addCustomAlert;
    };

    explicit card_adCampaign(Options options);

    /// Draws the card again, as one that waits no more.
    void update_content();

private:
    void createContent() override;
    void addHeader(const QRectF& box);
    void addSparkle(QSizeF size);

    Options options_;
};

}  // namespace vl
