/*
 * Follows account lookups through the whole app: from the search bar through the loading screen to
 * the account screen, and on to how that screen is rebuilt when the tracked list is refreshed or
 * the app resumes. Tests steer the sandbox backend by holding, dropping or editing answers, then
 * release them and look at which screens are visible. Order matters: a fault has to be in place
 * before the action whose request it should meet, and settling must follow before anything is
 * checked. A changed screen id is the sign of a rebuild, an unchanged one that the screen was
 * kept. The last tests try the search bar and the loading screen alone on an empty stage.
 */
#include "data/records/history_entry.h"
#include "data/records/tracked_list.h"
#include "engine/display/text.h"
#include "engine/widgets/indicators.h"
#include "fixture.h"
#include "kit/base/card_stack.h"
#include "platform/plugins/analytics_service.h"
#include "screens/graphs/overlay_liveGraph.h"
#include "screens/lookup/card_searchBar.h"
#include "screens/lookup/card_search_item.h"
#include "screens/lookup/overlay_custom_loading.h"
#include "screens/lookup/overlay_search.h"
#include "screens/main/tab_home.h"
#include "screens/main/tab_profile.h"
#include "screens/profile/card_dashboard.h"
#include "screens/profile/card_prediction.h"
#include "screens/tracking/event_cards.h"
#include "support/log_capture.h"

