/*
 * Operates scroll views, tables, a picker, text editors and a video view through simulated
 * touches, wheel turns and key input. The tests perform a gesture, wait for coasting or springing
 * to settle, and compare offsets, selections or reported events. The last two capture an editor as
 * an image and look for pixels, since the position of text and caret shows nowhere else.
 */
#include <QImage>
#include <QInputMethodEvent>

#include "engine/display/shapes.h"
#include "engine/widgets/editor.h"
#include "engine/widgets/picker_wheel.h"
#include "engine/widgets/table_view.h"
#include "engine/widgets/video_view.h"
#include "support/bare_stage.h"

namespace vl {
namespace {

class Widgets : public BareStage {
protected:
    static ScrollView& longList() {
        // The view covers 0 to 400 on both axes, so stage and view coordinates agree. With content
        // 2000 high, the offset can go from 0 to 1600.
        auto& list = stage().add<ScrollView>({.size = {400, 400}}).at(200, 200);
        list.add<Rect>(400, 2000).at(200, 1000);
        return list;
    }
};

TEST_F(Widgets, AScrollViewAdoptsADragThatBeganOnAButton) {
    ScrollView& list = longList();
    auto& button = list.add<Rect>(100, 100).at(200, 300);
    button.onTouch([&](const Touch& touch) {
        if (touch.phase == Phase::Moved)
            list.takeFocus(touch);
        return true;
    });
    drag({200, 300}, {230, 180});
    wait(1000);
    // The finger travels 120 up, but the list follows for 110: movement before the handover is not
    // made up. The 30 sideways are dropped because this list scrolls vertically.
    EXPECT_EQ(list.offset(), QPointF(0, 110));
}

TEST_F(Widgets, AFlickCoastsAndAnEdgeSpringsBack) {
    ScrollView& list = longList();
    std::vector<ScrollEvent::Direction> limits;
    owner.listen(list.scrolled, [&](const ScrollEvent& event) {
        if (event.kind == ScrollEvent::Kind::Limit)
            limits.push_back(event.direction);
    });
    touch(Phase::Began, {200, 390});
    // Three moves, to 290, 90 and -110, fast enough to leave the list coasting after the release.
    for (double y = 290; y > -200; y -= 200)
        touch(Phase::Moved, {200, y});
    touch(Phase::Ended, {200, -110});
    EXPECT_TRUE(list.isCoasting());
    wait(4000);
    EXPECT_EQ(list.offset().y(), 1600);

    // Without a duration the jump happens at once, so the drag that follows starts at the top and
    // pulls beyond it.
    list.scrollTo({});
    drag({200, 100}, {200, 300});
    EXPECT_LT(list.offset().y(), 0);
    wait(1000);
    EXPECT_EQ(list.offset().y(), 0);
    // One report for each edge: neither the jump back nor the spring adds another.
    EXPECT_EQ(limits, std::vector({ScrollEvent::Direction::Up, ScrollEvent::Direction::Down}));
}

TEST_F(Widgets, ASidewaysStripLeavesVerticalDragsAndTheWheelToItsList) {
    ScrollView& list = longList();
    auto& strip = list.add<ScrollView>({.size = {400, 200}, .axis = Axis::Horizontal}).at(200, 300);
    strip.add<Rect>(1000, 200).at(500, 100);
    drag({300, 300}, {180, 300});
    // The strip scrolls sideways, so it passes this drag on to the list around it, and its own
    // offset stays at 120.
    drag({300, 380}, {300, 260});
    wheel({200, 200}, 50);
    wait(500);
    EXPECT_EQ(strip.offset(), QPointF(120, 0));
    EXPECT_EQ(list.offset(), QPointF(0, 150));

    stage().add<Rect>(900, 900).swallowTouches();
    wheel({200, 200}, 50);
    wait(500);
    EXPECT_EQ(list.offset().y(), 150) << "the wheel does not reach behind an overlay";
}

TEST_F(Widgets, AScrollViewKnowsWhereItWillComeToRest) {
    ScrollView& list = longList();
    // The target lies far beyond the range and is clamped when read: 1600 now, and 2600 once the
    // height is 3000, which shows that the 5000 is remembered.
    list.scrollTo({0, 5000}, 300);
    wait(100);
    EXPECT_EQ(list.restingOffset(), QPointF(0, 1600));
    ASSERT_LT(list.offset().y(), 1600);
    list.setScrollHeight(3000);
    EXPECT_EQ(list.restingOffset(), QPointF(0, 2600)) << "the range is read as it stands";

    // A wheel takes over from the motion without waiting for it to end, and its turns add up.
    const double before = list.offset().y();
    wheel({200, 200}, 50);
    wheel({200, 200}, 50);
    EXPECT_EQ(list.restingOffset(), QPointF(0, before + 100));
    wait(500);
    EXPECT_EQ(list.offset(), list.restingOffset());

    // A finger takes over too, and where it leaves the view is not known beforehand.
    list.scrollTo({0, 300}, 300);
    touch(Phase::Began, {200, 300});
    touch(Phase::Moved, {200, 200});
    // While a finger holds the view, the present offset is the one answer that can be given.
    EXPECT_EQ(list.restingOffset(), list.offset());
    touch(Phase::Ended, {200, 200});
}

TEST_F(Widgets, ATableBuildsOnlyTheRowsInViewAndTellsTapsFromDrags) {
    int built = 0;
    std::vector<int> tapped;
    auto& table = stage()
                      .add<TableView>({.size = {400, 390},
                                       .rowCount = 10000,
                                       .rowHeight = 100,
                                       .onRowRender = [&](Group&, int) { ++built; },
                                       .onRowTap = [&](int index) { tapped.push_back(index); }})
                      .anchored(anchor::topLeft);
    table.scrollToRow(5000);
    // Four rows are built for the start, as 390 units show rows 0 to 3, and four more for rows
    // 5000 to 5003. The rows in between are skipped, and the first four are released again.
    EXPECT_EQ(built, 8);
    EXPECT_EQ(table.content().childCount(), 4);
    // Row 5001 spans y 100 to 200 after the jump. The drag that follows begins on a row too but
    // must not count as a tap.
    tap(QPointF(200, 150));
    drag({200, 300}, {200, 200});
    EXPECT_EQ(tapped, std::vector({5001}));

    // Two rows are 200 high and fit into 390, so the old offset is out of range and must return to
    // 0.
    table.reload(2);
    wait(1000);
    EXPECT_EQ(table.offset().y(), 0);
    EXPECT_TRUE(table.row(1));
}

TEST_F(Widgets, APickerComesToRestOnALabel) {
    auto& picker =
        stage().add<PickerWheel>({.columns = {{{"a", "b", "c", "d"}, 1}, {{"x", "y"}}}}).at(320, 480);
    drag({200, 480}, {200, 480 - 110});
    wait(1000);
    // A tap 64 below the middle of the second column picks the label next to the current one and
    // leaves the first column alone.
    tap(QPointF(450, 480 + 64));
    wait(1000);
    EXPECT_EQ(std::pair(picker.selectedIndex(0), picker.selectedIndex(1)), std::pair(3, 1));
}

TEST_F(Widgets, AnEditorReportsTheUserButNotTheCode) {
    using enum EditPhase;
    auto& field = stage().add<TextField>({.keyboard = Keyboard::Number}).at(320, 100);
    auto& box = stage().add<TextBox>({}).at(320, 300);
    // Nearly transparent, so the editors beneath can still be seen and must still take their taps
    // despite the swallowing rect.
    stage().add<Rect>(2000, 2000).withAlpha(0.01).swallowTouches();
    std::vector<EditPhase> phases;
    owner.listen(field.edited, [&](EditPhase phase) { phases.push_back(phase); });

    // Text set by code sends no event. The single Editing below comes from typing, where the
    // number keyboard drops the x and keeps the 2.
    field.setText("1");
    tap(field);
    type("x2");
    enter();
    tap(box);
    type("é");
    // In the box, enter adds a line break; in the field above it submitted.
    enter();
    EXPECT_EQ(phases, std::vector({Began, Editing, Submitted, Ended}));
    EXPECT_EQ(field.text(), "12");
    EXPECT_EQ(box.text(), "é\n");

    stage().add<Rect>(2000, 2000).swallowTouches();
    tap(field);
    EXPECT_FALSE(field.hasFocus()) << "a page that hides the field also takes its touches";
}

TEST_F(Widgets, AVideoViewRefusesLocalFiles) {
    auto& video = stage().add<VideoView>(QSizeF(100, 100));
    // Loading comes before listening, and the error is still heard, so it has to be sent later
    // than the call itself.
    video.load("file:///etc/passwd");
    std::vector<VideoEvent> events;
    owner.listen(video.changed, [&](VideoEvent event) { events.push_back(event); });
    wait(100);
    EXPECT_EQ(events, std::vector({VideoEvent::Error}));
}

TEST_F(Widgets, AFieldCentresItsTextInEveryScript) {
    auto& field = stage().add<TextField>({.size = {200, 60}}).at(320, 100);
    for (const char* text : {"Hello", "القنوات", "日本語"}) {
        field.setText(text);
        const QImage picture = QImage::fromData(stage().capture(field).encode(Picture::Format::Png));
        // Grows into the smallest rectangle around the dark pixels; uniting with an empty QRect
        // changes nothing. Without any ink the centre would be at 0 and the check would fail.
        QRect ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                ink |= qGray(picture.pixel(x, y)) < 128 ? QRect(x, y, 1, 1) : QRect();
        }
        // Compared as a share of the height, so the result does not depend on the scale of the
        // capture.
        EXPECT_NEAR(QRectF(ink).center().y() / picture.height(), 0.5, 0.06) << text;
    }
}

/// Only the editor's own caret bar shows: Qt's caret, with the arrow it adds in right-to-left text, does not.
TEST_F(Widgets, AnEditorDrawsNoMarkAboveItsCaret) {
    using Make = Editor& (*)();
    // Lambdas without captures convert to plain function pointers, which lets one table hold both
    // editors.
    const std::pair<const char*, Make> editors[] = {
        {"field",
         []() -> Editor& {
             return stage().add<TextField>({.size = {300, 60}}).at(320, 100);
         }},
        {"box",
         []() -> Editor& {
             return stage().add<TextBox>({.size = {300, 60}}).at(320, 300);
         }},
    };
    for (const auto& [name, make] : editors) {
        Editor& editor = make();
        editor.setText("القنوات");
        editor.focus();
        // The steps build on each other: the composed text joins what was typed before. Comparing
        // through string_view compares the characters, not the pointers.
        for (const char* step : {"focused", "typed", "composed"}) {
            if (step == std::string_view("typed"))
                type("ب");
            if (step == std::string_view("composed")) {
                // Text still being composed, not yet committed. A Cursor attribute with a length
                // other than 0 asks Qt for a visible caret.
                QInputMethodEvent compose("ت", {{QInputMethodEvent::Cursor, 1, 1, {}}});
                stage().input().edit(compose);
            }
            const QImage picture = QImage::fromData(stage().capture(editor).encode(Picture::Format::Png));
            QRect bar;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // The caret bar is found by its colour, strong in blue and weak in red, which
                    // the dark text is not.
                    bar |= pixel.blue() > 200 && pixel.red() < 150 ? QRect(x, y, 1, 1) : QRect();
                }
            }
            // Must stop the test here: an empty rectangle would leave the loop below with no rows,
            // and the check would pass without looking at anything.
            ASSERT_FALSE(bar.isEmpty()) << name << ", " << step;
            // The row just above is the bar's own smoothed edge.
            int marks = 0;
            for (int y = 0; y < bar.top() - 1; ++y) {
                // Looks a little to the left of the bar as well. Near the image's edge that can
                // reach negative columns, so valid is asked before the pixel is read.
                for (int x = bar.left() - 4; x <= bar.right(); ++x)
                    marks += picture.valid(x, y) && qGray(picture.pixel(x, y)) < 200;
            }
            EXPECT_EQ(marks, 0) << name << ", " << step;
        }
    }
}

}  // namespace
}  // namespace vl
