#pragma once

#include "data/records/campaign_record.h"
#include "screens/campaigns/campaign_page.h"

namespace vl {

/// A channel's recent videos, of which the user chooses the one to promote.
class overlay_adChoose : public OrderStep {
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

    explicit overlay_adChoose(Options options);

private:
    void fillRow(Group& row, const PromotedVideo& video);
    void choose(const PromotedVideo& video);

    AccountRecord profile_;
};

}  // namespace vl
