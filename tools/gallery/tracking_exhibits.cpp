/*
 * Shows the tracking screens: the list of tracked accounts, the cards for goals, alerts and
 * deleted posts, and the editors and popups around them. The data is set up first, through the
 * sandbox, the save file or hand-made records, and the page is built after it. Most single pages
 * go through showPage, and steps within a page through tapAndSnap; both wait 700 ms so that the
 * movement is over before the picture is taken.
 */
#include "core/globals.h"
#include "data/records/shown_profile.h"
#include "data/records/tracked_list.h"
#include "drive/sample_accounts.h"
#include "engine/base/loop.h"
#include "gallery/gallery.h"
#include "kit/base/card_stack.h"
#include "screens/tracking/achievements.h"
#include "screens/tracking/card_customalert_popup.h"
#include "screens/tracking/card_deleted_posts.h"
#include "screens/tracking/card_mychannels.h"
#include "screens/tracking/card_tracking.h"
#include "screens/tracking/event_cards.h"
#include "screens/tracking/event_editor.h"
#include "screens/tracking/overlay_alertHistory.h"
#include "screens/tracking/overlay_help_cards.h"
#include "screens/tracking/overlay_privateAccount.h"
#include "screens/tracking/overlay_tracking_configure.h"

namespace vl {
namespace {

// In seconds, like the times that goal works out from now().
constexpr double kDay = 86400;

// The days triple before each use, so the five accounts get 6, 18, 54, 162 and 486 days, from a
// short history to a long one.
void trackSeveral(Sandbox& sandbox) {
    double days = 2;
    for (const char* name : {"circuitsage", "djkoralis", "slowsundays", "nekonote", "quietkoala"})
        sandbox.track(name, days *= 3);
}

void tapAndSnap(Gallery& gallery, const QString& name, const QString& view) {
    gallery.tap(name);
    gallery.wait(700);
    gallery.snap(view);
}

// Page can't be deduced from its nested Options, so callers name it, and can then write the
// options as a plain braced list.
template <class Page>
void showPage(Gallery& gallery, typename Page::Options options, const QString& view = {}) {
    present<Page>(stage().top(), std::move(options));
    gallery.wait(700);
    gallery.snap(view);
}

CardStack& addStack() {
    return stage().add<CardStack>({.size = metrics().screenSize()}).at(metrics().centre());
}

// Makes the record of a four-week goal from 800 towards 1000. With 130 gained and 14 days left, it
// stands at 930, began 14 days ago and ends in 14. With -3 days left, it began 31 days ago, ended
// 3 days ago and is no longer enabled. The fields in more are merged in last.
Json goal(const QString& description, double gained, double daysLeft, const Json& more = {}) {
    const Json record = Json::object({{"style", 3},
                                      {"description", description},
                                      {"enabled", daysLeft > 0},
                                      {"threshold", 1000},
                                      {"initial_val", 800},
                                      {"last_val", 800 + gained},
                                      {"time_span", 28 * kDay},
                                      {"start_time", now() + (daysLeft - 28) * kDay},
                                      {"deadline", now() + daysLeft * kDay}});
    record.merge(more);
    return record;
}

void showList(Gallery& gallery) {
    gallery.wait(1000);
    gallery.snap("home");
    // Holds back the next answer by a second, once. It has to be set before the app resumes and
    // asks for the list; the picture 400 ms later then catches the refresh, and the further second
    // lets it end.
    gallery.sandbox().inject("get_promotions", Fault::delay(1000).once());
    gallery.resume(600);
    gallery.wait(400);
    gallery.snap("refreshing");
    gallery.wait(1000);
    // The label counts the five accounts that trackSeveral has set up.
    tapAndSnap(gallery, "5/5", "list");
    tapAndSnap(gallery, "POST VALUE", "metrics");
    gallery.tap("Followers");
    tapAndSnap(gallery, "Circuit Sage", "profile");
    gallery.wait(2500);
    gallery.snap("profile-milestone");
}

void showCards(Gallery& gallery) {
    const AccountRecord account = startTrackingSample(gallery, "crumbsbyjuno");
    // One goal on its way at 930, one that has slipped to 788 a day after its start, and one that
    // passed 1000, at 1040, and is over.
    const EventLists goals(Json::object(
        {{"current",
          Json::array(
              {goal("Reach 1,000 subscribers in 4 weeks", 130, 14, Json::object({{"monetizable", true}})),
               goal("Reach 1,000 views in 4 weeks", -12, 27, Json::object({{"this", "views"}})),
               goal("Reach 1,000 subscribers in 4 weeks", 240, -3)})}}));
    CardStack& stack = addStack();
    stack.push<card_goal>({.events = goals});
    // Each kind of card is also pushed with little or no data, to show what stands in its place.
    stack.push<card_goal>({});
    stack.push<card_custom_alert>({.events = EventLists(account.events()), .profile = account});
    stack.push<card_custom_alert>({.fromLocal = true});
    stack.push<card_deleted_posts>(
        {.width = cardWidth(), .profile = account, .promotion = trackSample(gallery, "retrorook", 9)});
    // A bare record with nothing but its tracking mark, for the card of an account that is tracked
    // but has no deleted posts to list.
    const AccountRecord tracked;
    tracked.setTracking(true);
    stack.push<card_deleted_posts>({.width = cardWidth(), .profile = tracked});
    stack.push<card_deleted_posts>({.width = cardWidth()});
    gallery.tap("toggle_on.png");
    gallery.wait(300);
    gallery.snapScrolled();
}

void showAlertEditor(Gallery& gallery) {
    const AccountRecord account = startTrackingSample(gallery, "crumbsbyjuno");
    showPage<overlay_custom_alert>(gallery, {.profile = account}, "new");
    tapAndSnap(gallery, "RAPID CLIMB", "percentage");
    tapAndSnap(gallery, "POPULAR POST ALERT", "activity");
    // The user has been asked about push messages and has declined. This has to be in the save
    // file before Save is tapped, as the notice depends on it.
    saveFile().setAskedPush(true);
    saveFile().setAcceptedPush(false);
    tapAndSnap(gallery, "Save", "notice");
}

void showChangedAlert(Gallery& gallery) {
    const AccountRecord account = startTrackingSample(gallery, "slowsundays");
    // Opens the editor on the last of the account's alerts, where showAlertEditor starts a new
    // one.
    showPage<overlay_custom_alert>(
        gallery, {.profile = account, .data = EventLists(account.events()).alerts().back()});
}

void showGoalEditor(Gallery& gallery) {
    showPage<overlay_goal>(gallery, {.profile = startTrackingSample(gallery, "crumbsbyjuno")}, "new");
    tapAndSnap(gallery, "MONETIZATION", "preset");
    tapAndSnap(gallery, "5months", "picker");
}

void showHistory(Gallery& gallery) {
    // The alerts are fired before the page opens, so that its history has them from the start.
    gallery.sandbox().fireAlert("circuitsage", "Circuit Sage reaches 4,100,000 subscribers");
    gallery.sandbox().fireAlert("nekonote", "Neko Note shares a new video");
    gallery.sandbox().fireAlert("crumbsbyjuno",
                                "Crumbs by Juno met a goal: Reach 850 subscribers in 4 weeks");
    showPage<overlay_alertHistory>(gallery, {});
}

void showMilestones(Gallery& gallery) {
    for (const QString key : {"FOLLOWERS_1000", "FOLLOWERS_10000", "VIEWS_1000"}) {
        auto& popUp = present<card_achievements>(stage().top(), reportAchievement("someone", key));
        gallery.wait(5500);
        gallery.snap(key.toLower());
        // Removed before the next milestone is reported, so that the popups do not pile up.
        popUp.clean();
    }
}

void showOlderRows(Gallery& gallery) {
    trackSeveral(gallery.sandbox());
    trackSample(gallery, "circuitsage", 6);
    // Taken after both tracking calls. The records share their data with the list, so the mark set
    // in the loop reaches the cards below.
    const std::vector<PromotionRecord> accounts = trackedList().all();
    for (const PromotionRecord& account : accounts)
        account.json().set("claimed", true);
    const AccountRecord shown;
    // The second tracked account becomes the last goal profile, saved before the cards are built.
    shown.setUsername(accounts[1].id());
    saveFile().setLastGoalProfile(ShownProfile(shown, false).json());

    CardStack& stack = addStack();
    stack.push<card_mychannels>({});
    stack.pushSpacer(240);
    // One graph for each of the first four accounts, so at least four have to be tracked.
    // Followers come twice, to show the same graph for two accounts.
    const QStringList keys{metric::kFollowers, metric::kFollowers, metric::kValueMax, metric::kChannelViews};
    for (int index = 0; index < keys.size(); ++index)
        stack.push<card_tracking>({.promotion = accounts[index]}).switchGraph(keys[index]);
    stack.push<card_customalert_popup>({}).show();
    tapAndSnap(gallery, "MY ACCOUNTS", {});
}

void showHelp(Gallery& gallery) {
    auto& deck = stage().add<overlay_help_cards>({}).at(metrics().centre());
    for (int page = 1; page <= card_help_card::kPageCount; ++page) {
        // Snapped before moving on, since the deck opens on its first page; the views are named
        // from 1.
        gallery.snap(QString::number(page));
        deck.gotoNextCard();
        gallery.wait(500);
    }
}

// The accounts are tracked while the sandbox is prepared, and no empty stage is asked for, because
// showList walks through the app from its home screen.
const Exhibit list("tracking", {.prepare = trackSeveral}, showList);
const Exhibit cards("tracking-cards", showCards);
const Exhibit confirmation("tracking-confirmation", [](Gallery& gallery) {
    showPage<overlay_tracking_configure>(gallery, {.profile = startTrackingSample(gallery, "circuitsage")});
});
const Exhibit alertEditor("tracking-alert", showAlertEditor);
const Exhibit changedAlert("tracking-alert-short-screen",
                           {.start = Driver::Start::EmptyStage,
                            .language = "de",
                            .screen = {.size = kContentSize}},
                           showChangedAlert);
const Exhibit goalEditor("tracking-goal", showGoalEditor);
const Exhibit history("tracking-history", showHistory, Exhibit::Schemes::DarkOnly);
const Exhibit milestones("tracking-milestone", showMilestones);
const Exhibit privateAccount("tracking-private",
                             [](Gallery& gallery) { showPage<overlay_privateAccount>(gallery, {}); });
const Exhibit olderRows("tracking-older-rows", showOlderRows);
const Exhibit help("tracking-help", showHelp);

}  // namespace
}  // namespace vl
