/*
 * Overlays are opened, closed by each way out they offer, and checked for what they report and
 * what they leave behind. An overlay is deaf to touch and back key while it moves in or out, so
 * tests wait for the entrance before they act and for the exit before they read the answers.
 * Covers, back-key entries and running jobs serve as counters for leftovers. PlainOverlay is the
 * bare minimum for the common behaviour; the dialogs build on the same opening helper.
 */
#include "engine/widgets/indicators.h"
#include "kit/dialogs/card_achievements.h"
#include "kit/dialogs/confetti_burst.h"
#include "kit/dialogs/overlay_image_confirm.h"
#include "kit/dialogs/overlay_input.h"
#include "kit/dialogs/overlay_picker.h"
#include "kit/kit_test.h"
#include "kit/texts/rolling_numbers.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Overlay::Entrance;

// The smallest overlay that can be presented. Its Options are just the common Manner, and the
// using declarations make two members public so that a test can reach them.
class PlainOverlay : public Overlay {
public:
    using Options = Manner;

    explicit PlainOverlay(Options manner) : Overlay("PlainOverlay", std::move(manner)) {
        addText("Inside", regular(20));
    }

    using Overlay::backdrop;
    using Overlay::hideOnSwipe;
};

class Overlays : public KitTest {
protected:
    // Returns once the entrance is over, so that the caller can touch the overlay straight away.
    template <class T>
    T& open(typename T::Options options) {
        T& overlay = present<T>(stage().top(), std::move(options));
        wait(400);
        return overlay;
    }

    Callback record(int number) {
        return [this, number] { calls.push_back(number); };
    }
};

TEST_F(Overlays, WhileOneMovesNeitherTouchNorBackKeyCounts) {
    for (const Overlay::Entrance entrance : {SideSlide, CardZoom, SheetRise}) {
        calls.clear();
        // Runs inside the report of the first overlay and opens a second one, which must not be
        // harmed by the closing of the first.
        const auto openNext = [&] {
            calls.push_back(1);
            present<PlainOverlay>(stage().top(), {.entrance = entrance, .onClose = record(2)});
        };
        present<PlainOverlay>(stage().top(), {.entrance = entrance, .onClose = openNext});
        // Both come during the entrance and must neither close the overlay nor reach the ground.
        back();
        tap(kCorner);
        wait(300);
        EXPECT_EQ(see("Inside").contentBounds().center(), kCentre);

        back();
        // The overlay is already on its way out, so the second key and the tap must not close it
        // twice or hit the one that follows. Only one report is expected.
        back();
        tap(kCorner);
        wait(600);
        EXPECT_THAT(calls, ElementsAre(1));
        EXPECT_EQ(coverCount(), 0) << "The one opened from the report finishes opening";
        back();
        wait(300);
        EXPECT_THAT(calls, ElementsAre(1, 2));
    }
    // None of the three counts can be negative, so a sum of zero means that each is zero.
    EXPECT_EQ(groundTouches + coverCount() + backEntries(), 0);
}

TEST_F(Overlays, OneThatIsCleanedWithItsHolderLeavesNothingAndReportsNothing) {
    // The holder is cleaned during the entrance at 100 ms, at rest at 400 ms, and at 550 ms during
    // the exit that hide() began at 450 ms. In the first two passes that hide() must not come at
    // all, as its holder is gone.
    for (const double ms : {100, 400, 550}) {
        auto& holder = stage().add<Group>();
        PlainOverlay& overlay = present<PlainOverlay>(holder, {.onClose = record(1)});
        holder.after(450, [&] { overlay.hide(); });
        wait(ms);
        holder.clean();
        // The overlay went with its holder, and cleaning it once more must do no harm.
        overlay.clean();
        wait(400);
        EXPECT_EQ(coverCount() + backEntries(), 0) << ms;
    }
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Overlays, OneThatStaysCanBeShownAgain) {
    // Without cleansItself the sheet outlives its exit, so the reference stays good for the second
    // show().
    auto& sheet = open<PlainOverlay>({.entrance = SheetRise, .cleansItself = false});
    sheet.hideOnSwipe(sheet.backdrop());
    drag(kCentre, {320, 600});
    wait(300);
    // The hidden sheet must let touches through to the ground.
    tap(kCentre);
    EXPECT_EQ(groundTouches, 1);
    sheet.show();
    wait(400);
    EXPECT_EQ(see("Inside").contentBounds().center(), kCentre);
    back();
    // No wait here: the sheet stops counting as shown when the exit begins, not when it ends.
    EXPECT_FALSE(sheet.isShowing());
}

