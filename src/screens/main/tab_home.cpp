/*
 * Builds the home page as a strip of accounts with a column of blocks beneath it. `update` throws
 * the whole page away and adds the blocks from top to bottom, while `stack` places each one and
 * records it; a column too tall for the page then moves into a scrolling list. Fetching the
 * tracked list ends in that same `update`, as do trending accounts that arrive late and blog links
 * that have changed.
 */
#include "screens/main/tab_home.h"

#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/records/head2head_record.h"
#include "data/records/history_entry.h"
#include "data/records/tracked_list.h"
#include "engine/base/loop.h"
#include "kit/base/card_stack.h"
#include "platform/device.h"
#include "screens/campaigns/overlay_adCampaigns.h"
#include "screens/campaigns/overlay_adExplain.h"
#include "screens/compare/card_homeCompare.h"
#include "screens/compare/overlay_compare.h"
#include "screens/main/account_strips.h"
#include "screens/main/card_footer.h"
#include "screens/main/home_panels.h"
#include "screens/tracking/overlay_tracking_mini.h"

namespace vl {
namespace {

constexpr double kStripHeight = 220;
constexpr double kSeparatorHeight = 2;
constexpr double kIntroHeight = 240;
constexpr double kAdPanelHeight = 200;
constexpr double kFillerHeight = 40;
constexpr size_t kHistoryLength = 10;
// Measured against the saved close time on a resume: after 299 seconds the tracked list is left
// alone, after 301 it is fetched.
constexpr double kTrackedListFreshSeconds = 300;

std::optional<QStringList> storedBlogLinks() {
    // No value means another network or no stored blog, whereas an empty list means a stored blog
    // without posts. `followBlog` depends on that difference.
    const auto posts = setup().isYoutube() ? storedBlog() : std::nullopt;
    if (!posts)
        return std::nullopt;
    QStringList links;
    for (const BlogPost& post : *posts)
        links += post.URL();
    return links;
}

}  // namespace

tab_home::tab_home(Options options)
    : TabPage("tab_home", options.size, setup().COLOR_PRIMARY),
      options_(std::move(options)),
      content_(add<Group>()) {
    // The page is first built from saved data, so that it has content, and a tracked block to
    // carry the activity indicator, before `getPromotions` asks for a newer list.
    update();
    listen(device().system, [this](SystemEvent event) {
        if (event == SystemEvent::applicationResume &&
            now() - saveFile().lastCloseTime() > kTrackedListFreshSeconds)
            getPromotions();
    });
    listen(QVG().QV_Event_settings, [this] { followBlog(); });
    // At the first start the trending accounts may arrive after everything else that rebuilds the page.
    QVG().updateTrending = guarded([this] {
        if (isStripEmpty_)
            update();
    });
    getPromotions();
}

void tab_home::update() {
    content_.clear();
    // These are plain pointers to nodes inside `content_`, so they must be dropped together with
    // them.
    blocks_.clear();
    // `top` keeps the line beneath the strip while `nextTop_` moves down with every block. A
    // scrolling list starts there, which leaves the strip fixed above it.
    const double top = nextTop_ = addStrip();
    if (trackedList().all().empty())
        addIntroPanel();
    else
        addTrackedAccounts();
    if (setup().isYoutube())
        addAdPanel();
    addCompareTeaser();
    addBlog();
    // Whether the column fits is known only once everything is stacked. With the page's bottom at
    // 500, a last block ending at 480 stays where it is, and one ending at 520 makes the column
    // scroll.
    if (!blocks_.empty() && blocks_.back()->bottom() > box().bottom())
        scrollBlocksFrom(top);
}

/// Gives the bottom of the line beneath the strip.
double tab_home::addStrip() {
    AccountStrip::Options strip{.width = box().width(), .height = kStripHeight};
    for (const HistoryEntry& entry : trimHistory(kHistoryLength))
        strip.history.push_back(entry.account());
    // Trending accounts stand in only for an empty history. If both are empty the strip has
    // nothing to show, and `isStripEmpty_` lets `updateTrending` rebuild the page later.
    if (strip.history.empty() && saveFile().trending().size() > 0) {
        strip.title = translate("home_trending_title");
        strip.history = AccountRecord::listFrom(saveFile().trending());
    }
    isStripEmpty_ = strip.history.empty();
    strip.callBack = [this](const QString& username, const QString&) {
        logEvent("selectRecentItem");
        call(options_.openProfile, username);
    };
    content_.add<overlay_history>(std::move(strip)).at(metrics().leftInset, box().top() + kStripHeight / 2);
    return content_.add<Rect>(box().width(), kSeparatorHeight, hairlineColor())
        .topAt(box().top() + kStripHeight)
        .bottom();
}

void tab_home::addIntroPanel() {
    stack(content_.add<TitledPanel>(
        {.width = box().width(),
         .height = kIntroHeight,
         .title = "Tracking",
         .body =
             "Search and explore any " + setup().social_network +
             " channel - popular, your own, or brand new - to discover interesting insights and get notified "
             "when they share content…all without logging in!",
         .button = "Popular Channels",
         .action = [] { requestPage(page::kPopular); }}));
}

void tab_home::addTrackedAccounts() {
    trackedBlock_ = content_.add<overlay_tracking_mini>({.width = box().width(),
                                                         .promotions = trackedList().all(),
                                                         .openTracking = options_.openTracking,
                                                         .openProfile = options_.openProfile});
    stack(*trackedBlock_, 0);
}

void tab_home::showRefreshing() {
    // The block is there only while accounts are tracked. Its indicator isn't switched off
    // anywhere here, since the `update` that follows a reply replaces the block.
    if (trackedBlock_)
        trackedBlock_->titleLabel().activityIndicator(true);
}

void tab_home::addAdPanel() {
    TitledPanel::Options panel{.width = box().width(),
                               .height = kAdPanelHeight,
                               .title = "Your Ad Campaigns",
                               .body = "Active and past campaigns",
                               .button = "View",
                               .action = [this] { showAdCampaigns(); }};
    // Only a stored answer without campaigns brings up the expert advice. While no answer is
    // stored, the panel keeps offering the campaigns, and `showAdCampaigns` then opens with empty
    // lists.
    if (const auto campaigns = storedCampaigns(); campaigns && !campaigns->hasCampaigns()) {
        panel.title = "Growing your channel";
        panel.body = "What the experts say about " + setup().social_network +
                     " strategies. Tips, tricks, and advice for your channel";
        panel.button = "See Expert Advice";
        panel.action = [this] { showAdExplain(); };
    }
    stack(content_.add<TitledPanel>(std::move(panel)));
}

void tab_home::showAdExplain() {
    logEvent("tab_home:showAdExplain");
    present<overlay_adExplain>(*this, {});
}

void tab_home::showAdCampaigns() {
    logEvent("tab_home:showAdCampaigns");
    present<overlay_adCampaigns>(*this, {.campaigns = storedCampaigns().value_or(CampaignLists())});
}

void tab_home::addCompareTeaser() {
    const auto onTap = [this](const AccountRecord& first, const AccountRecord& second) {
        showFight(first, second);
    };
    teaser_ = content_.add<card_homeCompare>({.width = box().width() - 2 * kCardMargin, .callBack = onTap});
    stack(*teaser_);
}

void tab_home::showFight(const AccountRecord& first, const AccountRecord& second) {
    logEvent("compareAccounts");
    // The accounts are captured by value because the overlay closes long after this method has
    // returned. `teaser_` is looked up at that moment, as an `update` in between may have replaced
    // the card.
    const auto onClose = [this, first, second](std::optional<int> winner) {
        if (storeFightWinner(first, second, winner) && teaser_)
            teaser_->update();
    };
    fight_.clean();
    fight_ = present<overlay_compare>(*this, {.profile1 = first, .profile2 = second, .onClose = onClose});
}

void tab_home::addBlog() {
    blogLinks_ = storedBlogLinks();
    if (blogLinks_)
        stack(content_.add<BlogSection>(box().width(), *storedBlog()));
}

void tab_home::followBlog() {
    // Rebuilds only if the stored links differ from those on the page, so a settings event that
    // brings the same posts costs nothing. If no blog is stored any more, the page keeps what it
    // shows.
    if (const auto links = storedBlogLinks(); links && links != blogLinks_)
        update();
}

void tab_home::stack(Node& block, double gapAfter) {
    // Positions are centres, so half the height is added: with `nextTop_` at 100, a block 200 high
    // is placed at 200, and with a gap of 20 the next one starts at 320.
    block.setPosition({0, nextTop_ + block.height() / 2});
    nextTop_ += block.height() + gapAfter;
    blocks_.push_back(&block);
}

void tab_home::scrollBlocksFrom(double top) {
    auto& list = content_.add<CardStack>({.size = {box().width(), box().bottom() - top}}).topAt(top);
    for (Node* block : blocks_)
        list.customInsert(*block);
    list.pushSpacer(kFillerHeight);
}

void tab_home::getPromotions(Wait wait) {
    const auto onFinish = [this](const ApiReply& reply) {
        // Storing comes first, because `update` reads the tracked list to choose between the intro
        // panel and the accounts.
        trackedList().store(reply);
        call(QVG().updateTrackingCount);
        update();
    };
    showRefreshing();
    // Stamped when the request leaves, not when it is answered, so a resume shortly afterwards
    // doesn't send another one.
    saveFile().setLastCloseTime(double(now()));
    QVG().API->get_promotions(*this, {.activity_indicator = wait == Wait::Blocking, .onFinish = onFinish});
}

}  // namespace vl
