/*
 * Simulated fingers land on the kit's buttons, move and lift. The results are read mainly from
 * `calls`, from the number of screen covers and from the touches that reach the ground behind.
 * Most buttons sit at the centre of the screen, so a touch at kCentre hits them and one at kCorner
 * misses. Where a test is about how an animation ends, it waits before it checks.
 */
#include "kit/buttons/QV_BackButton.h"
#include "kit/buttons/QV_Button.h"
#include "kit/buttons/QV_FancyButton.h"
#include "kit/buttons/QV_FancyInfoButton.h"
#include "kit/dialogs/video_popup.h"
#include "kit/kit_test.h"
#include "platform/dialogs.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public KitTest {
protected:
    ButtonCallback record() {
        return [this](int identifier) { calls.push_back(identifier); };
    }

    // Sets no identifier, so a press on the pill records 0.
    QV_FancyButton& addPill(Group& parent = stage().top()) {
        return parent.add<QV_FancyButton>({.text = "Go", .width = 200, .callBack = record()}).at(kCentre);
    }
};

TEST_F(Buttons, APressCoversTheScreenAndCallsBackOnlyWhenLiftedOnTheBody) {
    QV_FancyButton& pill = addPill();
    const Color rest = pill.button().tint();
    press({kCentre});
    EXPECT_EQ(coverCount(), 1);
    EXPECT_NE(pill.button().tint(), rest);
    touch(Phase::Ended, kCentre);
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_EQ(groundTaps, 0);

    // Leaving the body gives up the press for good: the finger slides 26 units down and is back at
    // the centre when it lifts, yet nothing is called. A cancelled touch calls nothing either.
    stroke({kCentre, {320, 506}, kCentre});
    press({kCentre});
    touch(Phase::Cancelled, kCentre);
    // The width of 200 covers x from 220 to 420, so this point is 15 units outside it.
    tap(QPointF(205, 480));  // On the left cap.
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_EQ(pill.button().tint(), rest);
    EXPECT_EQ(coverCount(), 0);
}

TEST_F(Buttons, InAListADragBeyondFifteenUnitsScrollsInstead) {
    ScrollView& list = addList();
    addPill(list);
    // From 480 to 465 is exactly 15 units, which still counts as a press.
    stroke({kCentre, {320, 465}});
    EXPECT_THAT(calls, ElementsAre(0));

    // The step to 464 makes 16 units and turns the touch into a scroll. The offset is counted from
    // there and not from the landing point: 464 - 454 = 10.
    press({kCentre, {320, 464}, {320, 454}});
    EXPECT_DOUBLE_EQ(list.offset().y(), 10);
    wait(300);
    touch(Phase::Ended, {320, 454});
    EXPECT_THAT(calls, ElementsAre(0));
    // The pill has moved with the list, so it is found by its caption instead of its old position.
    tap("Go");
    EXPECT_THAT(calls, ElementsAre(0, 0));
}

TEST_F(Buttons, InAListAFingerThatStraysOffButDragsNoFurtherThanTheCutoffStillPresses) {
    // The same stroke runs in a list and then on the bare stage, and the identifier tells which
    // button fired. The finger ends 7 units past the edge after a drag of 12, which is within the
    // list's cutoff of 15, so only the button in the list answers.
    for (const int inList : {1, 0}) {
        Group& parent = inList ? addList() : stage().top();
        auto& button =
            parent.add<QV_BackButton>({.touchDown = false, .callBack = record(), .identifier = inList})
                .at(kCentre);
        stroke({{320, 505}, {320, 517}});  // The area ends at 510.
        button.clean();
    }
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Buttons, NoCoverOutlivesAnInterruptedPressOrBounce) {
    const std::pair<const char*, std::function<void(Button&)>> cases[] = {
        {"switched off", [](Button& button) { button.active(false); }},
        {"cleaned", [](Button& button) { button.clean(); }},
        {"cleaned by its callback",
         [](Button& button) { button.updateCallBack([&button] { button.clean(); }); }},
        {"bounced twice",
         [this](Button& button) {
             button.updateCallBack({});
             button.animate();
             // Starts the second bounce while the first is still under way; the scale must come
             // back to exactly 1 all the same.
             wait(100);
             button.animate();
         }},
    };
    for (const auto& [name, interrupt] : cases) {
        // Held weakly because two of the cases clean the button, and the checks below must not
        // touch one that is gone.
        const Weak<QV_FancyButton> pill = addPill();
        press({kCentre});
        interrupt(*pill);
        touch(Phase::Ended, kCentre);
        wait(300);
        EXPECT_EQ(coverCount(), 0) << name;
        EXPECT_THAT(calls, IsEmpty()) << name;
        EXPECT_TRUE(!pill || pill->xScale() == 1) << name;
        pill.clean();
    }
}

