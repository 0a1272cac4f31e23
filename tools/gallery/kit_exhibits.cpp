/*
 * Registers the pictures of the kit's own widgets: buttons, texts, controls, alerts, dialogs and
 * achievement cards. The first three exhibits lay many widgets out by hand on one page, bring some
 * into a state worth seeing, and take a single picture. The rest show one dialog at a time, snap
 * it under its own view name and clean it before the next. The same long English sentence and the
 * same Arabic one run through them all but the picker, to try wrapping, cutting and right-to-left
 * text.
 */
#include "core/setup.h"
#include "gallery/gallery.h"
#include "kit/buttons/QV_BackButton.h"
#include "kit/buttons/QV_Button.h"
#include "kit/buttons/QV_FancyButton.h"
#include "kit/buttons/QV_FancyInfoButton.h"
#include "kit/controls/QV_CheckBox.h"
#include "kit/controls/QV_Radio.h"
#include "kit/controls/QV_Slider.h"
#include "kit/controls/overlay_object_scroller.h"
#include "kit/dialogs/QV_Alert.h"
#include "kit/dialogs/card_achievements.h"
#include "kit/dialogs/card_alert.h"
#include "kit/dialogs/overlay_image_confirm.h"
#include "kit/dialogs/overlay_input.h"
#include "kit/dialogs/overlay_picker.h"
#include "kit/dialogs/toast.h"
#include "kit/texts/rolling_numbers.h"

