/*
 * Delivers push messages through the local push service and checks the alert, the event and the
 * saved ids that result. The fixture listens for push events and notes the saved id at each
 * registration. Plain messages show up in the device's own dialogs, while those with a link open a
 * kit alert.
 */
#include "services/push.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/plugins/push_service.h"
#include "support/test_core.h"

namespace vl {
namespace {

class PushTest : public testing::Test {
protected:
    PushTest() {
        QVG().app.listen(QVG().QV_Event_Push, [this](const PushEvent& event) { events.push_back(event); });
    }

    void deliver(const QByteArray& data) {
        localPush().deliver({"Hello", QJsonDocument::fromJson(data).object()});
    }

    TestCore app;
    QStringList registered;
    // Reads the id back from the save file, so the tests also prove that it is saved before the
    // callback runs.
    QV_OneSignal push{[this] { registered << saveFile().gameThriveID().value_or("none"); }};
    std::vector<PushEvent> events;
};

TEST_F(PushTest, TheFirstKeyThatIsNotFalseChoosesTheAlert) {
    // Only a literal false is passed over: a discount of 0 still counts, and so does the empty
    // text of bonusCredits after a false discount. The last two messages show no alert at all.
    const std::pair<const char*, QStringList> cases[] = {
        {R"({"serverPush":true,"discount":0})", {"Discount!", "Hello", "OK"}},
        {R"({"discount":false,"bonusCredits":""})", {"Bonus Credits!", "Hello", "OK"}},
        {R"({"actionSelected":7})", {"Button Pressed!", "ButtonID:7", "OK"}},
        {R"({"specialMessage":1,"specialMessage_title":"Hi","specialMessage_coins":5})",
         {"Hi", "Hello", "OK"}},
        {R"({"rewardComplete":1,"promotionFail":1})", {}},
        {R"({"is_msg":1})", {}},
    };
    for (const auto& [data, texts] : cases) {
        deliver(data);
        EXPECT_EQ(app.nativeTexts(), texts) << data;
        // Closes the dialog, or the next case would find its texts as well.
        stage().input().pressKey("back");
    }
    EXPECT_TRUE(app.kitAlerts.empty());
    // An event is sent for each message, even for those without an alert.
    EXPECT_EQ(events.size(), std::size(cases));
    EXPECT_TRUE(events.back().announcesMessage());
}

TEST_F(PushTest, OnlyTheFirstButtonOpensALinkAndOnlyAWebLink) {
    // The back key and the second button come first. If either opened the link, the list of opened
    // addresses would hold more than one entry.
    for (const std::optional<int> answer : {std::optional<int>(), {2}, {1}}) {
        deliver(R"({"serverPush":true,"url":"https://offers.example/a"})");
        EXPECT_EQ(app.kitAlerts.at(0).title, "Check out this link");
        EXPECT_EQ(app.kitAlerts.at(0).buttons, (QStringList{"Get This!", "Cancel"}));
        app.answerKitAlert(answer);
    }
    deliver(R"({"serverPush":true,"url":"file:///bin/sh"})");
    app.answerKitAlert(1);

    EXPECT_EQ(app.shell().opened, QStringList{"https://offers.example/a"});
    EXPECT_EQ(events.at(0).extra["accept_button"].text(), "Get This!");
}

TEST_F(PushTest, EveryIdsReportReachesTheBackend) {
    // Without a token the id is still registered, but push counts as not accepted and no tags are
    // set.
    localPush().reportIds("p1", std::nullopt);
    EXPECT_EQ(saveFile().acceptedPush(), false);
    EXPECT_TRUE(localPush().tags.empty());

    localPush().reportIds("p2", "token");
    EXPECT_EQ(saveFile().acceptedPush(), true);
    EXPECT_EQ(localPush().tags["Device"], "android");
    EXPECT_EQ(registered, (QStringList{"p1", "p2"}));
}

}  // namespace
}  // namespace vl