namespace vl {
namespace {

// Hidden screens are left out because the profile tab can keep its account while another tab is in
// front.
QStringList shownAccounts(const MainApp& app) {
    QStringList names;
    for (const profile* screen : app.all<profile>()) {
        if (screen->isVisible())
            names += screen->record().displayName();
    }
    return names;
}

Driver::Options tracking(const QStringList& handles) {
    // The handles are captured by value, since the function is kept in the options and runs after
    // this call has returned.
    return {.prepare = [handles](Sandbox& sandbox) {
        for (const QString& handle : handles)
            sandbox.track(handle, 10);
    }};
}

// With get_info held, the screen opens on the public page's answer alone, and its spinner shows
// that the second part is still due. Releasing the answer must complete the same screen.
TEST(Lookup, TheFirstAnswerOpensTheScreenAndTheBackendsRecordCompletesIt) {
    MainApp app;
    app.sandbox().inject("get_info", Fault::hold());
    app.open({.username = "@circuitsage"});
    EXPECT_TRUE(app.all<overlay_custom_loading>().empty());
    const profile& screen = app.find<profile>();
    EXPECT_FALSE(app.all<Spinner>(screen).empty());

    app.sandbox().release();
    app.settle();
    EXPECT_TRUE(app.all<Spinner>(screen).empty());
    // The saved profile must be the very same JSON as the screen's record, not an equal copy, so a
    // change to one shows in the other.
    EXPECT_TRUE(saveFile().lastProfile()["profile"].sharesWith(screen.record().json()));

    // A tracked list that now holds the account rebuilds the screen, which then has nothing left to wait for.
    const QString firstScreen = screen.id();
    app.sandbox().track("circuitsage");
    app.find<tab_home>().refresh();
    app.settle();
    // Ids are compared because the earlier reference to the screen may no longer be used once a
    // rebuild has replaced it.
    EXPECT_NE(app.find<profile>().id(), firstScreen);
    EXPECT_TRUE(app.all<Spinner>(app.find<profile>()).empty());

    app.press("Back");
    EXPECT_TRUE(findInHistory(app.idOf("circuitsage")));
    // Once the account has been left, neither a refresh nor an empty tracked list may bring its
    // screen back.
    app.sandbox().inject("get_promotions",
                         Fault::edit([](const Json& data) { data.set("promotions", Json::array()); }));
    app.find<tab_home>().refresh();
    app.settle();
    EXPECT_EQ(shownAccounts(app), QStringList());
}

// Covers a search, a tracked account and a trending one. Each is cancelled while every answer is
// held, so the later release delivers all of them to lookups that have ended.
TEST(Lookup, WhatWasCancelledOrReplacedOpensNothingLater) {
    MainApp app(tracking({"retrorook"}));
    app.sandbox().inject("*", Fault::hold());
    for (const LookupRequest& request :
         {LookupRequest{.username = "music", .isSearch = true},
          LookupRequest{.username = app.idOf("retrorook")},
          LookupRequest{.username = app.idOf("maxmarvelo"), .trendItem = true}}) {
        app.open(request);
        app.press("cancel");
    }
    app.sandbox().release();
    app.settle();
    EXPECT_TRUE(app.all<overlay_search>().empty());
    EXPECT_EQ(shownAccounts(app), QStringList());

    app.sandbox().inject("search_page", Fault::hold());
    app.sandbox().inject("account_page", Fault::hold());
    app.open({.username = "food", .isSearch = true});
    app.open({.username = "@circuitsage"});
    // Only the replaced search is answered here. It must open no results and must leave the single
    // loading screen of the newer lookup alone.
    app.sandbox().release("search_page");
    app.settle();
    EXPECT_TRUE(app.all<overlay_search>().empty());
    EXPECT_EQ(app.all<overlay_custom_loading>().size(), 1u);
    app.sandbox().release();
    app.settle();
    EXPECT_EQ(shownAccounts(app), QStringList("Circuit Sage"));
}

TEST(Lookup, ALookupRightAfterAnotherGetsItsOwnLoadingScreenAndAnswers) {
    MainApp app;
    // Fills the reader's cache. The hold that follows would stall any new fetch of the page, so
    // the repeated lookup below can be answered from the cache alone.
    app.open({.username = app.idOf("circuitsage")});
    app.sandbox().inject("account_page", Fault::hold());
    // The reader's cache answers this one at once, so its loading screen is still closing when the next
    // begins.
    app.find<scene_main>().searchAccount({.username = app.idOf("circuitsage")});
    app.open({.username = "@retrorook"});
    EXPECT_TRUE(app.sees("loading..."));
    app.sandbox().release();
    app.settle();
    EXPECT_EQ(app.find<profile>().username(), app.idOf("retrorook"));
}

// An item without posts is not shown, and the loading screen stands in its place. An empty list of
// posts is enough: the item then opens at once under its own name, Held, until the released answer
// replaces it.
TEST(Lookup, AnItemStandsInOnlyWhenItIsFitToShow) {
    MainApp app;
    const QString id = app.idOf("circuitsage");
    const AccountRecord item(
        Json::object({{"username", id}, {"nice_name", "Held"}, {"metrics", Json::object()}}));
    app.sandbox().inject("account_page", Fault::hold());
    app.open({.username = id, .item = item});
    EXPECT_TRUE(app.sees("loading..."));

    item.json().set("posts", Json::array());
    app.open({.username = id, .item = item});
    EXPECT_EQ(shownAccounts(app), QStringList("Held"));
    app.sandbox().release();
    app.settle();
    EXPECT_EQ(shownAccounts(app), QStringList("Circuit Sage"));
}

// Each fault strikes once, so the last lookup of the same trending account succeeds. It also asks
// for the goals and still ends on the home tab.
TEST(Lookup, FailuresEndInTheirAlerts) {
    MainApp app;
    app.sandbox().inject("account_page", Fault::drop().once());
    app.open({.username = "@circuitsage"});
    EXPECT_TRUE(app.sees("Uhoh"));
    app.press("OK");

    app.sandbox().inject("get_trending_item",
                         Fault::edit([](const Json& data) { data.set("account_exists", "false"); }).once());
    app.open({.username = app.idOf("maxmarvelo"), .trendItem = true});
    EXPECT_TRUE(app.sees("Does not exist"));
    app.press("OK");
    EXPECT_EQ(shownAccounts(app), QStringList());

    app.open({.username = app.idOf("maxmarvelo"), .openGoals = true, .trendItem = true});
    EXPECT_EQ(shownAccounts(app), QStringList("Max Marvelo"));
    EXPECT_EQ(app.tab(), "home");
}

// The term is handed on to a direct lookup when the search page cannot be reached, so the account
// opens without a list of results.
TEST(Lookup, AFailedSearchLooksTheTermUp) {
    MainApp app;
    app.sandbox().inject("search_page", Fault::drop());
    app.open({.username = "@circuitsage", .isSearch = true});
    EXPECT_EQ(shownAccounts(app), QStringList("Circuit Sage"));
}

TEST(Lookup, LogsEachStepFromTheSearchToTheBackendsRecord) {
    MainApp app;
    // Drops what the start of the app has logged, so that the list below begins with the search.
    localUsageAnalytics().events.clear();
    app.open({.username = "circuit", .isSearch = true});
    app.press("CIRCUIT SAGE");
    app.open({.username = "@nobody"});
    app.back();
    app.settle();
    // The first seven events belong to the search and the chosen result. The rest belong to the
    // unknown handle: its 404 opens the search results instead of an account, and going back
    // closes them.
    EXPECT_EQ(localUsageAnalytics().names().join(' '),
              "startSearch openSearchResults searchResultSelected startScrape ScrapeGood openProfile "
              "part2ScrapeGood startScrape Scrape404 openSearchResults closeSearchResults");
}

TEST(Lookup, EvenAnAnswerThatComesAtOnceShowsATip) {
    MainApp app(tracking({"retrorook"}));
    requestPage(page::kProfile);
    // The limit of 200 ms is much shorter than settling, so the tip has to appear although the
    // answer needs no waiting.
    app.waitFor("tip_1_yt.png", 200);
    app.settle();
    EXPECT_FALSE(app.sees("loading..."));
    EXPECT_EQ(shownAccounts(app), QStringList("Retro Rook"));
}

// Both the cached record and the public page must answer 404; with one of them left, the account
// could still be found.
TEST(Lookup, ATrackedAccountThatIsGoneCanBeUntracked) {
    MainApp app(tracking({"retrorook"}));
    app.sandbox().inject("get_info_cache", Fault::error(404));
    app.sandbox().inject("account_page", Fault::error(404));
    app.press("Profile");
    EXPECT_TRUE(app.sees("not found or username was changed"));
    app.press("Yes");
    EXPECT_TRUE(trackedList().all().empty());
    EXPECT_TRUE(app.sees("Track a channel(s)"));
}

// The first tracked account is the claimed one, which the tab shows by default. Opening the second
// makes the tab keep that one, even after a visit to Home.
TEST(ProfileTab, ShowsTheClaimedAccountUntilAnotherTrackedOneIsOpened) {
    MainApp app(tracking({"circuitsage", "biscuitthecorgi"}));
    const std::vector<PromotionRecord> tracked = trackedList().all();
    app.press("Profile");
    EXPECT_EQ(shownAccounts(app), QStringList(tracked.at(0).displayName()));
    app.press("Home");
    EXPECT_TRUE(findInHistory(tracked[0].id()));

    app.find<scene_main>().openProfile(tracked.at(1).id());
    app.settle();
    EXPECT_EQ(app.tab(), "profile");
    EXPECT_EQ(shownAccounts(app), QStringList(tracked[1].displayName()));
    EXPECT_FALSE(app.find<tab_home>().isVisible());

    app.press("Home");
    // Clearing the requests makes the count below cover this return to the tab only. Zero means
    // that the kept record was used again.
    app.sandbox().clearRequests();
    app.press("Profile");
    EXPECT_EQ(shownAccounts(app), QStringList(tracked[1].displayName()));
    EXPECT_EQ(app.calls("get_info_cache"), 0u);

    app.press("Home");
    // Together with the time already spent in the test, 1200 seconds exceed the time for which the
    // shown record is reused, so the tab returns to the claimed account.
    app.resume(1200);
    app.press("Profile");
    EXPECT_EQ(shownAccounts(app), QStringList(tracked[0].displayName()));
}

TEST(ProfileTab, IsRebuiltFromWhatItShowedAfterASecondLookupOfItsAccount) {
    MainApp app(tracking({"retrorook"}));
    app.press("Profile");
    app.resume(301);
    app.settle();
    // With the cached record failing, the second lookup has to be completed by get_info, the one
    // source of the name Renamed. If the tab were rebuilt from the record it first held, the old
    // name would come back.
    app.sandbox().inject("get_info_cache", Fault::error(404));
    app.sandbox().inject("get_info", Fault::edit([](const Json& data) { data.set("nice_name", "Renamed"); }));
    app.find<scene_main>().openProfile(app.idOf("retrorook"));
    app.settle();
    ASSERT_EQ(shownAccounts(app), QStringList("Renamed"));

    app.find<tab_home>().refresh();
    app.settle();
    EXPECT_EQ(shownAccounts(app), QStringList("Renamed"));
}

// Home is not visited between the change of scheme and the tracking, so the profile tab cannot
// rely on a rebuilt Home to tell it about the new account. Untracking must empty the tab again.
TEST(ProfileTab, FollowsTrackingAlsoBeforeHomeWasRebuiltInANewScheme) {
    MainApp app;
    app.press("Settings");
    app.press("Light mode");
    app.open({.username = "@retrorook"});
    app.press("START TRACKING");
    app.press("CLOSE");
    EXPECT_TRUE(trackedList().contains(app.idOf("retrorook")));

    requestPage(page::kProfile);
    app.settle();
    EXPECT_EQ(shownAccounts(app), QStringList("Retro Rook"));
    app.press("Tracking");
    app.press("Yes");
    EXPECT_TRUE(app.sees("Track a channel(s)"));
}

/// A resume after that many seconds away, and what the screen shows then.
void resumeAfter(MainApp& app, qint64 seconds) {
    app.suspend();
    app.resume(seconds);
    app.settle();
}

// Changes only what the backend will answer. The app goes on with its present list until it next
// fetches one.
void untrackEverything(MainApp& app) {
    app.sandbox().inject("get_promotions",
                         Fault::edit([](const Json& data) { data.set("promotions", Json::array()); }));
}

TEST(Resume, RebuildsAScrolledAccountWhereItWasOnEveryTrackedList) {
    MainApp app;
    app.open({.username = "@retrorook"});
    // Both positions are looked up anew at each call, because a rebuild replaces the widgets. The
    // view is compared with a card's top and not with a fixed offset, since cards above may change
    // in height or number.
    const auto viewTop = [&] { return app.find<CardStack>().offset().y(); };
    const auto predictionTop = [&] { return app.find<card_prediction>().top(); };
    app.find<CardStack>().scrollTo({0, predictionTop() + 37});
    // One absence on either side of 300 seconds. A comparison counts as 0 or 1 when added, so 200
    // expects no further fetch and the same screen, while 400 expects one fetch and a new screen.
    for (const qint64 away : {200, 400}) {
        const QString screen = app.find<profile>().id();
        const size_t fetched = app.calls("get_promotions");
        resumeAfter(app, away);
        EXPECT_EQ(app.calls("get_promotions"), fetched + (away > 300)) << away;
        EXPECT_EQ(app.find<profile>().id() != screen, away > 300) << away;
        EXPECT_EQ(viewTop(), predictionTop() + 37) << away;
    }

    // Now that the account is tracked, its rebuilt screen gains a dashboard, and the view must
    // still stand 37 below the top of the prediction card.
    app.sandbox().track("retrorook");
    resumeAfter(app, 400);
    EXPECT_THAT(app.all<card_dashboard>(), testing::SizeIs(1));
    EXPECT_EQ(viewTop(), predictionTop() + 37);
}

/// What the dashboard of the topmost account screen says, from the top.
QStringList dashboardTexts(const MainApp& app) {
    QStringList texts;
    for (const Text* text : app.all<Text>(app.find<card_dashboard>()))
        texts += text->text();
    return texts;
}

TEST(Resume, RebuildsTheProfileTabWithTheLatestFiguresWhereItWas) {
    // Within the reuse window the tab is rebuilt from the record that it showed, and after it from a lookup.
    const std::pair<qint64, QString> cases[] = {{400, "7 minutes"}, {7200, "2 hours"}};
    for (const auto& [away, age] : cases) {
        MainApp app({.prepare = [](Sandbox& sandbox) { sandbox.track("retrorook"); }});
        app.press("Profile");
        app.wait(2000);
        app.tap(QPointF(20, 200));  // Past the milestone that the account has reached.
        app.settle();
        const auto viewTop = [&] { return app.find<CardStack>().offset().y(); };
        const auto predictionTop = [&] { return app.find<card_prediction>().top(); };
        app.find<CardStack>().scrollTo({0, predictionTop() + 37});
        const QString tab = app.find<profile>().id();
        const size_t lookups = app.calls("get_info_cache");

        resumeAfter(app, away);
        EXPECT_NE(app.find<profile>().id(), tab) << away;
        EXPECT_TRUE(app.sees("Follower prediction is based on " + age + " of data.")) << away;
        // Of the two cases only 7200 exceeds the 1200 seconds of reuse and needs one more lookup.
        EXPECT_EQ(app.calls("get_info_cache"), lookups + (away > 1200)) << away;
        EXPECT_EQ(viewTop(), predictionTop() + 37) << away;

        // The same figures as the account shows when it is opened again.
        const QStringList after = dashboardTexts(app);
        app.press("Home");
        app.find<scene_main>().openProfile(app.idOf("retrorook"));
        app.settle();
        EXPECT_EQ(dashboardTexts(app), after) << away;
    }
}

// A rebuild would throw away the editor and the typed number. It is therefore put off while the
// editor is open and made up for as soon as it closes, whether by Save or by going back.
TEST(Resume, KeepsAGoalBeingTypedAndRebuildsTheTabOnlyOnceTheEditorHasClosed) {
    MainApp app(tracking({"retrorook"}));
    app.press("Profile");
    app.wait(2000);
    app.tap(QPointF(20, 200));  // Past the milestone that the account has reached.
    app.press("ADD GOAL");
    // Tapping the suggested number puts the keyboard on it; it has to be erased first, or the new
    // digits would be added to it.
    app.tap("388000");
    app.eraseText();
    app.type("12600");
    const QString tab = app.find<profile>().id();
    for (const qint64 away : {200, 400}) {
        resumeAfter(app, away);
        EXPECT_TRUE(app.sees("12600")) << away;
        EXPECT_EQ(app.find<profile>().id(), tab) << away;
    }
    app.press("Save");
    EXPECT_NE(app.find<profile>().id(), tab);
    EXPECT_TRUE(app.sees("Reach 12,600 subscribers in 4 weeks"));

    app.wait(2000);
    app.tap(QPointF(20, 200));  // Past the next milestone, which the new tab shows.
    // Comes before the resume, so that the list fetched on return is already empty. The editor
    // still stays, and the tab empties only after it has closed.
    untrackEverything(app);
    app.press("ADD GOAL");
    resumeAfter(app, 400);
    EXPECT_TRUE(app.sees("PRESETS"));
    app.back();
    app.settle();
    EXPECT_TRUE(app.all<profile>().empty());
    EXPECT_TRUE(app.sees("Track a channel(s)"));
}

TEST(Resume, KeepsTheLiveCountOpenUntilTheUserClosesIt) {
    MainApp app({.edition = "brisquel"});
    app.open({.username = "@circuitsage"});
    app.press("VIEW LIVE FOLLOWERS");
    const QString screen = app.find<profile>().id();
    // Tracking the account means that the longer absence brings a list which calls for a new
    // screen. The live count holds that back; once it closes, the rebuilt screen has the goal card
    // of a tracked account.
    app.sandbox().track("circuitsage");
    for (const qint64 away : {200, 400}) {
        resumeAfter(app, away);
        EXPECT_THAT(app.all<overlay_liveGraph>(), testing::SizeIs(1)) << away;
        EXPECT_EQ(app.find<profile>().id(), screen) << away;
    }
    app.back();
    app.settle();
    EXPECT_NE(app.find<profile>().id(), screen);
    EXPECT_THAT(app.all<card_goal>(), testing::SizeIs(1));
}

// Spaces around the text are dropped. Upper and lower case matter: uclan is a word to search for,
// while UCLA is looked up directly. A channel link is cut down to its id, without the query after
// it. Blank text calls nothing, so got stays empty.
TEST(SearchBar, SubmitsWhatTheTextStandsFor) {
    Driver app({.start = Driver::Start::EmptyStage});
    auto& bar = stage().add<card_searchBar>({}).at(metrics().centre());
    const std::pair<const char*, const char*> cases[] = {
        {"  music ", "search music"},
        {"uclan", "search uclan"},
        {"UCLA", "direct UCLA"},
        {"@ada", "direct @ada"},
        {"https://www.youtube.com/channel/abc123?x", "direct abc123"},
        {"   ", ""}};
    for (const auto& [typed, expected] : cases) {
        QString got;
        bar.resolve(typed, [&](const QString& term, bool isSearch) {
            got = (isSearch ? "search " : "direct ") + term;
        });
        EXPECT_EQ(got, expected);
    }
    // The id has replaced the link in the field, and the blank text that came after it has not
    // changed it.
    EXPECT_EQ(bar.getText(), "abc123");
}

TEST(SearchBar, ItsRightEndMeansWhatItShowedWhenTheFingerLanded) {
    Driver app({.start = Driver::Start::EmptyStage});
    QStringList actions;
    auto& bar = stage()
                    .add<card_searchBar>(
                        {.placeholder = "Find", .goSearch = [&](const QString& text) { actions += text; }})
                    .at(metrics().centre());
    bar.setOnShare([&] { actions += "share"; });
    const QPointF rightEnd = metrics().centre() + QPointF(250, 0);

    app.tap("Find");
    // One character, though two bytes in UTF-8: the button must wait for a second character, not
    // for a second byte. The placeholder is Find, so the text Search can only be the button.
    app.type("é");
    app.wait(300);
    EXPECT_EQ(app.texts().count("Search"), 0);
    app.type("b");
    app.wait(300);
    EXPECT_EQ(app.texts().count("Search"), 1);
    // The finger lands on the search button and stays for 600 ms, yet its release must still
    // search. The next tap on the same spot finds the bar closed and shares.
    app.touch(Phase::Began, rightEnd);
    app.wait(600);
    app.touch(Phase::Ended, rightEnd);
    app.wait(300);
    app.tap(rightEnd);
    EXPECT_EQ(actions, QStringList({"éb", "share"}));

    // A tap outside the bar takes the keyboard away but keeps what was typed.
    app.tap("éb");
    app.tap(QPointF(320, 800));
    EXPECT_EQ(stage().input().keyboardFocus(), nullptr);
    EXPECT_EQ(bar.getText(), "éb");
}

// Enter comes before the opening slide has ended. What is left of the slide must not bring the
// button back, so the right end shares again. The handler receives the link as typed, not the id
// in it.
TEST(SearchBar, ALinkSentWithinTheOpeningSlideLeavesTheBarClosed) {
    Driver app({.start = Driver::Start::EmptyStage});
    QStringList actions;
    auto& bar = stage()
                    .add<card_searchBar>({.goSearch = [&](const QString& text) { actions += text; }})
                    .at(metrics().centre());
    bar.setOnShare([&] { actions += "share"; });
    const QString link = "https://www.youtube.com/channel/abc123";

    app.tap("Search");
    app.type(link);
    app.enter();
    app.wait(300);
    EXPECT_EQ(app.texts().count("Search"), 0) << "the button has gone with the field";
    EXPECT_TRUE(app.sees("Search.png"));
    app.tap(metrics().centre() + QPointF(250, 0));
    EXPECT_EQ(actions, QStringList({link, "share"}));
}

TEST(LookupViews, HideWithoutGoing) {
    Driver app({.start = Driver::Start::EmptyStage});
    LogCapture log;
    auto& bar = stage().add<card_searchBar>({.unique_object = false}).at(metrics().centre());
    EXPECT_EQ(bar.id(), "overlay_searchBar");
    // Hiding the bar is only logged; it stays visible and goes on taking searches.
    bar.show();
    bar.hide();
    app.tap("Search");
    app.type("ada");
    app.enter();
    app.wait(300);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(log.contains("overlay_searchBar: hide"));
    EXPECT_TRUE(log.contains("overlay_searchBar: goSearch\tada"));

    // The two callbacks add 10 and 1, so the sum tells which of them has run. Hiding takes effect
    // at once but calls back later with 1, and leaves the screen able to complete, which then adds
    // the 10 for a total of 11.
    int hidden = 0;
    auto& loading = stage().add<overlay_custom_loading>({.onComplete = [&] { hidden += 10; }});
    loading.show();
    app.wait(150);
    loading.hide([&] { ++hidden; });
    EXPECT_FALSE(loading.isVisible());
    EXPECT_EQ(hidden, 0);
    app.wait(100);
    EXPECT_EQ(hidden, 1) << "Only the callback it was given";
    EXPECT_FALSE(loading.hasEnded());
    loading.complete();
    app.wait(400);
    EXPECT_EQ(hidden, 11);
}

TEST(LookupViews, AreNumberedUnlessShared) {
    Driver app({.start = Driver::Start::EmptyStage});
    const std::tuple<QString, std::function<QString(bool)>> kinds[] = {
        {"overlay_searchBar",
         [](bool unique) { return stage().add<card_searchBar>({.unique_object = unique}).id(); }},
        {"overlay_search",
         [](bool unique) { return stage().add<overlay_search>({.unique_object = unique}).id(); }},
        {"card_search_item",
         [](bool unique) { return stage().add<card_search_item>({.unique_object = unique}).id(); }},
        {"card_history",
         [](bool unique) { return stage().add<card_history>({.unique_object = unique}).id(); }},
        {"overlay_custom_loading",
         [](bool unique) { return stage().add<overlay_custom_loading>({.unique_object = unique}).id(); }},
    };
    for (const auto& [className, make] : kinds) {
        // Instances made earlier in the same process would otherwise count and shift the expected
        // numbers.
        QVG().instanceCounts[className] = 0;
        // A shared object has the bare class name as its id but is still counted, so the next one
        // is numbered 2 and not 1.
        EXPECT_EQ(make(false), className);
        EXPECT_EQ(make(true), "2_" + className);
        EXPECT_EQ(QVG().instanceCounts[className], 2);
    }
    // Without the option a loading screen is shared, whatever the count has reached.
    EXPECT_EQ(stage().add<overlay_custom_loading>({}).id(), "overlay_custom_loading");
}

// The stored number n leads to tip n + 1, so 5 gives the sixth, and 6 starts again at the first. A
// fraction or a negative number also falls back on the first tip.
TEST(LoadingScreen, TakesTheTipsInTurnAndEndsOnce) {
    Driver app({.start = Driver::Start::EmptyStage});
    for (const auto& [stored, tip] : {std::pair(0.0, "tip_1_yt.png"),
                                      {1, "tip_2.png"},
                                      {5, "tip_6_yt.png"},
                                      {6, "tip_1_yt.png"},
                                      {2.5, "tip_1_yt.png"},
                                      {-3, "tip_1_yt.png"}}) {
        saveFile().setTip(stored);
        int endings = 0;
        auto& loading = present<overlay_custom_loading>(stage().top(), {.onComplete = [&] { ++endings; }});
        app.wait(150);
        EXPECT_TRUE(app.sees(tip)) << stored;
        // Cancelling ends the screen already, so the completion right after it must not report a
        // second ending.
        app.tap("cancel");
        loading.complete();
        app.wait(400);
        EXPECT_EQ(endings, 1);
        // Takes this screen off the stage, so that its tip and cancel button cannot be mistaken
        // for those of the next case.
        loading.clean();
    }
}

}  // namespace
}  // namespace vl
