/*
 * Plays a user's exchange with support in the running application, whose server is a sandbox the
 * tests control. A test plants a message or a fault, presses what a user would press, and then
 * compares visible texts, request counts and the stored inbox. The last test leaves the
 * application out and presents the compose overlay on an empty stage, collecting its answers
 * through the close callback.
 */
#include "core/setup.h"
#include "engine/widgets/editor.h"
#include "fixture.h"
#include "kit/dialogs/toast.h"
#include "platform/shell.h"
#include "screens/common/overlay_messageCompose.h"
#include "screens/main/overlay_inbox.h"

namespace vl {
namespace {

// The hook outlives this call, so it holds its own copy of the body.
Driver::Options withMessage(const QString& body) {
    return {.prepare = [body](Sandbox& sandbox) { sandbox.postAsSupport(body); }};
}

// Marks are recognised by colour alone: a visible circle filled with COLOR_RED counts wherever it
// lies, and a hidden one does not.
int unreadMarks(const MainApp& app) {
    return int(std::ranges::count_if(app.all<Circle>(), [](const Circle* circle) {
        return circle->isVisible() && circle->fill() == Fill(setup().COLOR_RED);
    }));
}

TEST(Support, AnUnreadMessageIsAnnouncedAndMarkedUntilTheInboxOpens) {
    // With 300 letters the announcement is cut to 250 and three dots. Each é takes two bytes in
    // UTF-8, so a cut counted in bytes would leave 125 letters and fail.
    MainApp app(withMessage(QString(300, u'é')));
    EXPECT_EQ(app.calls("get_messages"), 1u);
    EXPECT_TRUE(app.texts().contains(QString(250, u'é') + "..."));
    app.press("Dismiss");
    app.press("Settings");
    EXPECT_EQ(unreadMarks(app), 2);

    // The server refuses to record the reading, yet the marks must go and the stored message must
    // count as read. The request must still have carried that message's id.
    app.sandbox().inject("read_message", Fault::error(500));
    app.press("Write to us");
    EXPECT_EQ(unreadMarks(app), 0);
    EXPECT_TRUE(storedInbox().back().isRead());
    EXPECT_EQ(app.sandbox().requests("read_message").at(0).fields["id"], storedInbox().back().id());
}

TEST(Support, APushOpensOneInboxAndKeepsTheDraft) {
    MainApp app;
    const PushEvent push{.extra = Json::object({{"is_msg", true}})};
    // A push without is_msg must open nothing.
    QVG().QV_Event_Push.dispatch({});
    EXPECT_TRUE(app.all<overlay_inbox>().empty());
    QVG().QV_Event_Push.dispatch(push);
    app.settle();
    EXPECT_TRUE(app.sees("New Message"));
    // With an empty box, Send must not reach the server.
    app.press("Send");
    EXPECT_EQ(app.calls("send_message") + app.calls("read_message"), 0u);

    app.tap("message to send");
    app.type("Half a thought");
    // The second push arrives while the inbox is open with a draft in it. The open inbox must take
    // in the new message, without a second overlay and without losing the text.
    app.sandbox().postAsSupport("Hello");
    QVG().QV_Event_Push.dispatch(push);
    app.settle();
    EXPECT_EQ(app.all<overlay_inbox>().size(), 1u);
    EXPECT_TRUE(app.sees("Hello"));
    EXPECT_EQ(app.find<TextBox>().text(), "Half a thought");
}

TEST(Support, AReplyThatWasNotStoredStaysInTheBox) {
    MainApp app(withMessage("Hello"));
    app.press("Respond");
    app.tap("message to send");
    app.type("Precious words");
    // A reply can fail in two ways: by an error status, or by an answer that arrives but says
    // message_sent is false. Both must keep the text.
    for (const Fault& fault : {Fault::error(500, "Try later"),
                               Fault::edit([](const Json& data) { data.set("message_sent", false); })}) {
        app.sandbox().inject("send_message", fault.once());
        app.press("Send");
        EXPECT_TRUE(app.sees("Attention!"));
        app.press("Ok");
        EXPECT_EQ(app.find<TextBox>().text(), "Precious words");
    }
}

TEST(Support, ATapCopiesTheBodyAndSaysSoReadablyInTheLightScheme) {
    Driver::Options options = withMessage("Your code is 1234");
    options.save = Json::object({{"colorScheme", 2}});
    MainApp app(options);
    app.press("Respond");
    app.press("ADMIN");
    EXPECT_EQ(app.shell().clipboard, "Your code is 1234");
    EXPECT_EQ(app.all<Text>(app.find<QV_Message>()).at(0)->style().color, setup().COLOR_TEXT);
}

TEST(Support, TheTimeIsWrittenInTheWholeLocaleAndTheButtonInItsLanguage) {
    // The cases differ in one respect at a time: en_US shares its button with en_GB but not its
    // date, and pt_BR shares the date but not the button.
    const struct {
        const char* locale;
        const char* sentAt;
        const char* send;
    } cases[] = {{"en_GB", "12/06/2024 12:00:", "Send"},
                 {"en_US", "6/12/24 12:00:", "Send"},
                 {"pt_BR", "12/06/2024 12:00:", "Enviar"}};
    for (const auto& [locale, sentAt, send] : cases) {
        Driver::Options options = withMessage("Hello");
        options.language = locale;
        MainApp app(options);
        QVG().QV_Event_Push.dispatch({.extra = Json::object({{"is_msg", true}})});
        app.settle();
        EXPECT_TRUE(app.sees(send)) << locale;
        const QStringList texts = app.texts();
        // The expected time stops after the minutes, so the seconds may be anything.
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const QString& text) { return text.startsWith(sentAt); }))
            << locale << ": " << texts.join(" | ").toStdString();
    }
}

TEST(Compose, HandsOverWhatWasTypedButOnlyThroughItsButtons) {
    Driver app({.start = Driver::Start::EmptyStage});
    std::vector<std::optional<overlay_messageCompose::Answer>> answers;
    const auto compose = [&](SupportMessage message) {
        present<overlay_messageCompose>(
            stage().top(), {.message = message, .onClose = [&](auto answer) { answers.push_back(answer); }});
        app.wait(400);
    };

    compose({.msg_type = 3});
    app.type("Topic");
    // A subject without a body is not enough for Send, and a tap away from the buttons does not
    // close the overlay either.
    app.tap("Send");
    app.tap(QPointF(320, 900));
    app.wait(400);
    EXPECT_TRUE(answers.empty());
    app.tap("message to send");
    app.type("Text");
    app.tap("Send");
    app.wait(400);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->which, DialogAnswer::right);
    EXPECT_EQ(answers[0]->message.subject, "Topic");
    EXPECT_EQ(answers[0]->message.body, "Text");
    EXPECT_EQ(answers[0]->message.msg_type, 3);

    // With the subject given, typing goes straight into the body. In the first round it went into
    // the subject.
    compose({.subject = "Re"});
    app.type("Reply");
    EXPECT_EQ(app.find<TextBox>().text(), "Reply");
    app.back();
    app.wait(400);
    // Leaving by the back key reports an empty answer. The at() throws if nothing was reported, so
    // this also proves that the callback ran.
    EXPECT_FALSE(answers.at(1));
}

}  // namespace
}  // namespace vl
