/*
 * Exercises what the rest of the kit is built on: the back key's stack, presses, fitted text,
 * object ids, debug lines and stacks of cards. Each group runs on the KitTest stage, where touches
 * and time are simulated and calls records what ran. The back key tests depend on the order in
 * which entries are registered, and the card tests on waiting until a resize has finished moving.
 */
#include "engine/display/scenes.h"
#include "kit/base/card.h"
#include "kit/base/card_stack.h"
#include "kit/controls/overlay_object_scroller.h"
#include "kit/dialogs/card_alert.h"
#include "kit/kit_test.h"
#include "kit/texts/rolling_numbers.h"
#include "support/log_capture.h"

namespace vl {
namespace {

using testing::ElementsAre;

using BackKey = KitTest;

TEST_F(BackKey, RunsOnlyTheTopEntryAndOnlyWhileNothingBlocksIt) {
    android_button_handler& stack = *QVG().android_button_handler;
    Owner owner;
    // A new entry starts out blocked, so a test has to unblock it before the key can run it.
    const auto entry = [&](int number) {
        return stack.register_action(owner, [=, this] { calls.push_back(number); });
    };
    const auto first = entry(1), second = entry(2), third = entry(3);
    first.block_back_button(false);
    back();  // The top entry is still blocked, and the key goes no deeper.
    third.block_back_button(false);
    second.clean();
    // Blocks the whole stack, whatever the entries allow. The press that follows is lost, not kept
    // for later.
    stack.block();
    back();
    stack.unblock();
    back();
    // Running an entry does not remove it. Without this, the next press would run 3 again.
    third.clean();
    back();
    EXPECT_THAT(calls, ElementsAre(3, 1));

    // With only the first entry left, the new one takes position 2, which second used to hold. The
    // stale handles below must neither block nor remove it.
    entry(4).block_back_button(false);
    for (const BackActionHandle& stale : {second, third}) {
        stale.block_back_button(true);
        stale.clean();
    }
    back();
    EXPECT_THAT(calls, ElementsAre(3, 1, 4));
}

TEST_F(BackKey, ANewEntryTakesThePositionAfterTheHighestInUse) {
    android_button_handler& stack = *QVG().android_button_handler;
    Owner owner;
    const auto first = stack.register_action(owner), second = stack.register_action(owner),
               third = stack.register_action(owner);
    // Removing an entry from the middle leaves a gap: third keeps index 3 and does not move down.
    stack.unregister_action(2);
    EXPECT_FALSE(second.isRegistered());
    EXPECT_EQ(third.index(), 3);
    third.clean();
    // With third gone too, the highest position in use is first's, so the new entry follows
    // directly after it.
    EXPECT_EQ(stack.register_action(owner).index(), first.index() + 1);
}

TEST_F(BackKey, GoesToThePageDrawnOnTopWhicheverRegisteredFirst) {
    stage().scenes().add<Scene>("scene");
    stage().scenes().gotoScene("scene");
    Group& scene = *stage().scenes().current();
    // Opens a page whose back action notes its number and then closes the page, so each press
    // uncovers the next one.
    const auto open = [this](Group& layer, int number) -> Group& {
        auto& page = layer.add<Group>();
        QVG()
            .android_button_handler
            ->register_action(page,
                              [this, &page, number] {
                                  calls.push_back(number);
                                  page.clean();
                              })
            .block_back_button(false);
        return page;
    };
    // A page that pops up over the scenes, and one that opens in the scene beneath it, in either order.
    for (const bool popUpFirst : {true, false}) {
        // The page in the top layer has to answer first in both rounds. A plain stack would favour
        // the one registered last.
        calls.clear();
        if (popUpFirst)
            open(stage().top(), 1);
        open(scene, 2);
        if (!popUpFirst)
            open(stage().top(), 1);
        back();
        back();
        EXPECT_THAT(calls, ElementsAre(1, 2));
    }

    // A page that waits hidden above the others leaves the key to what is in sight, whenever it came.
    for (const bool hiddenFirst : {true, false}) {
        calls.clear();
        // Made before or after the visible page, depending on the round. It is hidden at once in
        // either case.
        Group* waiting = hiddenFirst ? &open(stage().top(), 1) : nullptr;
        if (waiting)
            waiting->setVisible(false);
        open(scene, 2);
        if (!waiting)
            (waiting = &open(stage().top(), 1))->setVisible(false);
        back();
        // The first press closed only the visible page, so this one still exists and gets the key
        // as soon as it is shown.
        waiting->setVisible(true);
        back();
        EXPECT_THAT(calls, ElementsAre(2, 1)) << hiddenFirst;
    }
}

class Press : public KitTest {
protected:
    // Unscoped so that the values convert to int and fit into calls.
    enum { kStart, kEnd, kCancel };

