#pragma once

#include "data/records/account_record.h"
#include "screens/campaigns/campaign_page.h"

namespace vl {

/// The campaign terms, which the user accepts once before choosing a video.
class overlay_adInfo : public OrderStep {
public:
    struct Options {
        AccountRecord profile;
        /// The page's size; handed on to the steps it opens.
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        /// Opened from the Profile tab, below the main scene's header.
        bool fromTab = false;
        OnClose onClose;
    };

    explicit overlay_adInfo(Options options);

private:
    Placed<Group>& addTerms();
    void accept();

    AccountRecord profile_;
};

}  // namespace vl
