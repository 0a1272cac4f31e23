/*
 * Lays chips out from left to right, remembers each with its collection's id, and uses those ids
 * to select a chip and scroll to it.
 */
#include "screens/collections/chip_strip.h"

#include "screens/common/chip.h"

namespace vl {
namespace {

constexpr double kChipGap = 20;
constexpr double kRevealMs = 200;

}  // namespace

ChipStrip::ChipStrip(Options options) : ScrollView({.size = options.size, .axis = Axis::Horizontal}) {
    double left = kCardPadding;
    for (const CollectionEntry& collection : options.collections) {
        // Holds copies of the handler and the collection, since a tap comes long after the options
        // are gone.
        const auto report = [onTap = options.onTap, collection] { call(onTap, collection); };
        auto& chip = add<card_collectionItem>(
                         {.title = collection.title(), .height = options.chipHeight, .callBack = report})
                         .atY(height() / 2)
                         .leftAt(left);
        chips_.emplace_back(collection.id(), &chip);
        left = chip.right() + kChipGap;
    }
    // Swaps the gap after the last chip for the edge padding.
    setScrollWidth(left - kChipGap + kCardPadding);
}

void ChipStrip::showSelected(const std::optional<QString>& id, Reveal reveal) {
    for (const auto& [chipId, chip] : chips_) {
        if (chipId != id) {
            chip->unSelect();
            continue;
        }
        chip->select();
        if (reveal == Reveal::No)
            continue;
        // Any offset from least to most shows the whole chip with its padding, so one already in
        // that range stays. If the chip is too wide for the view, most wins and its left end
        // shows.
        const double least = chip->right() + kCardPadding - width();
        const double most = chip->left() - kCardPadding;
        scrollTo({std::min(std::max(offset().x(), least), most), 0}, kRevealMs);
    }
}

}  // namespace vl