TEST_F(Overlays, TheConfirmCardTellsHowItWasClosed) {
    // Only the two labelled buttons give an answer; the other ways out report an empty one.
    const std::pair<Callback, std::optional<DialogAnswer>> cases[] = {
        {[this] { tap("Keep"); }, DialogAnswer::left},
        {[this] { tap("Remove"); }, DialogAnswer::right},
        {[this] { tap("round_close_button.png"); }, std::nullopt},
        {[this] {
             press({kCentre, kCorner});
         },
         std::nullopt},
        {[this] { back(); }, std::nullopt},
    };
    for (const auto& [close, expected] : cases) {
        std::vector<std::optional<DialogAnswer>> answers;
        open<overlay_image_confirm>({.title = "Sure?",
                                     .buttonLeft = "Keep",
                                     .buttonRight = "Remove",
                                     .width = 600,
                                     .height = 600,
                                     .onClose = [&](auto answer) { answers.push_back(answer); }});
        // A tap on the card itself must not close it, or the answer would not match the case.
        tap(kCentre);
        close();
        wait(300);
        EXPECT_THAT(answers, ElementsAre(expected));
    }
}

class InputDialog : public Overlays {
protected:
    // Turns each answer into one string, with the button before the colon and the text after it,
    // so that a test can compare the whole list.
    overlay_input& ask() {
        const auto answered = [this](std::optional<overlay_input::Answer> answer) {
            answers << (!answer
                            ? "dismissed"
                            : (answer->which == DialogAnswer::right ? "right:" : "other:") + answer->text);
        };
        return open<overlay_input>({.buttonRight = "Add", .width = 400, .height = 240, .onClose = answered});
    }

    QStringList answers;
};

TEST_F(InputDialog, TheRightButtonWorksOnlyWithAText) {
    ask();
    type("x");
    eraseText();
    tap("Add");
    wait(300);
    EXPECT_THAT(answers, IsEmpty());
    type("code");
    tap("Add");
    // The focus is given up as soon as the button is tapped, before the dialog has gone.
    EXPECT_EQ(stage().input().keyboardFocus(), nullptr);
    wait(300);
    EXPECT_THAT(answers, ElementsAre("right:code"));
}

TEST_F(InputDialog, EveryWayOutReportsOnce) {
    ask();
    // Enter is accepted without a text, unlike the right button, and reports the other answer with
    // nothing after the colon.
    enter();
    wait(300);
    ask();
    type("lost");
    // Leaving by a tap outside drops the typed text; the report is a plain dismissal.
    tap(kCorner);
    wait(300);
    overlay_input& cleaned = ask();
    // Unlike a plain overlay, this dialog does report when it is cleaned, at once and only the
    // first time.
    cleaned.clean();
    cleaned.clean();
    EXPECT_THAT(answers, ElementsAre("other:", "dismissed", "dismissed"));
}

class Picker : public Overlays {
protected:
    overlay_picker& pick() {
        const auto answered = [this](std::optional<TimeTable> span) {
            // Records the chosen span in seconds, or -1 if there is none.
            calls.push_back(span ? int(span->totalSeconds) : -1);
        };
        return open<overlay_picker>(
            {.showTime = true, .selectedIndexes = {2, 1, 3, 1, 2, 1}, .onClose = answered});
    }
};

TEST_F(Picker, TheDateFollowsTheWheels) {
    overlay_picker& picker = pick();
    see("Jul 27, 2024");
    const QPointF days = see("Days").contentBounds().center() - QPointF(80, 0);
    // A row of the wheel is 45 units high, so this turns it by five days: the span grows from 45
    // to 50 days and the date moves from Jul 27 to Aug 01.
    drag(days, days - QPointF(0, 5 * 45));
    wait(400);
    see("Aug 01, 2024");
    EXPECT_EQ(picker.getTimeTable().day, 6);
    EXPECT_EQ(picker.getTimeTable().epoch, now() + 50 * 86400);
    tap(days + QPointF(80, 90));
    EXPECT_TRUE(picker.isShowing()) << "A tap on the wheels closes nothing";
}

TEST_F(Picker, ATapOrALongDragAcceptsAndTheBackKeyDoesNot) {
    pick();
    const QRectF rest = see("Days").contentBounds();
    // A drag of 50 units springs back, while the 51 units of the next one close the picker and
    // accept. Both the drag and the tap then give 45 * 86400 = 3888000 seconds.
    drag(kCentre, {320, 530});
    wait(300);
    EXPECT_EQ(see("Days").contentBounds(), rest);
    drag(kCentre, {320, 531});
    wait(300);
    pick();
    tap(kCentre);
    wait(300);
    pick();
    back();
    wait(300);
    EXPECT_THAT(calls, ElementsAre(3888000, 3888000, -1));
}

TEST_F(Overlays, CongratulationsFillTheirRingAndGoAtATapBesideThePanel) {
    // Taken before the card opens, to show at the end that none of its animations is still
    // running.
    const int jobs = Job::activeCount();
    open<card_achievements>({.centerPiece = card_achievements::CenterPiece::percentage, .number = 0.57});
    // Gives the ring and the digits time to arrive at their final values; 0.57 is shown as 57.
    wait(1400);
    EXPECT_DOUBLE_EQ(find<ProgressRing>().progress(), 0.57);
    EXPECT_EQ(find<QV_RollingNumbers>().description(), "57");
    EXPECT_TRUE(find<ConfettiBurst>().contentBounds().intersects(stage().visibleArea()));
    tap(kCentre);
    see("Congratulations!");
    tap(kCorner);
    wait(100);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(Job::activeCount(), jobs);
}

}  // namespace
}  // namespace vl
