/*
 * Provides the parts that views of a post share, from single tiles to a whole summary, a web
 * picture and the opening of the link. PostSummary stacks a caption, a date and a MetricTileGrid,
 * which makes one IconTile per entry; the entries come from plainTiles or, with changes, from the
 * caller. The pieces lay themselves out once, in their constructors, from the sizes they are
 * given.
 */
#include "screens/posts/post_pieces.h"

#include "core/colors.h"
#include "core/remote_image.h"
#include "core/setup.h"
#include "data/posts/post_facts.h"
#include "platform/device.h"
#include "platform/shell.h"
#include "screens/common/change_badge.h"

namespace vl {
namespace {

constexpr double kCircleShare = 0.8;
constexpr double kIconShare = 0.5;
constexpr double kIconGap = 8;
constexpr double kTileTitleShare = 0.3;
constexpr double kTileValueShare = 0.38;
constexpr double kChangeSize = 15;

constexpr int kColumns = 3;
constexpr double kColumnShare = 0.33;
constexpr double kColumnGap = 30;

constexpr double kSummaryRowHeight = 60;
constexpr double kSummaryGap = 8;
constexpr double kPictureRadius = 10;

QString tileTitle(const MetricTile& tile) {
    return tile.title == "Organic_likes" ? "Likes from Ads" : tile.title;
}

}  // namespace

IconTile::IconTile(const Options& options) {
    const double height = options.size.height();
    // The clear rectangle gives the tile its full size even if its texts are short, and its bounds
    // are what the circle and the badge are placed against.
    const QRectF box = add<Rect>(options.size, kClear).bounds();
    auto& circle = add<Image>(iconImage("Circle.png"), kCircleShare * height)
                       .tinted(highlightColor(options.ground))
                       .inside(box, anchor::left);
    add<Image>(iconImage(options.icon), kIconShare * height).tinted(setup().COLOR_SUBTEXT).inside(circle);

    const double left = circle.right() + kIconGap;
    const Fit room = oneLine(box.right() - left);
    // Title and value meet at y 0, the tile's middle, so the pair stays centred beside the circle.
    auto& title =
        add<QV_Text>(options.title, regular(kTileTitleShare * height).in(setup().COLOR_SUBTEXT), room)
            .leftAt(left)
            .bottomAt(-1);
    const Color valueColor = options.valueColor.value_or(setup().COLOR_TEXT);
    add<QV_Text>(options.value, bold(kTileValueShare * height).in(valueColor), room).leftAt(left).topAt(0);
    // A change of exactly 0 draws no badge.
    if (options.change != 0)
        addChange(options.change, title, box);
}

void IconTile::addChange(double change, const Node& title, const QRectF& box) {
    auto& badge =
        addChangeBadge(*this,
                       {.change = change, .form = ChangeForm::GroupedWhileSmall, .fontSize = kChangeSize})
            .rightOf(title, kIconGap / 2);
    // The badge may stick out of the tile by up to 8. Beyond that it moves to the right edge above
    // the title, overlapping its top by 2, rather than run into the next column.
    if (badge.right() > box.right() + kIconGap)
        badge.rightAt(box.right()).bottomAt(title.top() + 2);
}

MetricTileGrid::MetricTileGrid(const std::vector<ChangingTile>& tiles, double width, double rowHeight) {
    const double pitch = kColumnShare * width;
    // Columns lie at -1, 0 and 1 pitch from the middle, and the half row puts a tile's centre
    // inside its row. In a width of 600 with rows of 60, index 4 falls in column 1 of row 1, so
    // its tile, 168 wide, is centred at (0, 90).
    for (int i = 0; const ChangingTile& tile : tiles) {
        add<IconTile>({.title = tileTitle(tile),
                       .value = tile.subtitle,
                       .icon = tile.icon,
                       .size = {pitch - kColumnGap, rowHeight},
                       .ground = setup().COLOR_PRIMARY,
                       .change = tile.change})
            .at((i % kColumns - 1) * pitch, (i / kColumns + 0.5) * rowHeight);
        ++i;
    }
}

std::vector<ChangingTile> plainTiles(const PostRecord& post) {
    std::vector<ChangingTile> tiles;
    for (const MetricTile& tile : configureMetricsForPlatform(post.metrics()))
        tiles.push_back({tile});
    return tiles;
}

PostSummary::PostSummary(const Options& options) : View("PostSummary") {
    const double textWidth = options.width - 2 * kCardPadding;
    caption_ = &addText(captionOf(options.post), bold(24).in(setup().COLOR_ACCENT).aligned(Align::Left),
                        fitted(textWidth, options.tallestCaption))
                    .topAt(0);
    if (const auto time = options.post.timestamp()) {
        addText("Uploaded on " + dottedDate(*time),
                regular(20).in(setup().COLOR_SUBTEXT).aligned(Align::Left), wrapped(textWidth))
            .below(*caption_, kSummaryGap);
    }
    // height() covers what has been added so far, so the tiles have to come last. Without an
    // upload time they move up into the date's place.
    const double tilesTop = height() + 2 * kSummaryGap;
    add<MetricTileGrid>(options.tiles, options.width, kSummaryRowHeight).atY(tilesTop);
}

Phrase::Phrase(const std::vector<Part>& parts, TextStyle style, double width) {
    // A blank at a text's end has no width of its own, so the blanks between the parts are gaps.
    const double blank = measureText("n n", style).width() - measureText("nn", style).width();
    double x = 0;
    for (const auto& [text, color] : parts) {
        // The words are drawn without their outer blanks, which are then counted and added as
        // distance: "Uploaded on " draws 11 characters and moves x on by one blank. In a text of
        // nothing but blanks, the search for the empty string gives 0 and all of them count as
        // trailing.
        const QString words = text.trimmed();
        const qsizetype blanksBefore = text.indexOf(words);
        x = add<Text>(words, style.in(color)).leftAt(x + blanksBefore * blank).right();
        x += (text.size() - blanksBefore - words.size()) * blank;
    }
    if (x > width)
        setScale(width / x);
}

Shape& addPostPicture(Group& parent, const QRectF& box, RemoteImage image) {
    // The shape is placed by its centre, hence the box's centre and not its corner.
    auto& shape = parent.add<RoundedRect>(box.size(), kPictureRadius).at(box.center());
    new_remote_image(shape, std::move(image));
    return shape;
}

void openPost(const PostRecord& post) {
    if (const auto address = postAddress(post))
        device().shell().openUrl(*address);
}

}  // namespace vl
