// The pages that the account screen opens above itself.

#include "core/globals.h"
#include "screens/campaigns/overlay_adChoose.h"
#include "screens/campaigns/overlay_adInfo.h"
#include "screens/compare/overlay_compare.h"
#include "screens/graphs/overlay_calender_view.h"
#include "screens/graphs/overlay_graph.h"
#include "screens/graphs/overlay_graphAnalysis.h"
#include "screens/graphs/overlay_liveGraph.h"
#include "screens/posts/overlay_deletedPosts.h"
#include "screens/profile/overlay_share.h"
#include "screens/profile/profile.h"

namespace vl {

// The saved agreement to the terms decides which of two pages opens; both get the same closing
// callback.
void profile::openAdCampaign() {
    logEvent("openAdCampaign");
    logEvent(record().tracking() ? "openAdCampaign:wastracking" : "openAdCampaign:nottracking");
    // The flag that the page reports is ignored: the campaign card is rebuilt however the page
    // ends. The member is looked up at closing time and must have been set by stackCampaigns.
    const auto onClose = [this](bool) { rebuildCampaigns_(); };
    if (saveFile().agreetoterms())
        open<overlay_adChoose>({.profile = record(), .onClose = onClose});
    else
        open<overlay_adInfo>({.profile = record(), .onClose = onClose});
}

// Draws the promotion passed in by the card, not the screen's own promotion_.
void profile::openGraph(const QString& statKey, const PromotionRecord& promotion) {
    logEvent("openGraph");
    logEvent("openGraph:" + statKey);
    open<overlay_graph>({.username = record().username(),
                         .nice_name = record().displayName(),
                         .graphname = statKey,
                         .graph = GraphRanges::of(promotion)});
}

void profile::openGraphAnalysis(const AnalysisPair& pair, const PromotionRecord& promotion) {
    logEvent("openGraphAnalysis");
    // Names "a" and "b" are logged as "openGraphAnalysis:a:b".
    logEvent("openGraphAnalysis:" + pair.name + ':' + pair.name2);
    open<overlay_graphAnalysis>({.username = record().username(),
                                 .nice_name = record().displayName(),
                                 .meta = pair,
                                 .graph = GraphRanges::of(promotion)});
}

void profile::openLiveGraph() {
    logEvent("openLiveGraph");
    // The count is read at the moment of opening, so it includes every merge up to then.
    open<overlay_liveGraph>({.username = record().username(),
                             .nice_name = record().displayName(),
                             .data = record().metrics().count(metric::kFollowers)});
}

void profile::openCalendar() {
    logEvent("openCalendarView");
    // promotion_ is tested first, so an untracked account never reaches the dereference. Both
    // ranges are required: with three months but no year, the request is logged and no page opens.
    if (promotion_ && promotion_->hasStats(StatRange::ThreeMonths) && promotion_->hasStats(StatRange::Year))
        open<overlay_calender_view>({.promotion = *promotion_});
}

void profile::openDeletedPosts() {
    logEvent("openDeletePosts");
    // A record without a list of deleted posts still opens the page, with an empty list.
    open<overlay_deletedPosts>(
        {.deleted_posts = record().deleted_posts().value_or(std::vector<PostRecord>())});
}

// Opening it again replaces the earlier comparison, as `open` keeps one page of each kind.
void profile::openCompare() {
    logEvent("compareAccounts");
    open<overlay_compare>({.profile1 = record()});
}

// Does nothing once the page has gone, because `opened` then gives null.
void profile::updateCompare() {
    if (auto* overlay = opened<overlay_compare>())
        overlay->update(record());
}

void profile::share() {
    logEvent("profileShare");
    open<overlay_share>({.profile = record(), .width = options_.width});
}

// There is no flag to keep in step: sharing lasts exactly as long as the share page exists.
bool profile::isSharing() const {
    return opened<overlay_share>() != nullptr;
}

}  // namespace vl
