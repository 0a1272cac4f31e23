/*
 * Check box, radio, slider and scroller are worked by touch, and their callbacks are compared with
 * the values they hold. Changes made from code must stay silent, so each expected list in `calls`
 * also shows what was not reported. The scroller tests read the position of the content instead,
 * during a drag, after a lift or once the glide has run out.
 */
#include "kit/buttons/QV_FancyButton.h"
#include "kit/controls/QV_CheckBox.h"
#include "kit/controls/QV_Radio.h"
#include "kit/controls/QV_Slider.h"
#include "kit/controls/overlay_object_scroller.h"
#include "kit/kit_test.h"

namespace vl {
namespace {

using testing::ElementsAre;

using Controls = KitTest;

TEST_F(Controls, TheCheckBoxCallsBackOnlyForTouches) {
    // Declared ahead of the box because the callback needs it; it is set only when add() has
    // returned, and read only once a touch arrives.
    QV_CheckBox* box = nullptr;
    box = &stage()
               .add<QV_CheckBox>({.text = "Agree", .callBack = [&] { calls.push_back(box->isChecked()); }})
               .at(kCentre);
    const QPointF square = kCentre + QPointF(-75, -4);
    tap("Agree");
    tap(square);
    stroke({square, kCorner});
    box->checkBox(true);
    EXPECT_THAT(calls, ElementsAre(true, false));
    EXPECT_TRUE(box->isChecked());
}

TEST_F(Controls, EveryRadioOptionIsInReachAndClearOfItsText) {
    for (const auto location : {QV_Radio::TextLocation::right, QV_Radio::TextLocation::left}) {
        auto& radio = stage()
                          .add<QV_Radio>({.textLocation = location,
                                          .onEnded = [this](int value) { calls.push_back(value); }})
                          .at(kCentre);
        for (const Image* image : all<Image>()) {
            for (const Text* text : all<Text>())
                EXPECT_FALSE(image->contentBounds().intersects(text->contentBounds()));
        }
        // Only the unselected option shows this image, so the tap picks the second one. Setting 3
        // from code then leaves the value at 2 and reports nothing.
        tap("off.png");
        radio.setValue(3);
        EXPECT_EQ(radio.value(), 2);

        // With the second option selected, the image now belongs to the first. Landing on it
        // changes the value at once, but a cancelled touch is not reported, so each pass adds just
        // one 2 to `calls`.
        const QPointF first = see("off.png").contentBounds().center();
        press({first});
        touch(Phase::Cancelled, first);
        EXPECT_EQ(radio.value(), 1);
        radio.clean();
    }
    EXPECT_THAT(calls, ElementsAre(2, 2));
}

TEST(SliderValue, SnapsWithinItsRange) {
    // Each case holds depth, snap and expected value on a track of 100. The value is what remains
    // above the depth, rounded to the nearest multiple of the snap and then kept within 0 and 100:
    // depth 37 leaves 63, which snaps to 65, and depth 1 leaves 99, which snaps to 120 and is cut
    // to 100. A snap of zero or less leaves 63 as it is.
    const std::array<double, 3> cases[] = {{37, 5, 65}, {38, 5, 60},  {2, 5, 100}, {-20, 5, 100},
                                           {130, 5, 0}, {1, 60, 100}, {37, 0, 63}, {37, -5, 63}};
    for (const auto& [depth, snap, value] : cases)
        EXPECT_EQ(QV_Slider::valueAt(depth, 100, snap), value) << depth << " by " << snap;
}

TEST_F(Controls, TheSliderFollowsTheFingerBeyondItsTrack) {
    auto& slider = stage()
                       .add<QV_Slider>({.value = 150,
                                        .onMove = [this](double value) { calls.push_back(int(value)); },
                                        .onEnded = [this](double value) { calls.push_back(-int(value)); }})
                       .at(kCentre);
    EXPECT_EQ(slider.value(), 100);
    // Landing reports nothing; the two moves give 20 and 65, although the last point is far to the
    // side of the track, and the lift repeats 65.
    stroke({{320, 470}, {320, 460}, {600, 417}});
    slider.active(false);
    tap(QPointF(320, 470));
    EXPECT_THAT(calls, ElementsAre(20, 65, -65));
    EXPECT_EQ(groundTouches, 1);
}

class Scroller : public KitTest {
protected:
    Scroller() { scroller.show(); }

    Node& addRow(double height) {
        auto& row = stage().add<Rect>(600, height);
        scroller.insert_object(row);
        return row;
    }

    double position() const { return scroller.get_content_position_middle().y(); }

    // Initialised before the constructor body runs, so show() can already use it.
    overlay_object_scroller& scroller = stage().add<overlay_object_scroller>({.height = 400}).at(kCentre);
};

TEST_F(Scroller, GlidesWithFrictionAndAtMostItsTopSpeed) {
    addRow(9000);
    stroke({kCentre, {320, 460}});
    waitUntil([&] { return !scroller.isScrolling(); });
    // The drag moves the content by 20 and leaves a speed of 20 per step. Each of the 150 steps is
    // 0.98 of the one before, so the glide adds the geometric sum, about 952 units.
    EXPECT_NEAR(position(), -20 - 20 * (1 - std::pow(0.98, 150)) / 0.02, 1e-6);

    const double before = position();
    stroke({kCentre, {320, 400}});
    // The drag of 80 would give a first step of 80, but the speed is held at 50.
    EXPECT_NEAR(position(), before - 80 - 50, 1e-6);
}

TEST_F(Scroller, ResistsBeyondItsEndsAndSpringsBack) {
    addRow(600);
    // Beyond the end the content lags behind: the finger travels 90 units, the content 70.
    press({kCentre, {320, 520}, {320, 570}});
    EXPECT_DOUBLE_EQ(position(), 70);
    touch(Phase::Ended, {320, 570});
    wait(500);
    EXPECT_EQ(position(), 0);

    stroke({kCentre, {320, 440}});
    wait(1500);
    // The lowest position is the height of the view less that of the content, 400 - 600 = -200.
    EXPECT_EQ(position(), -200);
}

TEST_F(Scroller, ShortContentRestsAtTheTopAndIsRestackedWithoutGaps) {
    Node& first = addRow(50);
    Node& second = addRow(50);
    first.setHeight(80);
    // A changed height takes effect on the rows below only here: the second row moves to -200 + 80
    // = -120.
    scroller.refresh();
    EXPECT_EQ(first.top(), -200);
    EXPECT_EQ(second.top(), -120);
    for (const double y : {440, 520, 440}) {
        stroke({kCentre, {320, y}});
        wait(1000);
        EXPECT_EQ(position(), 0);
    }
}

TEST_F(Scroller, AButtonHandsOverItsDragAndATouchOnItStopsTheGlide) {
    scroller.insert_object(stage().add<QV_FancyButton>(
        {.width = 400, .height = 3000, .callBack = [this] { calls.push_back(1); }}));
    stroke({kCentre, {320, 460}, {320, 440}});
    EXPECT_TRUE(scroller.isScrolling());
    // The first tap only stops the glide and is not passed on as a press; the second one presses.
    tap(kCentre);
    EXPECT_FALSE(scroller.isScrolling());
    tap(kCentre);
    EXPECT_THAT(calls, ElementsAre(1));
}

}  // namespace
}  // namespace vl