TEST_F(Buttons, OneThatIsSwitchedOffLetsTouchesThrough) {
    QV_FancyButton& pill = addPill();
    // While the pill is off, the tap reaches the ground and counts there. Once it is on again it
    // keeps the tap to itself, so groundTouches stays at 1.
    pill.active(false);
    tap(kCentre);
    EXPECT_EQ(groundTouches, 1);
    pill.active(true);
    tap(kCentre);
    EXPECT_EQ(groundTouches, 1);
    EXPECT_THAT(calls, ElementsAre(0));
}

TEST_F(Buttons, TheBackButtonFiresAsTheFingerLandsUnlessToldOtherwise) {
    stage().add<QV_BackButton>({.callBack = record(), .identifier = 1}).at(kCentre);
    // The finger slides away to the corner before it lifts, but the callback was already made on
    // landing.
    stroke({{365, 480}, kCorner});
    EXPECT_THAT(calls, ElementsAre(1));

    // Lies on top of the first back button and takes its touches, so identifier 1 is not recorded
    // again. With touchDown off, the stroke that ends in the corner calls nothing and only the tap
    // does.
    auto& close =
        stage()
            .add<QV_BackButton>({.rotation = 0, .touchDown = false, .callBack = record(), .identifier = 2})
            .at(kCentre);
    stroke({kCentre, kCorner});
    tap(kCentre);
    wait(500);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_EQ(close.icon().rotation(), 0);
    EXPECT_EQ(close.icon().xScale(), 1);
}

TEST_F(Buttons, CaptionsShrinkToOneLineAndOnlyThePillsIsFittedAgain) {
    const QString sentence = "Far too long for such a small button";
    // The cast is to a reference, so a node that is not a Text throws instead of giving a null
    // pointer.
    const auto sizeOf = [this](const QString& text) { return dynamic_cast<Text&>(see(text)).style().size; };
    QV_FancyButton& pill = addPill();
    pill.setText(sentence);
    EXPECT_LE(measureText(sentence, regular(sizeOf(sentence))).width(), 200);
    // The pill fits each new text from the full size, so a short one is back at 24.
    pill.setText("Short");
    EXPECT_EQ(sizeOf("Short"), 24);
    pill.clean();

    auto& button =
        stage()
            .add<QV_Button>(
                {.width = 200, .height = 80, .line = {sentence}, .secondLine = QV_Button::Line{"Below"}})
            .at(kCentre);
    // The first line keeps the size that the long sentence was shrunk to, while the second stays
    // at 24. The two lines sit a quarter of the height of 80 above and below the middle.
    button.setText("Above", "Beneath");
    EXPECT_LT(sizeOf("Above"), 24);
    EXPECT_EQ(sizeOf("Beneath"), 24);
    EXPECT_EQ(see("Above").y(), -20);
    EXPECT_EQ(see("Beneath").y(), 20);
}

TEST_F(Buttons, TheInfoButtonRisesToFitItsPanelAndFoldsBack) {
    auto& info = stage()
                     .add<QV_FancyInfoButton>({.text = "Help",
                                               .width = 400,
                                               .longText = "Explanation",
                                               .onToggleClose = [&] { calls.push_back(1); }})
                     .at(320, 700);
    EXPECT_FALSE(sees("Explanation"));
    tap("Help");
    wait(300);
    see("Explanation");
    EXPECT_EQ(info.y(), 425);

    // This tap starts the fold and the next one catches it before it is done. The button therefore
    // ends up raised again, and onToggleClose, which reports only a completed fold, is not called.
    tap(QPointF(320, 900));  // On the panel.
    tap("Help");
    wait(300);
    EXPECT_EQ(info.y(), 425) << "A touch while it folds unfolds it again";
    EXPECT_THAT(calls, IsEmpty());

    tap("Help");
    wait(200);
    EXPECT_EQ(info.y(), 700);
    EXPECT_FALSE(sees("Explanation"));
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Buttons, AVideoThatFailsOrIsCleanedLeavesTheAppFree) {
    auto& info = stage()
                     .add<QV_FancyInfoButton>({.text = "Help", .width = 400, .linkVideo = "file:///film.mp4"})
                     .at(320, 100);
    tap("Help");
    wait(300);
    tap("Watch Video Here");
    EXPECT_TRUE(device().dialogs().isBusy());
    wait(600);
    see("Error!");
    EXPECT_THAT(all<VideoPopup>(), IsEmpty());
    EXPECT_FALSE(device().dialogs().isBusy());

    tap("OK");
    wait(300);
    tap("Watch Video Here");
    // Stops the test if no popup is open, since the checks after the cleaning would then prove
    // nothing.
    ASSERT_EQ(all<VideoPopup>().size(), 1);
    // Cleaning the button takes its open popup along, and with it the cover and the busy state of
    // the dialogs.
    info.clean();
    EXPECT_EQ(coverCount(), 0);
    EXPECT_FALSE(device().dialogs().isBusy());
}

}  // namespace
}  // namespace vl
