#pragma once

#include "data/records/account_record.h"
#include "screens/main/tab_page.h"
#include "screens/main/wait.h"

namespace vl {

class overlay_tracking_mini;
class card_homeCompare;

/// The first page: the accounts viewed last, the tracked ones, campaigns, the featured pairing and the blog.
/// It also keeps the tracked list fresh.
class tab_home : public TabPage {
public:
    struct Options {
        QSizeF size;
        /// Opens the full list of tracked accounts.
        Callback openTracking;
        std::function<void(const QString& username)> openProfile;
    };

    explicit tab_home(Options options);

    /// Builds the page anew from the save record.
    void update();

    /// Fetches the tracked list, and then updates.
    void getPromotions(Wait wait = Wait::Quietly);
    void refresh(Wait wait = Wait::Quietly) { getPromotions(wait); }

private:
    double addStrip();
    void addIntroPanel();
    void addTrackedAccounts();
    void addAdPanel();
    void addCompareTeaser();
    void addBlog();

    /// Puts a block, whose origin is its centre, below the previous one.
    void stack(Node& block, double gapAfter = kCardMargin);
    void scrollBlocksFrom(double top);

    void showRefreshing();
    void showAdExplain();
    void showAdCampaigns();
    void showFight(const AccountRecord& first, const AccountRecord& second);
    void followBlog();

    Options options_;
    /// Everything that `update` replaces.
    Group& content_;
    std::vector<Node*> blocks_;
    Weak<overlay_tracking_mini> trackedBlock_;
    double nextTop_ = 0;
    Weak<card_homeCompare> teaser_;
    Weak<Node> fight_;
    bool isStripEmpty_ = true;
    /// The addresses of the blog's posts, if the page shows the blog.
    std::optional<QStringList> blogLinks_;
};

}  // namespace vl
