/*
 * Photographs the engine's own building blocks, without the app's screens: shapes, pictures,
 * frames and texts on one page, input widgets on a second, and the device's dialogs on others. The
 * add functions each fill a group that the caller has placed, so they lay out their nodes from the
 * group's origin and know nothing of each other. The dialogs share one device, so a flow closes
 * one before it opens the next.
 */
#include <cerrno>

#include "core/setup.h"
#include "engine/display/sprite.h"
#include "engine/widgets/editor.h"
#include "engine/widgets/indicators.h"
#include "engine/widgets/picker_wheel.h"
#include "engine/widgets/table_view.h"
#include "engine/widgets/video_view.h"
#include "gallery/gallery.h"
#include "kit/base/styles.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace vl {
namespace {

constexpr Color kBlue = Color::rgb(63, 165, 255);
constexpr Color kPink = Color::rgb(255, 84, 140);
constexpr Color kGold = Color::rgb(255, 196, 48);
constexpr char kLogo[] = "app_icon.png";

// The columns of this row and the next two are 120 apart, from x 80 to 560, with nodes of about
// 100 centred on them.
void addShapes(Group& page) {
    page.add<Rect>(100, 100, kBlue).at(80, 0);
    page.add<RoundedRect>(100, 100, 24, Gradient{kBlue, kPink}).at(200, 0).rotated(12);
    page.add<Circle>(50, Picture::resource(kLogo)).at(320, 0).setStroke(kGold, 4);
    page.add<Polygon>(std::vector<QPointF>{{0, -50}, {50, 50}, {-50, 50}}, kGold).at(440, 0);
    // The points run from 0 to 100 and not around 0, so x is the line's left end: 510 to 610 fills
    // the column at 560.
    page.add<Polyline>(std::vector<QPointF>{{0, 40}, {30, -20}, {60, 10}, {100, -50}}, kPink, 5).at(510, 0);
}

void addPictures(Group& page) {
    page.add<Image>(kLogo, 100).at(80, 0);
    // A negative x scale mirrors the picture, here together with a tint and a turn.
    page.add<Image>(iconImage("Fire.png"), 100).at(200, 0).tinted(kPink).scaled(-1, 1).rotated(20);
    auto& masked = page.add<Group>().at(320, 0);
    masked.add<Rect>(100, 100, Gradient{kGold, kPink, Gradient::Direction::Right});
    // The mask is larger than the square and moved 12 to the right, so the picture shows whether
    // size and offset are both kept.
    masked.setMask(Picture::resource(iconImage("Star.png")), QSizeF(120, 120));
    masked.setMaskOffset({12, 0});
    // The picture is 80 wide in a snapshot of 110, which leaves 15 on each side for the blur to
    // spread into.
    auto& blurred = page.add<Snapshot>(110, 110).at(440, 0);
    blurred.add<Image>(kLogo, 80);
    blurred.setBlur(8);
    auto& lights = page.add<Group>().at(560, 0);
    // Added light needs a black ground to show its true colours. The three circles all cover the
    // middle, where red, green and blue add up to white; where just two meet they give yellow,
    // magenta or cyan.
    lights.add<Rect>(110, 110, kBlack);
    for (const auto& [color, place] :
         {std::pair(Color{1, 0, 0}, QPointF(0, -15)), std::pair(Color{0, 1, 0}, QPointF(-15, 12)),
          std::pair(Color{0, 0, 1}, QPointF(15, 12))})
        lights.add<Circle>(32, color).at(place).setBlend(Blend::Add);
}

void addFrames(Group& page) {
    const QSizeF half = Picture::resource(kLogo).size() / 2;
    // Two frames, the upper left and upper right quarters of the picture. The sequence below
    // counts them from 1.
    const ImageSheet quarters(kLogo, {{QRectF({}, half)}, {QRectF(QPointF(half.width(), 0), half)}});
    page.add<Sprite>(quarters, std::vector<Sprite::Sequence>{{"turn", {1, 2}}}).at(80, 0).scaled(0.8);
    // The picture is wider than its container and the container is turned, so the clipped edges
    // must turn with it.
    auto& clipped = page.add<Container>(100, 60).at(200, 0).rotated(-15);
    clipped.add<Image>(kLogo, 140);
    page.add<Spinner>(80, setup().COLOR_TEXT).at(320, 0);
    page.add<ProgressRing>({.color = kBlue, .trackColor = kBlue.withAlpha(0.2), .progress = 0.7}).at(440, 0);
    page.add<VideoView>(QSizeF(110, 70)).at(560, 0);
}

void addTexts(Group& page) {
    const QString sentence = "Lines wrap at the width of their frame and follow its alignment.";
    double x = 115;
    for (const Align align : {Align::Left, Align::Center, Align::Right})
        page.add<Text>(sentence, regular(20).aligned(align), TextFrame{190})
            .atX(std::exchange(x, x + 205))
            .topAt(0);
    // A pointer, since it has to move on to each new line: every text hangs below the one before
    // it, whatever height its script takes.
    const Node* last = &page.add<Text>("Light 🎉 1,234 ≫", light(34)).atX(320).topAt(150);
    // Latin in two fonts, Arabic from right to left, and Japanese, Korean and Chinese with an
    // emoji, which need glyphs from other fonts.
    for (const auto& [text, style] :
         {std::pair("Bold and blue", bold(34).in(kBlue)), std::pair("A slab title", titleFont(34)),
          std::pair("مرحبا بالعالم، هذه قناتي 123", regular(34)),
          std::pair("ねこノート 🐱 한국어 中文", regular(34))})
        last = &page.add<Text>(text, style).below(*last, 22);
    auto& embossed = page.add<Text>("Embossed", bold(44).in(kGold)).below(*last, 22);
    embossed.setEmboss(Emboss());
    // The text needs more lines than a height of 72 can hold, so its end is cut off.
    page.add<Text>(sentence + " The height crops the rest.", regular(26), TextFrame{400, 72})
        .below(embossed, 22);
}

const Exhibit nodes("engine-nodes", [](Gallery& gallery) {
    addShapes(stage().add<Group>().atY(-110));
    addPictures(stage().add<Group>().atY(40));
    addFrames(stage().add<Group>().atY(190));
    addTexts(stage().add<Group>().atY(300));
    gallery.wait(200);
    gallery.snap();
});

const Exhibit widgets("engine-widgets", [](Gallery& gallery) {
    const Editor::Options field{
        .size = {560, 64}, .style = regular(26).aligned(Align::Left), .background = setup().COLOR_SECONDARY};
    auto& empty = stage().add<TextField>(field).at(320, -140);
    empty.setPlaceholder("A placeholder");
    auto& line = stage().add<TextField>(field).below(empty, 16);
    auto& box = stage().add<TextBox>(field);
    // The height is set before the place, because below() needs the final size to keep the gap of
    // 16.
    box.setHeight(150);
    box.below(line, 16).setText(
        "A text box wraps its lines, in any script: こんにちは 🙂 and goes on.");
    // The caret shows only in a field that has the focus, so the line is tapped before the typing.
    gallery.tap(line);
    gallery.type("Typed, with a caret");

    auto& wheel = stage()
                      .add<PickerWheel>({.width = 560,
                                         .columns = {{{"1 day", "2 days", "3 days", "4 days"}, 2},
                                                     {{"morning", "noon", "night"}}},
                                         .style = regular(28),
                                         .background = setup().COLOR_SECONDARY})
                      .below(box, 16);
    // The index counts from 0 and the label from 1. The text is centred at 40 and the line lies at
    // 80, the bottom of the row.
    const auto renderRow = [](Group& row, int index) {
        row.add<Text>(QString("Row %1").arg(index + 1), regular(26)).atY(40).leftAt(20);
        row.add<Rect>(560, 1, setup().SEP_COLOR).at(280, 80);
    };
    auto& table = stage()
                      .add<TableView>({.size = {560, 400},
                                       .rowCount = 10000,
                                       .background = setup().COLOR_SECONDARY,
                                       .onRowRender = renderRow,
                                       .onRowTap = [](int) {}})
                      .below(wheel, 16);
    // Far down a list of 10000 rows, and not on a row's edge: at 80 a row, 400030 is 30 into index
    // 5000, so "Row 5001" is cut at the top.
    table.scrollTo({0, 400030});
    // The touch begins and isn't lifted, so the picture shows a row held down.
    gallery.touch(Phase::Began, table.position());
    gallery.snap();
});

const Exhibit dialogs("device-dialogs", [](Gallery& gallery) {
    device().dialogs().setBusy(true);
    gallery.snap("busy");
    // The busy sign has to go before the alert comes, or both would be in the next picture.
    device().dialogs().setBusy(false);
    device().dialogs().showAlert({"Attention!", "Network error, please try again.", {"Retry", "Cancel"}});
    gallery.wait(300);
    gallery.snap("alert");
    gallery.back();

    QStringList offer;
    // Thirty sentences are more than the screen can hold, so the message has to scroll. The
    // wheel's 4000 below is meant to pass its end, where the scrolling stops.
    for (int day = 1; day <= 30; ++day)
        offer << QString("Day %1: every coin package is half price, and each one brings a bonus.").arg(day);
    device().dialogs().showAlert({"Discount!", offer.join(' ')});
    gallery.wait(300);
    gallery.snap("alert-long");
    gallery.wheel(stage().visibleArea().center(), 4000);
    gallery.wait(300);
    gallery.snap("alert-long-end");
    gallery.back();

    const File file{Folder::Documents, "share.png"};
    // The file is written first, as the share dialog is given only its name.
    device().files().write(file, Picture::resource(kLogo).encode(Picture::Format::Png));
    device().dialogs().share(file, "View any account with Vistaloom", {});
    gallery.wait(300);
    gallery.snap("share");

    // A save into a folder that is gone says why it failed.
    static_cast<RecordingShell&>(device().shell()).refusal = qt_error_string(ENOENT);
    gallery.tap("Save picture as…");
    gallery.wait(300);
    gallery.snap("share-refused");
});

/// A long message on a short screen beside a picture has the least room, and its thumb its least length.
const Exhibit shortDialogs("device-dialogs-short", {.screen = {.size = kContentSize}}, [](Gallery& gallery) {
    QStringList offer;
    for (int day = 1; day <= 60; ++day)
        offer << QString("Day %1: every coin package is half price, and each one brings a bonus.").arg(day);
    const File file{Folder::Documents, "share.png"};
    device().files().write(file, Picture::resource(kLogo).encode(Picture::Format::Png));
    device().dialogs().share(file, offer.join(' '), {});
    gallery.wait(300);
    gallery.snap("share-long");
    // The thumb lies in the margin right of the message, at the top of its track.
    const QRectF message = gallery.find<ScrollView>().contentBounds();
    gallery.drag({message.right() + 15, message.top() + 15}, {message.right() + 15, message.center().y()});
    gallery.wait(300);
    gallery.snap("share-long-dragged");
});

}  // namespace
}  // namespace vl
