/*
 * Builds the action rows of a profile: a bar with two buttons, and cards that each act as one wide
 * button with a picture and a label. The cards share addRow and differ in the face and the
 * callback they pass to it. Constructors store the options before they call rebuild, since
 * createContent reads them, and update swaps the profile and rebuilds so that the tracking texts
 * follow it.
 */
#include "screens/profile/action_rows.h"

#include "core/translator.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/common/bar_button.h"

namespace vl {
namespace {

constexpr double kLabelSize = 28;
constexpr double kLabelGap = 20;
/// The label leaves this many of the picture's widths to the picture, the arrow and the gaps.
constexpr int kReservedPictureWidths = 3;

}  // namespace

ActionBar::ActionBar(Options options) : Card("card_topButtons"), options_(std::move(options)) {
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class's createContent and options_ would not exist.
    rebuild();
}

void ActionBar::update(AccountRecord profile) {
    options_.profile = std::move(profile);
    rebuild();
}

void ActionBar::createContent() {
    // The compare button is placed first, against the right edge at half the width from the
    // middle, because the track button takes its place from it.
    const auto& compare = add<BarButton>({.icon = "app_source_folder/ZIV/Images/Game/VS_icon.png",
                                          .iconColor = setup().COLOR_TEXT,
                                          .text = "Compare",
                                          .onPress = options_.compare})
                              .rightAt(options_.width / 2 - kCardMargin);
    // Tracking changes the word and its colour but not the callback, so whoever supplies
    // trackAccount has to tell starting from stopping.
    const bool isTracked = options_.profile.tracking();
    add<BarButton>({.icon = iconImage("Track.png"),
                    .text = isTracked ? "Tracking" : "Track",
                    .textColor = isTracked ? setup().COLOR_ACCENT : setup().COLOR_TEXT,
                    .onPress = options_.trackAccount})
        .leftOf(compare);
}

void ActionRow::addRow(const Face& face, Callback action) {
    const auto& background = addBackground(face.size);
    const auto& picture = add<Image>(appImage(face.picture), face.pictureSize)
                              .tinted(setup().COLOR_SUBTEXT)
                              .inside(background, anchor::left, kCardPadding);
    // The label is held to one line in what the picture leaves: in a row 600 wide, a picture of 60
    // leaves 420 and one of 87 leaves 339. A picture a third as wide as the row would leave
    // nothing.
    addText(face.label, bold(kLabelSize),
            oneLine(face.size.width() - kReservedPictureWidths * picture.width()))
        .rightOf(picture, kLabelGap);
    // Spans the row's full height and its width less the padding, so that a press on the picture
    // or the label counts as well as one on the arrow. The action is moved into the button and
    // must not be used here afterwards.
    add<QV_BackButton>({.color = setup().COLOR_SUBTEXT,
                        .width = face.size.width() - 2 * kCardPadding,
                        .height = face.size.height(),
                        .pointLeft = false,
                        .iconLeftOriented = false,
                        .touchDown = false,
                        .callBack = [action = std::move(action)] { call(action); }});
}

card_track::card_track(Options options) : ActionRow("card_track"), options_(std::move(options)) {
    rebuild();
}

void card_track::update(AccountRecord profile) {
    options_.profile = std::move(profile);
    rebuild();
}

void card_track::createContent() {
    addRow(
        {.size = {options_.width, options_.height},
         .picture = "graph_icon.png",
         .pictureSize = {60, 34},
         .label = translate(options_.profile.tracking() ? "stop_tracking_action" : "start_tracking_action")},
        options_.trackAccount);
}

card_view_live::card_view_live(Options options) : ActionRow("card_view_live"), options_(std::move(options)) {
    rebuild();
}

// Depends on no profile, so a rebuild gives the same row again.
void card_view_live::createContent() {
    addRow({.size = {options_.width, options_.height},
            .picture = "live_icon.png",
            .pictureSize = {87, 46},
            .label = "VIEW LIVE FOLLOWERS"},
           options_.callBack);
}

}  // namespace vl
