/*
 * Shows accounts as a row of tiles under a title, in two forms. Both use the same background and
 * addTiles, and differ in what carries the row: a sideways ScrollView, or a plain group that move
 * shifts within limits. update_content can swap the list and rebuilds either form.
 */
#include "screens/main/account_strips.h"

#include "core/setup.h"
#include "engine/widgets/scroll_view.h"

namespace vl {
namespace {

constexpr double kTileWidth = 120;
constexpr double kScrolledTileHeight = 130;
constexpr double kMovedTileHeight = 150;
constexpr double kRoomAfterTiles = 80;

}  // namespace

void AccountStrip::update_content(std::optional<std::vector<AccountRecord>> history) {
    // No list keeps the current one, while an empty list replaces it and leaves no tiles.
    if (history)
        options_.history = std::move(*history);
    rebuild();
}

void AccountStrip::addTitledBackground() {
    add<Rect>(box().size(), setup().COLOR_PRIMARY);
    addText(options_.title, titleFont(28), oneLine(options_.width - 2 * kCardMargin))
        .inside(box(), anchor::topLeft, kCardMargin);
}

double AccountStrip::addTiles(Group& row, QPointF corner, double tileHeight) const {
    double x = corner.x();
    for (const AccountRecord& account : options_.history) {
        // A skipped account leaves no gap: from x = 0, three accounts of which the second has no
        // metrics give tiles centred at 60 and 180 and an end of 240.
        if (!account.hasMetrics())
            continue;
        row.add<card_history>(
               {.account = account, .callBack = options_.callBack, .width = kTileWidth, .height = tileHeight})
            .at(x + kTileWidth / 2, corner.y() + tileHeight / 2);
        x += kTileWidth;
    }
    return x;
}

overlay_history::overlay_history(Options options) : AccountStrip("overlay_history", std::move(options)) {
    // Done here and not in AccountStrip's constructor, where a virtual call would not reach this
    // class's createContent.
    rebuild();
}

void overlay_history::createContent() {
    addTitledBackground();
    auto& row = add<ScrollView>({.size = {box().width(), kScrolledTileHeight},
                                 .axis = Axis::Horizontal,
                                 .padding = {0, 0, kRoomAfterTiles, 0}})
                    .inside(box(), anchor::bottom);
    row.setScrollWidth(addTiles(row, {0, 0}, kScrolledTileHeight));
}

overlay_recent::overlay_recent(Options options) : AccountStrip("overlay_recent", std::move(options)) {
    rebuild();
}

void overlay_recent::createContent() {
    addTitledBackground();
    row_ = &add<Group>();
    const double end = addTiles(*row_, box().bottomLeft() - QPointF(0, kMovedTileHeight), kMovedTileHeight);
    // Kept from the first build, so later lists do not shift the limit. On a strip 750 wide, ten
    // tiles run from -375 to 825, which makes it -945.
    leftLimit_ = leftLimit_.value_or(-(end + kTileWidth));
}

void overlay_recent::move(std::optional<double> x, std::optional<double> y) {
    if (x && x >= leftLimit_ && x <= box().width() - 2 * kTileWidth)
        row_->setX(*x);
    if (y)
        row_->setY(*y);
}

}  // namespace vl
