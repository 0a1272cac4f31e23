/*
 * Labels are measured after each change of text, and rolling numbers are read by their description
 * or by the position of their digit strip. The label tests are about how a text is shrunk into its
 * room and what stays fixed meanwhile. The number tests cover which digits are shown, how a roll
 * is interrupted and how large the cells become.
 */
#include "kit/kit_test.h"
#include "kit/texts/QV_Label.h"
#include "kit/texts/rolling_numbers.h"

namespace vl {
namespace {

const QString kSentence = "A sentence that is much wider than its room";

using Label = KitTest;

TEST_F(Label, KeepsItsSmallestSizeAndItsLeftEdge) {
    auto& label = stage().add<QV_Label>({.text = "Hi", .text_width = 200}).at(kCentre);
    const double left = label.left();
    label.setText(kSentence);
    const double size = label.text().style().size;
    EXPECT_LE(label.get_text_width(), 200);
    // One size larger would overflow, so the label shrank no further than it had to.
    EXPECT_GT(measureText(kSentence, regular(size + 1)).width(), 200);
    EXPECT_NEAR(label.left(), left, 1e-9);
    // The shrunk size stays even though the short text would fit at a larger one.
    label.setText("Hi");
    EXPECT_EQ(label.text().style().size, size);
}

TEST_F(Label, WithBothLimitsOnlyTheHeightCounts) {
    const auto sizeFor = [](double height) {
        return stage()
            .add<QV_Label>({.text = kSentence, .width = 200, .text_width = 50, .text_height = height})
            .text()
            .style()
            .size;
    };
    // The text keeps size 20 although it is far wider than text_width, which shows that the width
    // limit is ignored here.
    EXPECT_EQ(sizeFor(200), 20);
    // Too little height, or none, ends at one and the same size above 1, so the shrinking has a
    // floor.
    EXPECT_EQ(sizeFor(0), sizeFor(5));
    EXPECT_GT(sizeFor(0), 1);
}

TEST_F(Label, ALinkLightsUpAndMayRewriteItself) {
    QV_Label* link = nullptr;
    link = &stage()
                .add<QV_Label>({.text = "Open",
                                .highLightColor = kBlack,
                                .callBack = [&] { link->setText(link->getText() + '!'); }})
                .at(kCentre);
    press({kCentre});
    EXPECT_EQ(link->text().style().color, kBlack);
    touch(Phase::Ended, kCentre);
    link->active(false);
    tap(kCentre);
    EXPECT_EQ(link->getText(), "Open!");
    EXPECT_NE(link->text().style().color, kBlack);
}

using RollingNumbers = KitTest;

TEST_F(RollingNumbers, ShowOnlyTheLastDigitsAndTheirCommas) {
    // Each case holds slots, number and expected text. Digits that do not fit are cut from the
    // left, so 1234567 in four slots reads 4,567, and zeros inside the cut number stay, as in
    // 0,001. A number shorter than its slots gets no zeros in front. Sign and decimal point are
    // dropped, which turns -12.5 into 125.
    const std::tuple<int, double, const char*> cases[] = {
        {3, 96, "96"},         {10, 999, "999"},   {10, 9876543210, "9,876,543,210"},
        {4, 1234567, "4,567"}, {10, -12.5, "125"}, {4, 1e15 + 1, "0,001"},
    };
    for (const auto& [slots, number, shown] : cases)
        EXPECT_EQ(stage().add<QV_RollingNumbers>({.number = number, .maxDigits = slots}).description(),
                  shown);
}

TEST_F(RollingNumbers, EndAtTheLastNumberWhenChangedInMidRoll) {
    auto& odometer = stage().add<QV_RollingNumbers>({.number = 9, .maxDigits = 1});
    // The strip moves up 54.3 units per digit and shows 0 at y = 246.5. A result with a fraction
    // means that it is between two digits.
    const auto digitInWindow = [&] { return (246.5 - odometer.child(1).y()) / 54.3; };
    odometer.change(0);
    wait(60);
    EXPECT_GT(digitInWindow(), 0);
    EXPECT_LT(digitInWindow(), 9);
    odometer.change(7);
    wait(300);
    EXPECT_NEAR(digitInWindow(), 7, 1e-9);

    odometer.change(2);
    // Ends the roll that change() has just begun; after 60 ms a roll would still be on its way, as
    // seen above.
    odometer.set(2);
    wait(60);
    EXPECT_NEAR(digitInWindow(), 2, 1e-9);
}

TEST_F(RollingNumbers, TheFittedKindKeepsItsCellsTwoByThree) {
    const auto sizeOf = [](QV_RollingNumbers_better::Options options) {
        return QV_RollingNumbers_better(options).size();
    };
    // The sizes fit eleven cells plus 20 units: 110 / 11 = 10 wide gives 15 high. At 900 the
    // height stops at 60, so cells are 40 wide, and with adjustSize the width shrinks to 11 * 40 +
    // 20 = 460.
    EXPECT_EQ(sizeOf({.width = 110}), QSizeF(130, 15));
    EXPECT_EQ(sizeOf({.width = 900}), QSizeF(920, 60));
    EXPECT_EQ(sizeOf({.width = 900, .adjustSize = true}), QSizeF(460, 60));
}

}  // namespace
}  // namespace vl
