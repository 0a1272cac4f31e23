/*
 * Drives the kit's alerts, alert cards and toasts as a user would, with taps, the back key and
 * resizes, while wait() moves time on. Callbacks write into the fixture's calls list, so each test
 * can compare which answers came and in what order. Many waits stop just before or after the end
 * of a motion, and changing a duration in the kit would move these points.
 */
#include "kit/buttons/QV_Button.h"
#include "kit/dialogs/QV_Alert.h"
#include "kit/dialogs/card_alert.h"
#include "kit/kit_test.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KitAlerts : public KitTest {
protected:
    // Stands for a result without an index. Buttons count from 1, so 0 cannot be mistaken for one
    // of them.
    static constexpr int kCanceled = 0;

    void open(const QStringList& buttons, const QString& message = "Invalid return signature.") {
        showAlert({"Attention!", message, buttons,
                   [this](KitAlert::Result result) { calls.push_back(result.index.value_or(kCanceled)); }});
    }
};

TEST_F(KitAlerts, TheBackKeyCancelsOnlyOnceItHasPoppedIn) {
    open({"OK"});
    EXPECT_EQ(all<RoundedRect>().front()->size(), QSizeF(560, 403.2));
    EXPECT_EQ(find<QV_Button>().size(), QSizeF(557, 100));
    wait(100);
    // At 100 ms the alert is still popping in and ignores the key. The second press, at 400 ms, is
    // the one that counts.
    stage().input().pressKey("escape");
    wait(300);
    stage().input().pressKey("escape");
    // The answer is reported only when the closing motion is over: not yet after 66 ms, but by 99
    // ms.
    wait(66);
    EXPECT_THAT(calls, IsEmpty());
    wait(33);
    EXPECT_THAT(calls, ElementsAre(kCanceled));
    // The sum checks both at once, that no cover and no back key entry is left behind.
    EXPECT_EQ(coverCount() + backEntries(), 0);
}

