/*
 * Checks the main scene's home, popular and menu tabs, together with the footer and header that
 * frame them. Most tests start the whole application with a chosen save record, settings or faulty
 * server, then press through the tabs and read back the screen, the save file or the addresses
 * handed to the shell. Footer, header and popular tab are also tried on an empty stage, where just
 * the global events and callbacks connect them to anything.
 */
#include <QDir>
#include <QUrl>

#include "core/setup.h"
#include "data/records/history_entry.h"
#include "data/records/tracked_list.h"
#include "engine/base/loop.h"
#include "fixture.h"
#include "platform/device.h"
#include "screens/main/account_strips.h"
#include "screens/main/card_header.h"
#include "screens/main/home_panels.h"
#include "screens/main/overlay_inbox.h"
#include "screens/main/tab_home.h"
#include "screens/main/tab_menu.h"
#include "screens/main/tab_search.h"
#include "support/log_capture.h"

namespace vl {
namespace {

const Json kDeveloper = Json::object({{"DEBUGNEWUSER", true}});
// The user's own save waits here during a developer swap. Restoring reads it back and then removes
// it.
const File kAsideFile{Folder::Documents, "save_stateOld.json"};

TEST(HomeTab, ShowsTheTrendingAccountsUntilThereIsAHistory) {
    MainApp app({.prepare = [](Sandbox& sandbox) { sandbox.inject("create_person", Fault::delay(300)); }});
    EXPECT_TRUE(app.sees("Trending Now"));

    // Twelve accounts go in and ten remain, both on the strip and in the save file. USER11, the
    // last one added, must be among them. The empty metrics object matters, since strips skip
    // accounts that have none.
    for (int i = 0; i < 12; ++i)
        addToHistory(AccountRecord(
            Json::object({{"username", QString("user%1").arg(i)}, {"metrics", Json::object()}})));
    app.find<tab_home>().update();
    EXPECT_TRUE(app.sees("Recently Viewed"));
    EXPECT_TRUE(app.sees("USER11"));
    EXPECT_EQ(app.all<card_history>(app.find<overlay_history>()).size(), 10u);
    EXPECT_EQ(saveFile().history().size(), 10u);
}

TEST(HomeTab, FetchesTheTrackedListAgainAfterMoreThanFiveMinutes) {
    MainApp app;
    app.sandbox().track("retrorook");
    // The limit is exclusive: after 300 seconds the list is still the old, empty one, and after
    // 301 it is fetched. The account is tracked on the sandbox's side, so the list's length tells
    // whether a fetch took place.
    for (const auto& [age, tracked] : {std::pair(300, 0u), {301, 1u}}) {
        saveFile().setLastCloseTime(double(now() - age));
        app.resume();
        app.settle();
        EXPECT_EQ(trackedList().all().size(), tracked);
    }
    // A failing get_promotions on resume must not cost the user the list already fetched.
    app.sandbox().inject("get_promotions", Fault::error(500));
    app.resume(1000);
    app.settle();
    EXPECT_EQ(trackedList().all().size(), 1u);
}

TEST(HomeTab, FollowsTheBlogsAddressesAndOpensOnlyWebPages) {
    MainApp app;
    // The settings must hold the new post before the event goes out, because the event carries no
    // data itself.
    const auto publish = [&](const QString& title, const QString& link) {
        const Json post =
            Json::object({{"text", title}, {"URL", link}, {"IMAGE_URL", app.sandbox().address() + "/none"}});
        saveFile().settings().set("blog", Json::array({post}));
        QVG().QV_Event_settings.dispatch();
    };
    // The mail address is pressed too, but must be missing from the opened addresses at the end.
    publish("../Mail us", "mailto:a@example.com");
    app.press("../Mail us");
    publish("Read on", "https://example.com/post");
    // Only the title changes here while the address stays, so the section is not rebuilt and the
    // old title can still be pressed.
    publish("Renamed", "https://example.com/post");
    app.press("Read on");
    EXPECT_EQ(app.shell().opened, QStringList("https://example.com/post"));
}

TEST(HomeTab, OtherEditionsHaveNeitherCampaignsNorBlog) {
    MainApp app({.edition = "fessaly"});
    EXPECT_EQ(app.all<TitledPanel>().size(), 1u);
    EXPECT_TRUE(app.all<BlogSection>().empty());
}

TEST(MainScene, SurvivesABrokenSaveRecordAndUnusableAnswers) {
    // The entries are a number, a string and an object whose fields have the wrong types, so that
    // each list in the save record meets all three.
    const Json junk =
        Json::array({1, "x", Json::object({{"metrics", 4}, {"user", 1}, {"body", Json::object()}})});
    MainApp app({.save = Json::object({{"coins", "many"},
                                       {"history", 3},
                                       {"trending", junk},
                                       {"inbox", junk},
                                       {"lastGoalProfile", 5},
                                       {"head2head", junk}}),
                 .prepare = [](Sandbox& sandbox) {
                     // Every request gets well-formed JSON in which numbers stand under "users"
                     // and "profile1".
                     sandbox.inject("*", Fault::reply(R"({"data": {"users": 1, "profile1": 2}})"));
                 }});
    for (const QString page : {"popular", "profile", "menu", "home"}) {
        requestPage(page);
        EXPECT_EQ(app.tab(), page);
    }
    EXPECT_EQ(saveFile().collections().size(), 0u);
}

TEST(Footer, AnnouncesOnlyChangesAndTakesAnUnknownPageForPopular) {
    Driver app({.start = Driver::Start::EmptyStage});
    QStringList pages;
    // The callback requests the page that was just announced, as the tap on a tab would in the
    // application. That request must not cause a second announcement, so three changes give three
    // entries.
    auto& footer = stage().add<card_footer>({.callBack = [&](const FooterEvent& tab) {
        pages += tab.page + ':' + tab.title;
        requestPage(tab.page);
    }});
    footer.at(metrics().centre()).setDefault();
    app.tap("Home");
    // An unknown page counts as popular, so the footer announces "popular" here.
    footer.setTab("elsewhere");
    app.tap("Settings");
    EXPECT_EQ(pages, QStringList({"home:Your Tracked Accounts", "popular:Popular Collections", "menu:Menu"}));
}

TEST(Footer, AndHeaderStayUntilHiddenAndThenHearNothing) {
    Driver app({.start = Driver::Start::EmptyStage});
    int searches = 0;
    // With unique_object off the id is the bare class name. The footer leaves the option alone and
    // gets its instance count in front, as in "1_card_footer" for a count of 1.
    auto& header = stage().add<card_header>(
        {.searchAccount = [&](const LookupRequest&) { ++searches; }, .unique_object = false});
    auto& footer = stage().add<card_footer>({.callBack = [&](const FooterEvent&) { ++searches; }});
    EXPECT_EQ(header.id(), "card_header");
    EXPECT_EQ(footer.id(), QString::number(QVG().instanceCounts["card_footer"]) + "_card_footer");
    header.at(320, 100).show();
    footer.at(320, 900).show();
    EXPECT_TRUE(app.sees("Search"));
    EXPECT_TRUE(app.sees("Popular"));

    header.hide();
    footer.hide();
    app.wait(100);
    // Both callbacks raise the same counter, so a hidden footer or header that still heard this
    // request would show up in it. Both views have left the stage by now, and their references are
    // not used again.
    requestPage(page::kMenu);
    EXPECT_FALSE(app.sees("Search"));
    EXPECT_FALSE(app.sees("Popular"));
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(app.all<View>().size(), 0u);
}

TEST(PopularTab, TellsOfPromotionsInDebugLinesAlone) {
    Driver app({.start = Driver::Start::EmptyStage});
    LogCapture log;
    stage().add<tab_search>({.size = kContentSize}).refresh();
    EXPECT_FALSE(log.contains("tab_search"));
    QVG().DEBUG = true;
    // The resume comes before the second tab is added, so the resume line can only stem from the
    // first tab, which must still be on the stage.
    app.resume();
    stage().add<tab_search>({.size = kContentSize});
    EXPECT_THAT(log.lines, testing::IsSupersetOf(
                               {"tab_search: GET PROMOTIONS ON RESUME", "tab_search: Get promotions"}));
}

TEST(MenuTab, TheSchemeSwitchRemakesTheSceneOnTheSameTab) {
    MainApp app;
    app.press("Settings");
    app.press("Light mode");
    EXPECT_FALSE(setup().isDark());
    // The old scene must be gone once the new one stands. The new one must not ask for the
    // messages again, hence the single get_messages call below.
    EXPECT_EQ(app.all<Scene>().size(), 1u);
    EXPECT_TRUE(app.sees("Dark mode"));
    EXPECT_EQ(app.calls("get_messages"), 1u);
    // The restart shows that the choice was saved and not just applied.
    app.restart();
    EXPECT_FALSE(setup().isDark());
}

TEST(MenuTab, RebuildsItsRowsWithTheUnreadMarkAndOpensTheInbox) {
    MainApp app;
    app.press("Settings");
    auto& menu = app.find<tab_menu>();
    const QStringList rows = app.texts();
    // The circle is looked up on each call, because update() rebuilds the rows and a pointer kept
    // from before could dangle.
    const auto markShows = [&] { return app.all<Circle>(menu).at(0)->isVisible(); };
    EXPECT_FALSE(markShows());

    // The flag alone changes nothing on the screen until update() reads it. The unchanged texts
    // afterwards show that the old rows were replaced and not added to.
    QVG().unreadMessage = true;
    menu.update();
    EXPECT_EQ(app.texts(), rows);
    EXPECT_TRUE(markShows());
    menu.openInbox();
    app.settle();
    EXPECT_FALSE(markShows());
    EXPECT_EQ(app.all<overlay_inbox>().size(), 1u);
}

TEST(MenuTab, SharesTheAppByMessageOrElseByMail) {
    MainApp app;
    app.press("Settings");
    app.press("Share Vistaloom");
    // The mail address is percent-encoded, so it is decoded before the comparison. If nothing was
    // opened, value(0) gives an empty string and the check fails with a message instead of a
    // crash.
    const QString mail = QUrl::fromPercentEncoding(app.shell().opened.value(0).toUtf8());
    EXPECT_TRUE(mail.contains(setup().NICE_NAME + " (" + setup().DOWNLOAD_URL + ")\n")) << mail.toStdString();
    EXPECT_FALSE(mail.contains('<'));

    app.shell().hasMessages = true;
    app.press("Share Vistaloom");
    EXPECT_TRUE(app.shell().messages.value(0).endsWith("! 👉 " + setup().DOWNLOAD_URL));
}

TEST(MenuTab, TheDeveloperSwapGoesToATestUserAndBack) {
    MainApp app({.settings = kDeveloper});
    const QString ownId = saveFile().user_id();
    // Two typed letters are too few and give the standard test user, while three are taken as the
    // id. The second round also shows that a swap can be repeated after a restore.
    for (const auto& [typed, id] : {std::pair("ab", "TESTUSER_lumetta"), {"abc", "abc"}}) {
        app.press("Settings");
        app.press("Test As New User");
        app.type(typed);
        app.press("Submit");
        EXPECT_EQ(saveFile().user_id(), id);
        app.press("Settings");
        app.press("Restore Old Save");
        EXPECT_EQ(saveFile().user_id(), ownId);
        EXPECT_FALSE(device().files().exists(kAsideFile));
    }
}

TEST(MenuTab, TheDeveloperSwapChangesNothingWhenItsFileFails) {
    // The save record starts as if a swap were already under way.
    MainApp app({.settings = kDeveloper, .save = Json::object({{"newUserTest", 1}, {"user_id", "tester"}})});
    // The file cannot be parsed, so the restore must leave both the current user and the file as
    // they are.
    device().files().write(kAsideFile, "{broken");
    app.press("Settings");
    app.press("Restore Old Save");
    EXPECT_EQ(saveFile().user_id(), "tester");
    EXPECT_TRUE(device().files().exists(kAsideFile));

    device().files().remove(kAsideFile);
    // A directory in the file's place makes writing the save aside fail. The broken file has to go
    // first, or the directory could not be made.
    QDir().mkpath(device().files().path(kAsideFile));
    // Without this flag the menu offers the swap again instead of the restore. Leaving the tab and
    // coming back lets its rows follow.
    saveFile().setNewUserTest(std::nullopt);
    app.press("Home");
    app.press("Settings");
    app.press("Test As New User");
    EXPECT_FALSE(app.sees("Submit"));
}

}  // namespace
}  // namespace vl
