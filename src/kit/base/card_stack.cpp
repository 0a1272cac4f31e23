/*
 * Lays nodes out in a column of numbered slots inside a scroll view. Each slot's y derives from
 * the bottom of the slot above it, so positions must be worked out from the top down. Inserting
 * ends in `place`, which positions one slot and leaves the rest alone, while `customResize` walks
 * through the whole column and animates the cards that have to move.
 */
#include "kit/base/card_stack.h"

#include "kit/base/card.h"

namespace vl {
namespace {

constexpr double kSpareHeight = 200;

}  // namespace

CardStack::CardStack(Options options)
    : ScrollView({.size = options.size, .background = options.background, .padding = options.padding}),
      top_(options.top),
      margin_(options.margin) {}

void CardStack::pushSpacer(double height) {
    place({.baseHeight = height, .height = height}, std::nullopt);
}

int CardStack::customInsert(Node& node, std::optional<int> slot) {
    if (node.parent() != &content())
        insert(node);
    const auto* card = dynamic_cast<const Card*>(&node);
    const double height = card ? card->baseHeight() : node.height();
    return place(
        {.card = node, .baseHeight = height, .height = height, .topAnchored = card && card->topAnchored()},
        slot);
}

int CardStack::place(Slot slot, std::optional<int> wanted) {
    const int number = std::clamp(wanted.value_or(slotCount() + 1), 1, slotCount() + 1);
    // The clamp allows at most one number past the end, so this appends a single slot or keeps the
    // size.
    slots_.resize(std::max(number, slotCount()));
    Slot& placed = slots_[number - 1] = std::move(slot);
    placed.y = getInsertYPos(number);
    if (placed.card)
        placed.card->setPosition({width() / 2, placed.y});
    setScrollHeight(std::max(scrollSize().height(), stackBottom()));
    return number;
}

void CardStack::customResize(int number, double height) {
    if (number < 1 || number > slotCount())
        return;
    Slot& resized = slots_[number - 1];
    // A height of 0 for a slot already at its base height makes the stack ask the card again, as
    // its base height may differ now.
    if (const auto* card = dynamic_cast<const Card*>(resized.card.get());
        card && resized.height == resized.baseHeight && height == 0)
        resized.baseHeight = card->baseHeight();  // It was rebuilt rather than collapsed.
    resized.height = height == 0 ? resized.baseHeight : height;

    double heights = 0;
    for (int i = 1; i <= slotCount(); ++i) {
        Slot& slot = slots_[i - 1];
        heights += slot.height;
        slot.y = getInsertYPos(i);
        slot.move.cancel();
        // Shifts within the same whole unit start no motion: 100.2 to 100.9 stays put.
        if (slot.card && std::floor(slot.card->y()) != std::floor(slot.y))
            slot.move = animate(*slot.card, {.y = slot.y, .easing = Ease::OutBack});
    }
    setScrollHeight(std::max(kSpareHeight + heights, stackBottom()));
}

double CardStack::getInsertYPos(int number) const {
    const Slot& slot = slots_.at(number - 1);
    if (number == 1)
        return top_ + margin_ + slot.height / 2;
    // Below a bottom of 300 with a margin of 10, a slot 100 high gets y 360 if centred, 310 if
    // top-anchored.
    return slots_[number - 2].bottom() + margin_ + (slot.topAnchored ? 0 : slot.height / 2);
}

std::optional<int> CardStack::slotOf(const Node& card) const {
    const auto found = std::ranges::find(slots_, &card, [](const Slot& slot) { return slot.card.get(); });
    return found == slots_.end() ? std::nullopt : std::optional(int(found - slots_.begin()) + 1);
}

double CardStack::stackBottom() const {
    return slots_.empty() ? 0 : slots_.back().bottom() + margin_;
}

}  // namespace vl