    void listenOn(Node& node) {
        // Makes one handler for each phase. The number is copied into the inner lambda, which
        // outlives this call.
        const auto note = [this](int what) { return [this, what](const Touch&) { calls.push_back(what); }; };
        touchHandlerV2(node,
                       {.touchStart = note(kStart), .touchEnd = note(kEnd), .touchCancel = note(kCancel)});
    }
};

TEST_F(Press, LeavingCancelsOnceAndComingBackRevivesNothing) {
    listenOn(stage().add<Rect>(100, 100).at(kCentre));
    // The tile reaches 50 to each side of its centre, so 80 to the right is outside. Returning
    // before the finger lifts must not count as an end.
    stroke({kCentre, {400, 480}, kCentre});
    tap(kCentre);
    EXPECT_THAT(calls, ElementsAre(kStart, kCancel, kStart, kEnd));
}

TEST_F(Press, InAListADragIsMeasuredFromItsFirstMove) {
    ScrollView& list = addList();
    listenOn(list.add<Rect>(200, 200).at(kCentre));
    // The first jump of 30 only sets the starting point. From 450 to 440 is a move of 10, still
    // short of a drag, so the press ends normally.
    stroke({kCentre, {320, 450}, {320, 440}});
    EXPECT_THAT(calls, ElementsAre(kStart, kEnd));

    // From 479 to 468 is 11, which makes it a drag and cancels the press. Scrolling counts from
    // there: 468 - 368 = 100.
    press({kCentre, {320, 479}, {320, 468}, {320, 368}});
    EXPECT_THAT(calls, ElementsAre(kStart, kEnd, kStart, kCancel));
    EXPECT_DOUBLE_EQ(list.offset().y(), 100);
}

TEST_F(Press, FeedbackDoesNotShrinkTheTargetFromUnderTheFinger) {
    auto& tile = stage().add<Rect>(100, 100).at(kCentre);
    onPress(tile, [&] { calls.push_back(1); });
    // The finger is 49 from the centre of a tile that reaches 50. Once the pressed tile shrinks
    // below 0.98 its edge lies inside the finger, yet lifting there must still count.
    press({{369, 480}});
    EXPECT_LT(tile.xScale(), 1);
    touch(Phase::Ended, {369, 480});
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_EQ(tile.xScale(), 1);
    EXPECT_EQ(groundTaps, 0);
}

TEST_F(Press, AToolTipExplainsItselfAndItsUnderlineGoesWithIt) {
    auto& page = stage().add<Group>();
    auto& figure = page.add<Rect>(100, 40).at(kCentre);
    addToolTip(figure, "Score", "How it is counted");
    // The figure spans 270 to 370 and ends at 500. Its underline is 10 shorter at each side and
    // takes up the last 2 units of the height.
    EXPECT_EQ(page.child(1).bounds(), QRectF(280, 498, 80, 2));
    tap(kCentre);
    wait(400);
    see("How it is counted");
    tap("Ok");
    EXPECT_FALSE(sees("Score"));
    // The underline is a sibling and not a child of the figure, so it needs to be removed along
    // with it.
    figure.clean();
    EXPECT_EQ(page.childCount(), 0);
}

using FittedText = KitTest;

TEST_F(FittedText, TakesTheLargestSizeThatFitsAndGrowsBack) {
    const QString sentence = "A sentence that needs a good three lines at its full size, and some more";
    auto& text = stage().add<QV_Text>(sentence, regular(20), fitted(300, 40));
    EXPECT_LE(text.height(), 40);
    // One size larger would no longer fit, which proves that the size chosen is the largest and
    // not just a small enough one.
    EXPECT_GT(measureText(sentence, regular(text.style().size + 1), 300).height(), 40);

    // Set before the new text so that the check below also shows that fitting anew keeps the
    // colour.
    text.setTextColor(kBlack);
    text.setText("Short");
    EXPECT_EQ(text.style().size, 20);
    EXPECT_EQ(text.style().color, kBlack);
    // With a width alone the text wraps and keeps its size. Only a limit on height or on lines
    // makes it shrink.
    EXPECT_EQ(stage().add<QV_Text>(sentence, regular(20), wrapped(100)).style().size, 20);
    EXPECT_LE(stage().add<QV_Text>(sentence, regular(20), oneLine(300)).width(), 300);
}

TEST_F(FittedText, ShrinksToKeepAWordWholeButWrapsAScriptWithoutBlanks) {
    const auto sizeOf = [](const QString& text) {
        // Leaves 70 percent of what the text needs on one line at size 30. A single word must then
        // shrink to 0.7 * 30 = 21 or less, while Japanese can break between characters and keeps
        // 30.
        const double width = 0.7 * measureText(text, regular(30)).width();
        return stage().add<QV_Text>(text, regular(30), fitted(width, 200)).style().size;
    };
    EXPECT_LE(sizeOf("Benachrichtigungen"), 21);
    EXPECT_EQ(sizeOf("このアカウントの追跡を停止しますか"), 30);
}

TEST_F(FittedText, IsCroppedAtFullSizeWhenNoSizeFits) {
    LogCapture log;
    // Fifty lines cannot fit into a height of 10 at any size. The text then returns to full size,
    // is cut to the box and says so in the log.
    auto& text = stage().add<QV_Text>(QString("line\n").repeated(50), regular(20), fitted(100, 10));
    EXPECT_EQ(text.style().size, 20);
    EXPECT_EQ(text.size(), QSizeF(100, 10));
    EXPECT_TRUE(log.contains("Text too long for width/height"));
}

TEST_F(FittedText, AnUntoldTextSaysWhichItIs) {
    QVG().instanceCounts["QV_Text"] = 6;
    EXPECT_EQ(stage().add<QV_Text>(regular(20)).getText(), "label7");
}

using Ids = KitTest;

TEST_F(Ids, AreNumberedUnlessSharedAndCountedEitherWay) {
    // Each maker takes whether the object is to be unique and returns the id it was given.
    const std::tuple<QString, std::function<QString(bool)>> kinds[] = {
        {"QV_Text",
         [](bool unique) { return stage().add<QV_Text>("a", regular(20), Fit{}, identityFor(unique)).id(); }},
        {"card_alert", [](bool unique) { return stage().add<card_alert>({.unique_object = unique}).id(); }},
    };
    for (const auto& [className, make] : kinds) {
        QVG().instanceCounts[className] = 0;
        // A shared object carries the bare class name but still raises the count. The unique one
        // after it is therefore number 2, and three objects leave the count at 3.
        EXPECT_EQ(make(false), className);
        EXPECT_EQ(make(true), "2_" + className);
        EXPECT_EQ(make(false), className);
        EXPECT_EQ(QVG().instanceCounts[className], 3);
    }
}

using DebugLines = KitTest;

TEST_F(DebugLines, PrintOnlyWhileTheirFlagIsSet) {
    const struct {
        std::function<void(KitTest&)> act;
        QString line;
        // Marks a line that has to appear with the flag off as well.
        bool always = false;
    } cases[] = {
        {[](KitTest&) {
             // Its end at the close of the lambda takes the entry off the stack. The next case
             // needs that, since it expects index 0.
             Owner owner;
             QVG().android_button_handler->register_action(owner, {});
         },
         "android_button_handler: Registered back action"},
        {[](KitTest& test) { test.back(); }, "android_button_handler: index\t0\tthe_action was nil"},
        {[](KitTest&) {
             Owner owner;
             QVG().android_button_handler->register_action(owner).clean();
         },
         "android_button_handler: removing index"},
        {[](KitTest& test) {
             showAlert({.buttons = {}});
             // Lets the pop-in finish, because the alert ignores the back key until then.
             test.wait(400);
             test.back();
             test.wait(200);
         },
         "QV_Alert: Window Closed"},
        {[](KitTest& test) {
             stage().add<QV_RollingNumbers>({}).at(kCentre);
             test.tap(kCentre);
         },
         "QV_RollingNumbers: callBack"},
        {[](KitTest&) { stage().add<overlay_object_scroller>({}).hide(); },
         "overlay_object_scroller: Window Closed", true},
    };
    for (const bool debug : {false, true}) {
        QVG().DEBUG = debug;
        for (const auto& [act, line, always] : cases) {
            // A fresh capture for each case, so a line left by an earlier one cannot satisfy the
            // check.
            LogCapture log;
            act(*this);
            EXPECT_EQ(log.contains(line), debug || always) << line.toStdString() << " with DEBUG " << debug;
        }
    }
}

class PlainCard : public Card {
public:
    // Draws itself from its own constructor, because during Card's constructor a virtual call
    // would not yet reach the createContent() below.
    explicit PlainCard(double height, Origin origin = Origin::Centre) : Card("PlainCard", origin) {
        update(height);
    }

