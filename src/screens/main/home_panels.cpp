/*
 * Builds two blocks whose height follows from their text. Each constructor writes downwards from a
 * top edge at y = 0, carrying the bottom of the last item along, and works out its height from
 * that. frame() comes last: it lays the background and shifts the content so that the origin ends
 * up in the centre. Horizontally the origin is the centre from the start, so left edges are
 * negative.
 */
#include "screens/main/home_panels.h"

#include "core/remote_image.h"
#include "core/setup.h"
#include "platform/address.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kBodyShare = 0.95;
constexpr double kBodyGap = 10;
constexpr double kButtonShare = 0.33;
constexpr double kButtonHeight = 50;
constexpr double kButtonRadius = 20;
constexpr double kBlogHeadingHeight = 100;
constexpr double kPictureAspect = 0.56;
constexpr double kTileRadius = 10;
constexpr double kCaptionBand = 75;

/// Writes from the top edge of a panel, which lies at 0, and gives the bottom of the lines.
double addHeading(View& panel, double width, const QString& title, const QString& body) {
    const double left = kCardMargin - width / 2;
    const double textWidth = std::min(kBodyShare * width, width - 2 * kCardMargin);
    const Node& heading =
        panel.addText(title, titleFont(28), oneLine(textWidth)).leftAt(left).topAt(kCardMargin);
    return panel.addText(body, regular(18).in(setup().COLOR_SUBTEXT).aligned(Align::Left), wrapped(textWidth))
        .leftAt(left)
        .topAt(heading.bottom() + kBodyGap)
        .bottom();
}

/// Gives a panel its extent, and puts its origin at its centre like that of any other block.
void frame(View& panel, QSizeF size, Color color) {
    // The background is added first so that the loop moves it too. With a height of 200, content
    // from 0 to 200 ends up from -100 to 100. Anything added after this call would miss the shift.
    panel.add<Rect>(size, color).topAt(0).toBack();
    for (Node* child : panel.children())
        child->moveBy(0, -size.height() / 2);
}

}  // namespace

TitledPanel::TitledPanel(Options options) : View("titled_panel") {
    const double textBottom = addHeading(*this, options.width, options.title, options.body);
    // The asked height is a minimum. When the text forces more, the panel ends one button and two
    // margins below it.
    const double height = std::max(options.height, textBottom + kButtonHeight + 2 * kCardMargin);

    auto& button = add<Group>();
    const Node& face = button.add<RoundedRect>(kButtonShare * options.width, kButtonHeight, kButtonRadius,
                                               setup().COLOR_ACCENT);
    button.add<QV_Text>(options.button, bold(18).in(kWhite), oneLine(face.width() - kButtonRadius));
    // The button is centred in the space under the text: with the text ending at 100 and a height
    // of 240 it sits at 170, covering 145 to 195.
    button.leftAt(kCardMargin - options.width / 2).atY((textBottom + height) / 2);
    onPress(button, options.action);
    frame(*this, {options.width, height}, setup().COLOR_SECONDARY);
}

BlogSection::BlogSection(double width, const std::vector<BlogPost>& posts) : View("blog_section") {
    double bottom = addHeading(*this, width, "Vistaloom Blog", "Get the most out of YouTube");
    for (const BlogPost& post : posts)
        bottom = addTile(post, width - 2 * kCardMargin).topAt(bottom + kCardMargin).bottom();
    // Without posts the height is fixed at 100, and the bottom of the heading is not used.
    frame(*this, {width, posts.empty() ? kBlogHeadingHeight : bottom + kCardMargin}, setup().COLOR_SECONDARY);
}

Placed<Group>& BlogSection::addTile(const BlogPost& post, double width) {
    const double pictureHeight = kPictureAspect * width;
    auto& tile = add<Group>();
    // The backing holds the picture and the caption band: a width of 300 gives a picture of 168
    // and a tile of 243.
    const Node& backing =
        tile.add<RoundedRect>(width, pictureHeight + kCaptionBand, kTileRadius, setup().COLOR_PRIMARY);
    auto& picture = tile.add<RoundedRect>(width, pictureHeight, kTileRadius, hairlineColor())
                        .inside(backing, anchor::top);
    tile.add<QV_Text>(post.text(), regular(24).in(setup().COLOR_ACCENT), oneLine(width - 2 * kCardPadding))
        .atY(backing.bottom() - kCaptionBand / 2);

    const auto address = post.IMAGE_URL();
    if (!address)
        return tile;
    // A post without text would give a nameless file, so its address serves as the name instead.
    new_remote_image(picture, {.address = *address,
                               .fileName = (post.text().isEmpty() ? *address : post.text()) + ".png"});
    if (isWebAddress(post.URL())) {
        // The link is copied because the tap comes long after the reference to the post has ended.
        onPress(tile, [link = post.URL()] {
            logEvent("OpenBlogPost");
            device().shell().openUrl(link);
        });
    }
    return tile;
}

}  // namespace vl
