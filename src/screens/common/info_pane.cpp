/*
 * Stacks sections of heading, text and picture in one column, then fits that column into a rounded
 * panel and puts a close button in the corner. Sections are placed from the top down, each
 * starting where the one before it ended, so their order in the list is their order on screen.
 */
#include "screens/common/info_pane.h"

#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kRadius = 20;
constexpr double kTextShare = 0.85;
/// In gaps.
constexpr double kSectionSpacing = 1.5;
constexpr double kCloseHeight = 80;
constexpr double kCloseIconSide = 36;
constexpr Color kCloseColor = Color::rgb(109, 109, 109);

}  // namespace

InfoPane::InfoPane(const Options& options, const Look& look, const std::vector<Section>& sections)
    : Overlay("overlay_privateAccount", {.entrance = Entrance::CardZoom}) {
    const auto& panel = add<RoundedRect>(options.width, options.height, kRadius, look.ground);
    // Shared by headings and bodies, so both wrap at the same width, 85% of the panel's.
    const Fit room = wrapped(kTextShare * options.width);
    auto& column = add<Group>();
    double top = 0;
    for (const Section& section : sections) {
        const auto& heading =
            column.add<QV_Text>(section.heading, look.heading.aligned(Align::Left), room).topAt(top);
        const auto& body =
            column.add<QV_Text>(section.body, look.body.aligned(Align::Left), room).below(heading, look.gap);
        const auto& picture =
            column.add<Image>(appImage(section.picture), section.pictureSize).below(body, look.gap);
        // In the column's own coordinates. With a gap of 20 the next heading starts 1.5 * 20 = 30
        // below this picture, further than the parts of one section lie apart.
        top = picture.bottom() + kSectionSpacing * look.gap;
    }
    // Done once all sections are in, when the column has its full size. The area starts one corner
    // radius below the panel's top.
    column.inside(panel.bounds().adjusted(0, kRadius, 0, 0));
    addCloseButton(panel);
}

void InfoPane::addCloseButton(const Node& panel) {
    auto close = QV_BackButton::iconOptions(appImage("close_icon.png"), kCloseColor, [this] { hide(); });
    // The touch area is a fifth of the screen wide and 80 high, much larger than the 36 of the
    // icon.
    close.width = screenBox().width() / 5;
    close.height = kCloseHeight;
    close.iconSizeSquare = kCloseIconSide;
    add<QV_BackButton>(std::move(close)).inside(panel, anchor::topRight).shifted(-kRadius, 0);
}

}  // namespace vl
