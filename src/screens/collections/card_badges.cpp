/*
 * Lays out a title line with a strip of chips below it, taking the chips from options_ each time
 * the content is created.
 */
#include "screens/collections/card_badges.h"

#include "core/setup.h"
#include "screens/collections/chip_strip.h"

namespace vl {
namespace {

constexpr double kTitleHeight = 30;
constexpr double kTitleSize = 20;
constexpr double kChipHeight = 40;

}  // namespace

card_badges::card_badges(Options options) : Card("card_badges"), options_(std::move(options)) {
    rebuild();
}

void card_badges::updateContent(std::vector<CollectionEntry> collections) {
    // The new collections must be stored before the rebuild, because createContent() reads them
    // from options_.
    options_.collections = std::move(collections);
    rebuild();
}

void card_badges::createContent() {
    const QRectF box = add<Rect>(options_.width, options_.height, kClear).bounds();
    addText("Belongs to", bold(kTitleSize).in(setup().COLOR_SUBTEXT))
        .leftAt(box.left() + kCardPadding)
        .bottomAt(box.top() + kTitleHeight);
    // The strip gets what the title leaves: at the default height of 100 that is 70, enough for
    // chips of 40.
    add<ChipStrip>({.size = {box.width(), box.height() - kTitleHeight},
                    .chipHeight = kChipHeight,
                    .collections = options_.collections,
                    .onTap = options_.callBack})
        .bottomAt(box.bottom());
}

}  // namespace vl