TEST_F(KitAlerts, ReportOnceWithTheFirstAnswer) {
    open({"Yes", "No"});
    wait(400);
    // The cover swallows a touch beside the alert, so nothing beneath it hears of it.
    tap(kCorner);
    EXPECT_EQ(groundTouches, 0);
    tap("No");
    // Comes while the alert is already closing. The first answer, 2 for "No", has to stand.
    find<QV_Alert>().hide({1});
    wait(300);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(KitAlerts, AResizeStopsNeitherMotion) {
    open({});
    wait(100);
    // Falls in the middle of the pop-in, and the one after back() in the middle of the closing.
    // Each motion must still reach its end.
    metrics().recompute({0, -200, 640, 1360}, {});
    wait(300);
    EXPECT_EQ(find<QV_ScreenCover>().height(), 1360);
    back();
    metrics().recompute({0, 0, 640, 960}, {});
    wait(100);
    EXPECT_THAT(calls, ElementsAre(kCanceled));
}

TEST_F(KitAlerts, ItsContentIsTakenAwayAndDrawnAnew) {
    open({"Yes", "No"});
    wait(400);
    auto& alert = find<QV_Alert>();
    // Taken before the content goes, as the reference for what has to come back.
    const QStringList drawn = texts();
    alert.cleanContent();
    EXPECT_THAT(texts(), IsEmpty());
    // The second call must replace the content and not double it, which the equal lists of texts
    // would reveal.
    alert.createContent();
    alert.createContent();
    EXPECT_EQ(texts(), drawn);
    // Shows that the buttons are wired again and not merely drawn.
    tap("No");
    wait(200);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(KitAlerts, ALongMessageStaysClearOfTheButtons) {
    // Twenty repeats make 440 characters, enough to push against both the title and the button.
    const QString message = QString("Something went wrong. ").repeated(20);
    open({"OK"}, message);
    wait(400);
    EXPECT_GT(see(message).contentBounds().top(), see("Attention!").contentBounds().bottom());
    EXPECT_LT(see(message).contentBounds().bottom(), find<QV_Button>().contentBounds().top());
}

using AlertCards = KitTest;

TEST_F(AlertCards, OneOpenedFromAnothersCallbackOpensFully) {
    // Opens the second card from inside the first one's callback, so one is closing while the
    // other opens.
    const auto answered = [this](int index) {
        calls.push_back(index);
        alert({.title = "Second"});
    };
    alert({.buttons = {{.title = "YES, I DO", .isDefault = true}, {.title = "No thanks"}},
           .callBack = answered});
    wait(400);
    // The default button is listed first and stands on top, with the other 75 below it.
    EXPECT_NEAR(see("No thanks").contentBounds().center().y() - see("YES, I DO").contentBounds().center().y(),
                75, 1e-6);
    tap("No thanks");
    wait(400);
    EXPECT_THAT(calls, ElementsAre(2));
    // The first card must be gone without having stopped the second: full scale and full alpha
    // show that its opening ran to the end.
    ASSERT_EQ(all<card_alert>().size(), 1);
    EXPECT_EQ(see("Second").parent()->xScale(), 1);
    EXPECT_EQ(all<RoundedRect>().front()->parent()->alpha(), 1);
}

TEST_F(AlertCards, TheVeilClosesOnlyWhenAsked) {
    for (const bool tapOffToClose : {true, false}) {
        // No text is given, so the card shows the word "body", which the test then uses to find
        // it.
        alert({.tapOffToClose = tapOffToClose, .callBack = [this](int index) { calls.push_back(index); }});
        wait(400);
        tap("body");
        // The back key does not close these cards, whatever tapOffToClose says.
        back();
        EXPECT_TRUE(sees("body"));
        tap(kCorner);
        EXPECT_EQ(sees("body"), !tapOffToClose);
    }
    // Closing by the veil gives no answer, so the callback stays silent.
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(groundTouches + groundTaps, 0);
}

TEST_F(AlertCards, TheVeilCoversAWindowThatHasGrown) {
    // Lies beneath the veil and is taller than the grown window, so a tap that gets past the veil
    // is counted.
    stage().add<Rect>(640, 2000).at(kCentre).onTap([this] { ++groundTaps; });
    alert({});
    metrics().recompute({0, -200, 640, 1360}, {});
    // At y = -100 the point exists only in the grown window, which runs from -200 to 1160.
    tap(QPointF(320, -100));
    EXPECT_EQ(groundTaps, 0);
}

TEST_F(AlertCards, AVeryLongMessageLeavesTheButtonsOnTheScreen) {
    alert({.body = QString("A very long message. ").repeated(100), .buttons = {{.title = "Ok"}}});
    wait(400);
    // A tap lands only where the button really is, so the card closing proves that the button was
    // within reach.
    tap("Ok");
    EXPECT_THAT(all<card_alert>(), IsEmpty());
}

using Toasts = KitTest;

TEST_F(Toasts, CountedNoticesAddUpAndStayAnew) {
    // Its amount grows to 5 + 8 = 13 when the next notice with the same text arrives, and its time
    // on screen starts anew.
    showToast({.text = "coins", .onClose = [this](const Json&) { calls.push_back(1); }, .amount = 5});
    wait(1000);
    showToast({.text = "coins", .amount = 8});
    showToast({.text = "gems", .amount = 5});
    // Merges with a notice still waiting in the queue: 5 - 8 = -3. The one without an amount stays
    // separate.
    showToast({.text = "gems", .amount = -8});
    showToast({.text = "gems"});
    // Stops just short of two seconds after the renewal. The first notice must still stand here
    // and begin to leave within the next 33 ms.
    wait(1960);
    EXPECT_THAT(texts(), ElementsAre("+13 coins"));
    QV_Message& first = find<QV_Message>();
    EXPECT_FALSE(first.hideStart());
    wait(33);
    EXPECT_TRUE(first.hideStart());
    wait(300);
    EXPECT_THAT(texts(), ElementsAre("-3 gems"));
    wait(2200);
    EXPECT_THAT(texts(), ElementsAre("gems"));
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Toasts, TheQueueGoesOnHoweverAToastEnds) {
    // Only the second is forced. It takes the place of the first, but not before that one has
    // popped in.
    for (const int number : {1, 2, 3, 4})
        showToast({.text = QString::number(number),
                   .onClose = [=, this](const Json&) { calls.push_back(number); },
                   .force = number == 2});
    wait(150);
    EXPECT_THAT(texts(), ElementsAre("1")) << "Not even a forced one cuts a pop-in short";
    wait(400);
    EXPECT_THAT(texts(), ElementsAre("2"));
    // The second toast ends by being removed outright and the third by the back key. Either way
    // the queue must move on and each callback run once.
    find<QV_Message>().clean();
    wait(300);
    back();
    wait(300);
    EXPECT_THAT(texts(), ElementsAre("4"));
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(Toasts, PassOnTheValueThatEndedThem) {
    const std::pair<std::function<void(QV_Message&)>, Json> endings[] = {
        {[](QV_Message& toast) { toast.hide(7); }, 7},
        {[](QV_Message& toast) { toast.clean("now"); }, "now"},
        {[](QV_Message& toast) {
             toast.hide("first");
             toast.clean("second");
         },
         "first"},
        {[this](QV_Message&) { back(); }, Json()},
    };
    for (const auto& [end, value] : endings) {
        // Filled by reference from the callback, so the toast has to end before this goes out of
        // scope.
        std::vector<Json> told;
        auto& toast = stage().add<QV_Message>({.onClose = [&](const Json& given) { told.push_back(given); }});
        wait(300);
        end(toast);
        wait(300);
        EXPECT_THAT(told, ElementsAre(value));
    }
}

TEST_F(Toasts, StandOnABackingThatHidesTheTextBeneath) {
    // Weighs the channels by how bright they look. White comes to 1, so the backing of white text
    // must lie below 0.4.
    const auto lightness = [](Color color) { return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b; };
    for (const Color ink : {kWhite, Color::rgb(40, 40, 52)}) {
        auto& title = stage().add<QV_Text>("admin", titleFont(30).in(ink)).at(320, 100);
        // Placed at the height of the title, so the backing has to cover that text completely.
        auto& toast = stage().add<QV_Message>({.text = "Message copied", .color = ink, .y = 100});
        wait(300);
        const RoundedRect& backing = *all<RoundedRect>(toast).at(0);
        const Color fill = std::get<Color>(backing.fill());
        EXPECT_GT(std::abs(lightness(fill) - lightness(ink)), 0.6);
        EXPECT_GT(fill.a, 0.9);
        EXPECT_TRUE(backing.contentBounds().contains(title.contentBounds()));

        // The backing must grow with the new text, or the longer line would stick out of it.
        toast.update("A line much longer than the first");
        EXPECT_TRUE(backing.contentBounds().contains(all<Text>(toast).at(0)->contentBounds()));
        toast.clean();
        title.clean();
    }
}

TEST_F(Toasts, AnUntoldOneSaysWhichTextItIs) {
    // With six texts counted already, the next two made without a text call themselves label7 and
    // label8.
    QVG().instanceCounts["QV_Text"] = 6;
    stage().add<QV_Message>({});
    showToast({.y = 100});
    wait(50);
    EXPECT_THAT(texts(), ElementsAre("label7", "label8"));
}

TEST_F(Toasts, AnUncountedOneReplacesTheLast) {
    stage().add<QV_Message>({.text = "counted"});
    // Toasts made with unique_object = false share one identity, so the next of them removes this
    // one. The counted toast has its own and stays.
    stage().add<QV_Message>({.text = "old", .unique_object = false});
    stage().add<QV_Message>({.text = "new", .unique_object = false});
    EXPECT_THAT(texts(), ElementsAre("counted", "new"));
}

}  // namespace
}  // namespace vl