namespace vl {
namespace {

// The trailing space lets copies be joined into running text with repeated() or +. With it the
// sentence is 96 characters long; left(60) happens to end after the whole word "viewers", while
// left(50) and left(40) cut through a word.
const QString kLong =
    "Channels that upload on a steady schedule keep their viewers far longer than those that do not. ";
// left(12) keeps exactly the first two words: seven letters, a space and four letters. QString
// reads the literal as UTF-8, so the file must stay in that encoding.
const QString kArabic = "القنوات التي تنشر بانتظام تحتفظ بمشاهديها لفترة أطول";

/// A group whose origin is in the middle of the screen's top edge.
Group& addPage() {
    return stage().add<Group>().at(metrics().ScreenCenterX, metrics().ScreenTopY);
}

// Opens an overlay, gives it ms to settle, writes it and cleans it, so that successive calls in
// one exhibit don't pile up. T must be named, since it can't be deduced from T::Options. An
// overlay that takes longer to reach the state to be shown needs its own ms.
template <class T>
void showOverlay(Gallery& gallery, const QString& view, typename T::Options options, double ms = 500) {
    T& overlay = present<T>(stage().top(), std::move(options));
    gallery.wait(ms);
    gallery.snap(view);
    overlay.clean();
}

// Places the buttons by hand from the top of the page down, and takes the one picture last, once a
// finger rests on the "Pressed" button.
const Exhibit buttons("kit-buttons", [](Gallery& gallery) {
    Group& page = addPage();
    const Color accent = setup().COLOR_ACCENT;
    const Color ink = setup().COLOR_TEXT;
    double y = 0;
    // Tries a short label, a long one and an Arabic one at the same width of 460. The first is
    // wrapped in QString because a braced list needs all its elements to be of one type.
    for (const QString& text : {QString("START TRACKING"), kLong.left(60), kArabic}) {
        // y grows before each button is placed, so the six stand at 100, 200 and so on to 600,
        // which leaves the row at 720 free. circleEdge is set for the Radius style alone, so it
        // always agrees with style.
        for (const PillStyle style : {PillStyle::Radius, PillStyle::Rounded})
            page.add<QV_FancyButton>({.text = text,
                                      .width = 460,
                                      .height = 80,
                                      .fontSize = 30,
                                      .buttonColor = accent,
                                      .circleEdge = style == PillStyle::Radius,
                                      .style = style})
                .atY(y += 100);
    }
    page.add<QV_FancyButton>({.text = "No caps",
                              .width = 220,
                              .buttonColor = accent,
                              .roundedEdge = false,
                              .customIcon = iconImage("Star.png"),
                              .circl_size = 60})
        .at(-150, 720);
    // Kept by reference because the touch at the end needs its place on the screen.
    auto& pressed =
        page.add<QV_FancyButton>({.text = "Pressed", .width = 200, .buttonColor = accent}).at(150, 720);

    page.add<QV_Button>(
            {.width = 260,
             .height = 100,
             .line = {.text = "Two lines", .textColor = ink, .offset = 70},
             .secondLine =
                 QV_Button::Line{.text = "and a picture", .fontSize = 18, .textColor = ink, .offset = 70},
             .backgroundColor = setup().COLOR_SECONDARY,
             .background_image = appImage("coin.png"),
             .background_image_size = {60, 60},
             .background_x_pos_offset = -0.9})
        .at(-130, 860);
    // The picture is the button's face here, tinted with the accent colour, so the background is
    // left clear.
    page.add<QV_Button>({.width = 100,
                         .height = 100,
                         .line = {.text = "Round", .textColor = kWhite},
                         .image = kitImage("button_no_shadow.png"),
                         .image_color = accent,
                         .image_shape = QV_Button::FaceShape::Circle,
                         .backgroundColor = kClear})
        .at(150, 860);
    page.add<QV_BackButton>({.color = ink}).at(-100, 1000);
    page.add<QV_BackButton>(QV_BackButton::iconOptions(appImage("round_close_button.png"), ink, {}))
        .at(100, 1000);

    // The touch is never ended: the button has to be held while the picture is taken, and the
    // gallery goes away right after. The empty point is the button's own origin, mapped to content
    // coordinates.
    gallery.touch(Phase::Began, pressed.localToContent({}));
    gallery.wait(500);
    gallery.snap();
});

// Sets out the ways to draw text and numbers on one page, then times the picture so that the toast
// and the message are up while one number is still rolling.
const Exhibit texts("kit-texts", [](Gallery& gallery) {
    Group& page = addPage();
    const Color ink = setup().COLOR_TEXT;
    page.add<QV_Text>(kLong, titleFont(40), fitted(560, 90)).atY(90);
    page.add<QV_Text>(kArabic, regular(34).aligned(Align::Right), wrapped(560)).atY(220);
    page.add<QV_Label>({.text = kLong.left(60), .fontSize = 40, .color = ink, .text_width = 560}).atY(320);
    // The callback does nothing; it is there because the exhibit is of a label that has one.
    page.add<QV_Label>({.text = "A link", .fontSize = 30, .color = ink, .callBack = [] {}}).at(-220, 420);
    page.add<QV_Label>({.text = "Blurred", .fontSize = 30, .color = ink, .blur = true}).at(-80, 420);
    page.add<QV_Label>({.text = "Raised", .fontSize = 30, .color = ink, .embossedText = true}).at(70, 420);
    page.add<QV_Label>({.text = "Turned", .fontSize = 30, .color = ink, .rotateText = -20}).at(220, 420);

    const Color ground = setup().COLOR_SECONDARY;
    // Ten digits, and too large for 32 bits.
    page.add<QV_RollingNumbers>({.number = 9876543210, .color = ground, .textColor = ink}).atY(560);
    // The number has exactly as many digits as maxDigits allows.
    page.add<QV_RollingNumbers_better>({.number = 1234567,
                                        .maxDigits = 7,
                                        .width = 500,
                                        .height = 120,
                                        .color = ground,
                                        .textColor = ink})
        .atY(690);
    // Starts with four digits and later rolls to 24000, which has five, so the change also alters
    // how many digits are in use. maxDigits leaves room for six.
    auto& rolling =
        page.add<QV_RollingNumbers>({.number = 1999, .maxDigits = 6, .color = ground, .textColor = ink})
            .atY(820);
    // The toast and the message don't belong to the page, so page.y() is added to bring their
    // heights in line with the widgets above.
    showToast({.text = "coins", .color = ink, .y = page.y() + 960, .amount = 13});
    stage().add<QV_Message>({.color = ink, .y = page.y() + 1040});
    gallery.wait(300);
    // The roll starts only after the 300 ms given to the toast and the message. The picture
    // follows 60 ms later, 360 ms after they were added; a longer second wait would let the number
    // come closer to rest.
    rolling.change(24000);
    gallery.wait(60);
    gallery.snap();
});

// Shows each control in more than one state or layout on a single page. The info button has to be
// tapped open, so that step and its wait come last, just before the picture.
const Exhibit controls("kit-controls", [](Gallery& gallery) {
    Group& page = addPage();
    const Color ink = setup().COLOR_TEXT;
    page.add<QV_CheckBox>({.text = "Unchecked", .fontSize = 28, .color = ink, .width = 180}).at(-130, 70);
    page.add<QV_CheckBox>({.text = "Checked", .fontSize = 28, .color = ink, .width = 180})
        .at(170, 70)
        .checkBox(true);
    page.add<QV_Radio>({.width = 560, .text = {"Day", "Week", "Month"}, .value = 2, .textColor = ink})
        .atY(170);
    // Given no texts and no value, so it shows the control's defaults, here in a vertical layout
    // with the text on the left.
    page.add<QV_Radio>({.height = 140,
                        .textLocation = QV_Radio::TextLocation::left,
                        .alignment = QV_Radio::Alignment::vertical,
                        .textColor = ink})
        .at(-170, 320);
    page.add<QV_Slider>({.height = 140, .value = 30}).at(80, 400);
    page.add<QV_Slider>({.height = 140, .value = 100}).at(200, 400);

    // Eight rows of 70 make 560, more than the height of 250, so there is something to scroll.
    auto& scroller = page.add<overlay_object_scroller>({.height = 250}).atY(570);
    for (int row = 1; row <= 8; ++row) {
        // Each row is first made on the page and then handed to the scroller. Odd rows get a
        // shaded ground and even ones a clear one, which makes the stripes.
        auto& line = page.add<Group>();
        line.add<Rect>(cardWidth(), 70, row % 2 ? setup().COLOR_SECONDARY : kClear);
        line.add<QV_Text>(QString("Row %1").arg(row), regular(26));
        scroller.insert_object(line);
    }
    // Called once all the rows are in; the move to the bottom follows, so that the picture shows
    // the list scrolled and not at its start.
    scroller.show();
    scroller.movetobottom(170);

    // Returns the button as a Node so that the caller can tap it. Both buttons share the same long
    // text and open height and differ only in title and place.
    const auto addInfo = [&](const QString& title, double y) -> Node& {
        return page
            .add<QV_FancyInfoButton>({.text = title,
                                      .width = 480,
                                      .height = 70,
                                      .textColor = kWhite,
                                      .buttonColor = setup().COLOR_ACCENT,
                                      .longText = kLong + kLong,
                                      .linkVideo = "https://example.com/help.mp4",
                                      .openHeight = 380})
            .atY(y);
    };
    addInfo("Folded", 770);
    // Stands 430 below the folded button, more than the openHeight of 380. The tap goes to the
    // button's own origin, and the 700 ms let it unfold.
    gallery.tap(addInfo("Why upload regularly?", 1200).localToContent({}));
    gallery.wait(700);
    gallery.snap();
});

// Runs one alert after another through the same steps: a short one with one button, a long one
// with a body of 6 × 96 = 576 characters and three buttons, and an Arabic one that names no
// buttons and so shows the default. The first element spells out its type, which lets the others
// be bare braces.
const Exhibit kitAlert("kit-alert", [](Gallery& gallery) {
    for (const auto& [view, options] :
         {std::pair<QString, KitAlert>{"short", {"Attention!", "Invalid return signature.", {"OK"}}},
          {"long", {kLong.left(50), kLong.repeated(6), {"Not now", "Never ask me again", "OK"}}},
          {"arabic", {kArabic.left(12), kArabic}}}) {
        auto& alert = stage().add<QV_Alert>(options);
        gallery.wait(400);
        gallery.snap(view);
        // Without this the next alert would be pictured with the last one still on the stage.
        alert.clean();
    }
});

// Covers a plain question with a default button, a card whose title, body and buttons are all
// long, and an Arabic one without buttons of its own. The long body comes to 12 × 96 = 1152
// characters.
const Exhibit alertCard("kit-alert-card", [](Gallery& gallery) {
    showOverlay<card_alert>(gallery, "question",
                            {.title = "Ad Policy Agreement",
                             .body = kLong,
                             .buttons = {{.title = "YES, I DO", .isDefault = true}, {.title = "No thanks"}}});
    showOverlay<card_alert>(
        gallery, "long",
        {.title = kLong,
         .body = kLong.repeated(12),
         .buttons = {{"Rate the app", "It takes a minute", "Star.png", true}, {.title = kLong.left(60)}}});
    showOverlay<card_alert>(gallery, "arabic", {.title = kArabic.left(12), .body = kArabic});
});

// Shows the confirm, input and picker overlays in turn, each at a size of its own but for the
// picker. Between them the inputs cover an empty field with a suggestion, a field already filled
// with Arabic beside three buttons, and a text box holding the long sentence.
const Exhibit dialogs("kit-dialogs", [](Gallery& gallery) {
    showOverlay<overlay_image_confirm>(gallery, "confirm",
                                       {.title = "NOTIFICATIONS DISABLED",
                                        .body = kLong,
                                        .buttonLeft = "Cancel",
                                        .buttonRight = "Settings",
                                        .width = 600,
                                        .height = 600,
                                        .image = {appImage("youtube/push_yt_graphic.png"), 370, 243}});
    // Gives neither buttons nor a picture, so the overlay's defaults for both are what is shown.
    showOverlay<overlay_image_confirm>(gallery, "confirm-arabic",
                                       {.title = kLong, .body = kArabic, .width = 500, .height = 620});
    showOverlay<overlay_input>(gallery, "input",
                               {.title = "Switch user",
                                .input_suggestion = "User id",
                                .buttonLeft = "Cancel",
                                .buttonRight = "Add",
                                .width = 400,
                                .height = 240});
    showOverlay<overlay_input>(gallery, "input-stacked",
                               {.title = kLong.left(40),
                                .body = "Give it a name",
                                .input_text = kArabic,
                                .buttonLeft = "Cancel",
                                .buttonMiddle = "Save a copy",
                                .buttonRight = "Save",
                                .width = 560,
                                .height = 360});
    showOverlay<overlay_input>(gallery, "input-box",
                               {.title = "Your note",
                                .input_text = kLong,
                                .input_type = overlay_input::InputType::textBox,
                                .buttonLeft = "Cancel",
                                .buttonRight = "Save",
                                .width = 560,
                                .height = 360});
    // The indexes are taken from a TimeTable, not written out, so they follow the way it lays out
    // its choices.
    showOverlay<overlay_picker>(
        gallery, "picker", {.showTime = true, .selectedIndexes = TimeTable::of(1, 2, 1).selectedIndexes()});
});

// Every call passes a wait of its own in place of the usual 500 ms: 1500 for the number and the
// image, 5100 for the percentage.
const Exhibit achievements("kit-achievements", [](Gallery& gallery) {
    using enum card_achievements::CenterPiece;
    showOverlay<card_achievements>(
        gallery, "number",
        {.description = "You reached 10,000 subscribers", .number = 10000, .additionalDescription = kLong},
        1500);
    showOverlay<card_achievements>(gallery, "image", {.description = kArabic, .centerPiece = image}, 1500);
    // The number is a fraction here, 0.96, where the first card gives a plain count of 10000.
    showOverlay<card_achievements>(gallery, "percentage",
                                   {.description = kLong, .centerPiece = percentage, .number = 0.96}, 5100);
});

}  // namespace
}  // namespace vl