    void update(double height) {
        // Stored before rebuilding, as createContent() reads it to size the background.
        height_ = height;
        rebuild();
    }

    using Card::resize;

private:
    void createContent() override { addBackground({600, height_}); }

    double height_ = 0;
};

class Stack : public KitTest {
protected:
    CardStack& stack = stage().add<CardStack>({.size = {640, 200}, .margin = 10});
};

TEST_F(Stack, MovesTheCardsBelowOneThatGrowsAndBack) {
    stack.push<PlainCard>(100);
    auto& second = stack.push<PlainCard>(200);
    auto& third = stack.push<PlainCard>(50);
    auto& hanging = stack.push<PlainCard>(80, Card::Origin::Top);
    const auto places = [&] { return std::vector{second.y(), third.y(), hanging.y()}; };
    // Each card starts 10 below the one above: the second spans 120 to 320 with its centre at 220,
    // the third 330 to 380 with its centre at 355. The last is placed by its top edge, so it reads
    // 390.
    EXPECT_THAT(places(), ElementsAre(220, 355, 390));

    // The top stays at 120 and the height grows by 100, so the centre moves by 50 to 270 while the
    // cards below move by the full 100.
    second.resize(300);
    wait(500);
    EXPECT_THAT(places(), ElementsAre(270, 455, 490));
    EXPECT_GE(stack.scrollSize().height(), hanging.bottom());

    // Zero stands for the height of the card's own content and not for an empty card, so
    // everything returns to where it was.
    second.resize(0);
    wait(500);
    EXPECT_THAT(places(), ElementsAre(220, 355, 390));
}

TEST_F(Stack, AReplacedOrRebuiltCardMovesTheOthersOnlyAtTheNextResize) {
    auto& first = stack.push<PlainCard>(100);
    auto& second = stack.push<PlainCard>(100);
    first.clean();
    // add() only creates the card on the stack. customInsert() then gives it a position, counted
    // from 1.
    auto& taller = stack.add<PlainCard>(200);
    stack.customInsert(taller, 1);
    // Still where the first card, 100 high, had put it: 10 + 100 + 10 + 50 = 170.
    EXPECT_EQ(second.y(), 170);

    taller.update(300);
    // The rebuild alone moves nothing. This resize makes the stack place its cards again: the
    // taller one spans 10 to 310, and the next has its centre at 320 + 50 = 370.
    taller.resize(0);
    wait(500);
    EXPECT_EQ(taller.top(), 10);
    EXPECT_EQ(second.y(), 370);
}

}  // namespace
}  // namespace vl
