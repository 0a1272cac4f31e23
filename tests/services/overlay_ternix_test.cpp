/*
 * Opens the overlay with the other apps on an otherwise empty stage and works it by drag, tap,
 * back key and game pad. The fixture waits until promoted apps have arrived, because the tests
 * compare against that list by index, and it counts how often the overlay reports its closing. Two
 * further tests check the layout's arithmetic without a stage.
 */
#include "services/overlay_ternix.h"

#include "drive/driver.h"
#include "engine/widgets/scroll_view.h"
#include "support/scripted_controller.h"
#include "support/test_core.h"

namespace vl {
namespace {

// The scroll offset at which the second card rests in the middle.
constexpr double kStep = 440;

class OtherAppsTest : public testing::Test {
protected:
    OtherAppsTest() {
        app.waitUntil([] { return !promotedApps().empty(); });
    }

    overlay_ternix& open() {
        auto& overlay = stage().add<overlay_ternix>({.onClose = [this](const Json& value) {
            ++closed;
            closedWith = value;
        }});
        overlay.show();
        return overlay;
    }

    ScrollView& carousel() { return app.find<ScrollView>(); }
    QPointF middle() { return carousel().contentBounds().center(); }
    // Moving the finger to the left raises the carousel's offset.
    void dragLeft(double distance) { app.drag(middle(), middle() - QPointF(distance, 0)); }

    Driver app{{.start = Driver::Start::EmptyStage}};
    int closed = 0;
    Json closedWith;
};

TEST_F(OtherAppsTest, SettlesOnTheNearestCardASecondAfterTheLastDrag) {
    open();
    app.wait(400);
    app.see(promotedApps()[0].id() + "_card.png");

    // Drags of 100 and 200 add up to about 300. The second starts 700 ms after the first, so the
    // wait of one second must begin anew: 700 ms later the offset is still near 300, and after
    // 1300 ms it has settled on 440, which is nearer to 300 than 0 is.
    dragLeft(100);
    app.wait(700);
    dragLeft(200);
    app.wait(700);
    EXPECT_NEAR(carousel().offset().x(), 300, 40);
    app.wait(600);
    EXPECT_EQ(carousel().offset().x(), kStep);

    app.tap(middle());
    EXPECT_EQ(app.shell().opened, QStringList{*promotedApps()[1].url()});
}

TEST_F(OtherAppsTest, TheBackKeyWaitsForTheEntranceAndReportsOnce) {
    open();
    // Pressed while the overlay still enters, the key is ignored and not remembered.
    app.back();
    app.wait(400);
    EXPECT_EQ(closed, 0);

    app.back();
    app.back();
    app.wait(400);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedWith["action"], "canceled");
    EXPECT_FALSE(app.sees("Try our other apps"));
}

TEST_F(OtherAppsTest, AnEmptyListCanBeFilledLaterAndOpensOnlyWebAddresses) {
    QVG().Ternix_apps = Json::array();
    overlay_ternix& overlay = open();
    app.wait(400);
    // Waits longer than the settling second, so that settling also runs with no card to choose.
    dragLeft(200);
    app.wait(1500);

    for (const char* list : {R"([{"url":"file:///bin/sh"}])", R"([7,{}])"}) {
        QVG().Ternix_apps = Json::parse(list);
        overlay.update();
        app.wait(200);
        app.tap(middle());
    }
    // Two taps open a single address, and it is one of the maker's pages, so the file address was
    // not passed on.
    ASSERT_EQ(app.shell().opened.size(), 1);
    EXPECT_TRUE(setup().maker_pages.contains(app.shell().opened[0]));

    app.tap("button_large_greater.png");
    app.wait(400);
    EXPECT_EQ(closed, 1);
}

TEST_F(OtherAppsTest, AGamePadScrollsOpensAndCloses) {
    ScriptedController pad;
    open();
    app.wait(400);
    // Unlike a drag, a press moves by a whole card, so there is no settling to wait for.
    pad.press(GameController::Button::move_right);
    app.wait(200);
    EXPECT_EQ(carousel().offset().x(), kStep);

    pad.press(GameController::Button::A);
    pad.press(GameController::Button::B);
    app.wait(200);
    EXPECT_EQ(app.shell().opened, QStringList{*promotedApps()[1].url()});
    EXPECT_EQ(closed, 1);
}

TEST(CarouselLayout, LandscapeHasSmallCardsAndNoBanner) {
    const CarouselLayout layout(960, 50, {960, 640});
    EXPECT_DOUBLE_EQ(layout.cardSize.width(), 384);
    EXPECT_FALSE(layout.bannerSize);
}

TEST(CarouselLayout, TheLastCardReachesTheMiddleOfAnyWindow) {
    for (const double width : {640, 1100, 2400}) {
        const CarouselLayout layout(width, 0);
        // The scroll width less the window's width is the furthest offset that can be reached. It
        // must not fall short of the offset of card 3, the last of four; 1e-9 allows for rounding.
        EXPECT_GE(layout.scrollWidth(4) - width + 1e-9, layout.offsetOf(3)) << width;
    }
}

}  // namespace
}  // namespace vl
