#pragma once

#include "screens/campaigns/campaign_page.h"

namespace vl {

/// Why it pays to grow a channel with ads, for a user who has never had a campaign. It only scrolls and
/// closes.
class overlay_adExplain : public CampaignPage {
public:
    struct Options {
        /// The page's size.
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        Callback onClose;
    };

    explicit overlay_adExplain(Options options);

private:
    void addHeading(const QString& text);
    void addParagraph(const QString& text, TextStyle style = light(24));

    /// Puts a group into the list by the middle of what it holds.
    void addFigure(const std::function<void(Group&)>& draw);

    void addAudience();
    void addPayouts();
    void addCompetition();
    void addTrend();
    void addSolutions();

    CardStack* list_ = nullptr;
};

}  // namespace vl
