// The account screen's stack: which cards an account gets, and how each follows a later answer.

#include "core/analytics.h"
#include "core/setup.h"
#include "kit/base/card_stack.h"
#include "screens/campaigns/card_adCampaign.h"
#include "screens/graphs/card_calender_view.h"
#include "screens/posts/card_hashtags.h"
#include "screens/posts/card_post_schedule.h"
#include "screens/posts/card_recent_top_posts.h"
#include "screens/profile/action_rows.h"
#include "screens/profile/card_analysis.h"
#include "screens/profile/card_dashboard.h"
#include "screens/profile/card_monetization.h"
#include "screens/profile/card_prediction.h"
#include "screens/profile/card_profile.h"
#include "screens/profile/card_social_strength.h"
#include "screens/profile/edition_wording.h"
#include "screens/profile/profile.h"
#include "screens/tracking/card_deleted_posts.h"
#include "screens/tracking/event_cards.h"
#include "screens/tracking/event_editor.h"

namespace vl {
namespace {

constexpr double kStrengthHeight = 210;
// Upper limit for the posts handed to the posts chart; a shorter list goes in as it is.
constexpr size_t kChartedPosts = 20;

}  // namespace

// The order of these calls is the order of the cards from the top, and also the order in which
// their refreshes run, because each method registers its own refresh as it stacks. The conditions
// are read once, here: a refresh renews a card that is already stacked, and none of those
// registered below stacks one that was left out.
void profile::stackCards() {
    stackActionBar();
    stackHeader();
    if (!options_.isTab)
        stackTrackingRow();
    // This card registers no refresh. openLiveGraph reads the record when it is called, so the
    // page still starts from the latest count.
    if (wording().hasLiveCount)
        stack_->push<card_view_live>({.width = stackedWidth(), .callBack = [this] { openLiveGraph(); }});
    if (setup().isYoutube())
        stackCampaigns();

    // stackDashboard and stackAnalysis dereference promotion_, so they must stay behind this
    // check. The cards further down take it as an optional and are stacked for untracked accounts
    // too.
    if (promotion_) {
        stackEvents<card_goal, overlay_goal>("openGoal", rebuildGoals_);
        stackEvents<card_custom_alert, overlay_custom_alert>("openCustomAlert", rebuildAlerts_);
        stackDashboard();
        stackAnalysis();
    }
    stackMonthlyChange();
    stackDeletedPosts();
    stackPrediction();

    if (statistics_) {
        stackPostValue();
        stackSocialStrength();
    }

    // stackHashtags dereferences the tags when it builds its card.
    if (record().tags())
        stackHashtags();
    stackPostSchedule();
    stackPostsChart();
}

// Calls `make` at once, so whatever `make` reads must be in place before this is called. The
// returned callback holds `this` and must not run after the screen has gone.
Callback profile::stackRebuilt(std::function<Card&()> make) {
    // The handle is shared because the rebuild callback is copied: one copy goes into updates_,
    // another to the caller. Whichever runs, the other then finds the current card through the
    // same handle. With a handle for each copy, one of them would go on holding a card that was
    // already replaced and leave the newer one in the stack.
    const auto card = std::make_shared<Weak<Card>>(make());
    const int slot = stack_->customInsert(**card);
    const Callback rebuild = [this, make = std::move(make), card, slot] {
        // The old card is cleaned before `make` adds its successor, and the handle then moves to
        // the new card, which is the one that the next rebuild has to clean.
        card->clean();
        *card = make();
        // The slot from the first insertion is used again, so the new card takes the old one's
        // position instead of going to the end.
        stack_->customInsert(**card, slot);
        stack_->customResize(slot, 0);
    };
    onUpdate(rebuild);
    return rebuild;
}

void profile::stackActionBar() {
    auto& bar = stack_->push<ActionBar>({.width = stackedWidth(),
                                         .profile = record(),
                                         .trackAccount = [this] { trackAccountPopup(); },
                                         .compare = [this] { openCompare(); }});
    // An open comparison page follows the account through this refresh, which runs before the
    // bar's own.
    onUpdate([this] { updateCompare(); });
    // Capturing `bar` by reference binds to the card itself, not to the local name, so it remains
    // valid after this method returns, for as long as the card exists. The refreshes below rely on
    // the same rule.
    onUpdate([this, &bar] { bar.update(record()); });
}

void profile::stackHeader() {
    auto& card = stack_->push<card_profile>({.width = stackedWidth(), .profile = record()});
    onUpdate([this, &card] { card.update(record()); });
}

// One of five places that lead to trackAccountPopup, with the action bar and the monthly change,
// deleted posts and prediction cards.
void profile::stackTrackingRow() {
    auto& row = stack_->push<card_track>(
        {.width = stackedWidth(), .profile = record(), .trackAccount = [this] { trackAccountPopup(); }});
    onUpdate([this, &row] { row.update(record()); });
}

// The rebuild callback is kept in a member because the pages opened by openAdCampaign run it when
// they close. This method must therefore have run before such a page can close.
void profile::stackCampaigns() {
    rebuildCampaigns_ = stackRebuilt([this]() -> Card& {
        // The lists are made from the record on each run, so a rebuild shows what the last merge
        // brought.
        return stack_->add<card_adCampaign>({.width = stackedWidth(),
                                             .campaigns = CampaignLists(record().campaigns()),
                                             .fromLocal = options_.fromLocal,
                                             .addCustomAlert = [this] { openAdCampaign(); }});
    });
}

// Stacks one kind of event card and ties it to its editor; `openEvent` is the name logged when the
// editor opens. `rebuild` has to be a member of the screen, since the lambda keeps a reference to
// it long after this method has returned.
template <class EventsCard, class Editor>
void profile::stackEvents(const QString& openEvent, Callback& rebuild) {
    // `rebuild` is captured by reference because it is still empty at this point. It is read only
    // when an editor opens, and by then the assignment below has filled it; a copy taken here
    // would stay empty.
    const auto edit = [this, openEvent, &rebuild](const EventRecord& event) {
        logEvent(openEvent);
        open<Editor>({.profile = record(), .data = event, .onClose = rebuild});
    };
    // The first card is made inside this call, before `rebuild` is assigned.
    rebuild = stackRebuilt([this, edit]() -> Card& {
        return stack_->add<EventsCard>({.width = stackedWidth(),
                                        .events = EventLists(record().events()),
                                        .profile = record(),
                                        .fromLocal = options_.fromLocal,
                                        .addCustomAlert = edit});
    });
}

// Needs promotion_ to be set, as it is dereferenced for the new card. The refresh passes the
// optional itself.
void profile::stackDashboard() {
    auto& card = stack_->push<card_dashboard>({.width = stackedWidth(),
                                               .promotion = *promotion_,
                                               .fromLocal = options_.fromLocal,
                                               .callBack = std::bind_front(&profile::openGraph, this)});
    onUpdate([this, &card] { card.update(promotion_); });
}

// Has the same precondition as stackDashboard. The card supplies the pair and the promotion that
// openGraphAnalysis receives; only `this` is bound here.
void profile::stackAnalysis() {
    auto& card =
        stack_->push<card_analysis>({.width = stackedWidth(),
                                     .promotion = *promotion_,
                                     .fromLocal = options_.fromLocal,
                                     .callBack = std::bind_front(&profile::openGraphAnalysis, this)});
    onUpdate([this, &card] { card.update(promotion_); });
}

// Stacked whether or not the account is tracked, so the card receives the optional along with a
// way to start tracking.
void profile::stackMonthlyChange() {
    auto& card = stack_->push<card_calender_view>({.width = stackedWidth(),
                                                   .promotion = promotion_,
                                                   .profile = record(),
                                                   .fromLocal = options_.fromLocal,
                                                   .callBack = [this] { openCalendar(); },
                                                   .trackAccount = [this] { trackAccountPopup(); }});
    onUpdate([this, &card] { card.update(promotion_); });
}

void profile::stackDeletedPosts() {
    auto& card = stack_->push<card_deleted_posts>({.width = stackedWidth(),
                                                   .profile = record(),
                                                   .promotion = promotion_,
                                                   .fromLocal = options_.fromLocal,
                                                   .callBack = [this] { openDeletedPosts(); },
                                                   .trackAccount = [this] { trackAccountPopup(); }});
    onUpdate([this, &card] { card.update(promotion_); });
}

void profile::stackPrediction() {
    auto& card = stack_->push<card_prediction>({.width = stackedWidth(),
                                                .promotion = promotion_,
                                                .fromLocal = options_.fromLocal,
                                                .trackAccount = [this] { trackAccountPopup(); }});
    onUpdate([this, &card] { card.update(promotion_); });
}

void profile::stackPostValue() {
    auto& card = stack_->push<card_monetization>(
        {.width = stackedWidth(), .stats_and_sentiment = statistics_, .fromLocal = options_.fromLocal});
    onUpdate([this, &card] { card.update(statistics_); });
}

// The figures are a snapshot held by value, so they are gathered anew from the record and the
// statistics for every refresh.
void profile::stackSocialStrength() {
    auto& card = stack_->push<card_social_strength>({.width = stackedWidth(),
                                                     .height = kStrengthHeight,
                                                     .figures = StrengthFigures::of(record(), statistics_),
                                                     .fromLocal = options_.fromLocal});
    onUpdate([this, &card] { card.update(StrengthFigures::of(record(), statistics_)); });
}

// Call it only when the record has tags, because the new card takes the dereferenced list. The
// refresh passes the optional on.
void profile::stackHashtags() {
    auto& card = stack_->push<card_hashtags>(
        {.width = stackedWidth(), .fromLocal = options_.fromLocal, .tags = *record().tags()});
    onUpdate([this, &card] { card.update(record().tags()); });
}

void profile::stackPostSchedule() {
    auto& card = stack_->push<card_post_schedule>({.width = stackedWidth(),
                                                   .fromLocal = options_.fromLocal,
                                                   .schedule = record().schedule(),
                                                   .global_schedule = record().global_schedule()});
    onUpdate([this, &card] { card.update(record().schedule(), record().global_schedule()); });
}

// The rebuild callback is not kept, as only a merge needs to renew this card. It spans the full
// screen width, without the margins that stackedWidth takes off.
void profile::stackPostsChart() {
    stackRebuilt([this]() -> Card& {
        // Works on a copy, so that cutting it leaves the record's own list whole.
        std::vector<PostRecord> posts = record().posts();
        // The minimum keeps resize from growing the list: 35 posts are cut to 20 and 12 stay 12,
        // where a plain resize to 20 would add 8 default posts.
        posts.resize(std::min(posts.size(), kChartedPosts));
        auto& card = stack_->add<card_recent_top_posts>({.width = options_.width,
                                                         .profile = record(),
                                                         .fromLocal = options_.fromLocal,
                                                         .user_posts = std::move(posts),
                                                         .top_posts = record().top_posts(),
                                                         .username = record().username()});
        // Repeated on every run, since a rebuild brings a new card that has to be tied to the
        // stack again.
        card.fadePreviewWith(*stack_);
        return card;
    });
}

}  // namespace vl
