/*
 * Drives the event editors, the alert switches, the event cards and the history by taps and typing
 * against a sandboxed backend. Each test starts on an empty stage with one tracked account. A save
 * goes out as a request that the sandbox records, and its answer changes the account's event
 * lists, which the tests read back. Faults are injected just before the tap whose request is to
 * meet them, and the waits belong to the steps, since screens and answers need time to arrive.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/pages/scrapy.h"
#include "drive/driver.h"
#include "drive/sample_accounts.h"
#include "engine/base/loop.h"
#include "engine/widgets/indicators.h"
#include "kit/dialogs/QV_Alert.h"
#include "kit/dialogs/overlay_picker.h"
#include "screens/graphs/card_calender_view.h"
#include "screens/posts/card_hashtags.h"
#include "screens/tracking/alert_switch_row.h"
#include "screens/tracking/event_cards.h"
#include "screens/tracking/event_editor.h"
#include "screens/tracking/overlay_alertHistory.h"
#include "screens/tracking/overlay_tracking_configure.h"
#include "support/printers.h"

namespace vl {
namespace {

class EventScreens : public testing::Test {
protected:
    // The channel must exist in the sandbox before tracking of its handle can start.
    EventScreens() {
        driver.sandbox().addChannel({.handle = "ada", .title = "Ada", .followers = 123});
        account = startTrackingSample(driver, "ada");
    }

    // Built afresh from the account at each call, so a test sees the lists as the latest answer
    // left them.
    EventLists lists() const { return EventLists(account.events()); }

    template <class Editor>
    Weak<Node> edit(const EventRecord& event = {}) {
        // The caller gets a weak handle, which turns false once the editor is gone; closings
        // counts the onClose calls separately. The default event has no id, so the editor starts a
        // new one.
        auto& editor = present<Editor>(
            stage().top(), {.profile = account, .data = event, .onClose = [this] { ++closings; }});
        driver.wait(400);
        return editor;
    }

    void tap(const QString& name) {
        driver.tap(name);
        driver.wait(600);
    }

    // Needs at least one edit_event request to have been sent, because back() on an empty list is
    // undefined.
    Json lastSent() const { return driver.sandbox().requests("edit_event").back().fields; }

    Driver driver{{.start = Driver::Start::EmptyStage}};
    AccountRecord account;
    int closings = 0;
};

TEST_F(EventScreens, TheControlsOfAnAlertReachTheBackend) {
    const auto editor = edit<overlay_custom_alert>();
    tap("RAPID CLIMB");
    tap("10");
    driver.eraseText();
    tap("Save");
    // With the number erased, Save keeps the editor open and sends nothing.
    EXPECT_TRUE(editor);
    EXPECT_TRUE(driver.sandbox().requests("edit_event").empty());

    tap("number");
    driver.type("15");
    // Tapping a choice in the sentence swaps it for its counterpart: "gains" becomes "loses" and
    // "every time" becomes "the next time", as the description further down confirms.
    tap("gains");
    tap("every time");
    tap("1day ");
    EXPECT_EQ(driver.find<overlay_picker>().getTimeTable().day, 1);
    // Two weeks join the one day already set, so the saved description speaks of 14 + 1 = 15 days.
    driver.find<PickerWheel>().select(2, 2);
    driver.tap(metrics().centre());
    driver.wait(400);
    driver.see("2weeks 1day ");
    tap("Save");

    EXPECT_FALSE(editor);
    EXPECT_EQ(closings, 1);
    const EventRecord saved = lists().alerts().back();
    EXPECT_EQ(saved.description(), "The next time Ada loses 15% subscribers within 15 days");

    edit<overlay_custom_alert>(saved);
    tap("Delete");
    EXPECT_EQ(driver.sandbox().requests("delete_event").at(0).fields["event_id"], saved.id());
    // Another alert has to remain for back() to be valid; its differing id shows that the deleted
    // one no longer ends the list.
    EXPECT_NE(lists().alerts().back().id(), saved.id());
}

TEST_F(EventScreens, EachRefusalIsToldOnceAndClosesTheEditor) {
    // Copies of a Json can share their data, so without clone() a change to the account's lists
    // would show up in the snapshot too and the final comparison could not fail.
    const Json before = account.events().clone();
    for (const int code : {400, 406, 500}) {
        const auto editor = edit<overlay_goal>();
        // once() limits the fault to a single request, so each round of the loop meets its own
        // refusal.
        driver.sandbox().inject("edit_event", Fault::error(code, "Not today.").once());
        tap("Save");
        EXPECT_EQ(driver.all<QV_Alert>().size(), 1) << code;
        driver.see("Not today.");
        tap("OK");
        EXPECT_FALSE(editor);
    }
    edit<overlay_custom_alert>(lists().alerts()[0]);
    driver.sandbox().inject("delete_event", Fault::drop());
    tap("Delete");
    EXPECT_TRUE(driver.all<QV_Alert>().empty());  // The client shows the device's own.
    EXPECT_EQ(account.events(), before);
}

TEST_F(EventScreens, TheNoticeAboutNotificationsComesUntilSettingsIsChosen) {
    // Push has been asked for and turned down, the state in which saving brings up the notice.
    saveFile().setAcceptedPush(false);
    saveFile().setAskedPush(true);
    edit<overlay_goal>();
    tap("Save");
    driver.see("NOTIFICATIONS DISABLED");
    tap("Settings");
    edit<overlay_goal>();
    tap("Save");
    // The second editor has closed after Save alone, with no notice to tap away, because Settings
    // was chosen the first time.
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(lists().goals().size(), 2);
}

TEST_F(EventScreens, ASwitchFallsBackOnFailureAndALateAnswerIsStillStored) {
    auto& popUp = present<overlay_tracking_configure>(stage().top(), {.profile = account});
    driver.wait(400);
    // The row found here belongs to the last alert in the list, as the event_id sent by its switch
    // shows.
    const AlertSwitchRow& row = driver.find<AlertSwitchRow>();
    tap("toggle_on.png");
    EXPECT_EQ(lastSent()["enabled"], Json(false));
    EXPECT_EQ(lastSent()["event_id"], lists().alerts().back().id());
    // A switch sends its id and new state without the alert's other settings.
    EXPECT_FALSE(lastSent().contains("threshold"));

    driver.sandbox().inject("edit_event", Fault::error(400).once());
    tap("toggle_off.png");
    EXPECT_FALSE(row.isOn());

    // The answer is held back until the pop-up has been cleaned away. After clean() the references
    // popUp and row must not be used; the result is read from the account instead.
    driver.sandbox().inject("edit_event", Fault::hold());
    tap("toggle_off.png");
    popUp.clean();
    driver.sandbox().release();
    driver.wait(100);
    EXPECT_EQ(lists().alerts().back().enabled(), true);
}

TEST_F(EventScreens, TheReadersCacheGetsACopyOfTheLists) {
    // Fills the reader's cache with this account, which the value() call below relies on.
    QVG().API->info(QVG().app, {.username = account.username()});
    driver.wait(500);
    const Json fresh = Json::parse(R"({"current": [{"id": 1}]})");
    storeEventLists(account, fresh);
    const Json cached = QVG().API->reader().cached(account.username()).value().events();
    EXPECT_EQ(cached, fresh);
    // The account takes the new lists themselves while the cache gets an equal copy, so a later
    // change in place to one does not reach the other.
    EXPECT_FALSE(cached.sharesWith(fresh));
    EXPECT_TRUE(account.events().sharesWith(fresh));
}

TEST_F(EventScreens, TheCardsSizeThemselvesAndOpenTheirEvents) {
    // Style 3 sorts an event among the goals; the alert has no style and counts as an alert.
    const Json goal = Json::parse(R"({"id": 2, "style": 3, "description": "A goal without its times"})");
    const Json alert = Json::parse(R"({"id": 1, "description": "An alert"})");
    std::vector<Json> opened;
    const auto options = [&](Json::Items events) {
        return EventCard::Options{
            .events = EventLists(Json::object({{"current", Json::array(events)}})),
            .addCustomAlert = [&](const EventRecord& event) { opened.push_back(event.id()); }};
    };
    // Each card measures just its own kind. An alert card given one goal keeps its empty height of
    // 70, and a goal card given one alert its 85. The cards that are only measured are hidden,
    // leaving the two placed ones for the taps.
    EXPECT_EQ(stage().add<card_custom_alert>(options({goal})).hidden().height(), 70);
    EXPECT_EQ(stage().add<card_goal>(options({alert})).hidden().height(), 85);
    EXPECT_EQ(stage().add<card_goal>(options({goal, goal})).hidden().height(), 355);
    EXPECT_EQ(stage().add<card_custom_alert>(options({alert, goal})).at(320, 200).height(), 145);
    EXPECT_EQ(stage().add<card_goal>(options({alert, goal})).at(320, 500).height(), 205);
    for (const char* name : {"An alert", "A goal without its times", "ADD GOAL"})
        tap(name);
    // ADD GOAL uses the same callback as the cards' events, but with an event that has no id,
    // hence the null at the end.
    EXPECT_EQ(opened, std::vector<Json>({1, 2, {}}));
}

TEST_F(EventScreens, NeitherASpinnerNorAGoalsMarkerLiesOverAText) {
    // The node may itself be a text, as "Now" is, and would always intersect itself, so it is left
    // out of the comparison.
    const auto expectClear = [&](const Group& card, const Node& node) {
        for (const Text* text : driver.all<Text>(card))
            EXPECT_TRUE(text == &node || !text->contentBounds().intersects(node.contentBounds()))
                << text->text().toStdString();
    };
    const auto expectClearSpinner = [&](const Group& card) {
        expectClear(card, *driver.all<Spinner>(card).at(0));
    };
    expectClearSpinner(stage().add<card_custom_alert>({.fromLocal = true}));
    expectClearSpinner(stage().add<card_hashtags>({.fromLocal = true}));
    expectClearSpinner(stage().add<card_calender_view>({.fromLocal = true}));
    expectClearSpinner(stage().add<card_calender_view>({.profile = account, .fromLocal = true}));

    edit<overlay_goal>();
    tap("Save");
    const auto& goals = stage().add<card_goal>({.events = lists()}).at(metrics().centre());
    expectClear(goals, driver.see("Now"));
}

TEST_F(EventScreens, TheHistoryShowsEntriesThatLackATextOrATime) {
    // Midnight is taken in the local zone so that 1800 seconds later always reads 12:30 AM,
    // whatever the zone's offset.
    const qint64 midnight =
        localTime(1709800000).date().startOfDay(localTime(1709800000).timeZone()).toSecsSinceEpoch();
    // Replaces the history in the backend's answer: one entry has a time but no text, the other a
    // text but no time. Both must still be listed under "Alert Triggered".
    driver.sandbox().inject("get_events", Fault::edit([=](const Json& data) {
                                data.set("history",
                                         Json::array({Json::object({{"end_time", midnight + 1800}}),
                                                      Json::object({{"description", "It happened"}})}));
                            }));
    const Weak<Node> page = present<overlay_alertHistory>(stage().top(), {});
    driver.wait(400);
    EXPECT_EQ(driver.texts().count("Alert Triggered"), 2);
    for (const char* text : {"03/07/24", "12:30:AM", "It happened"})
        driver.see(text);
    driver.back();
    driver.wait(400);
    EXPECT_FALSE(page);
}

}  // namespace
}  // namespace vl
