#pragma once

#include "engine/widgets/scroll_view.h"
#include "kit/base/styles.h"

namespace vl {

/// A scroll view of cards, one below the other in slots that are counted from 1. A `Card` brings its base
/// height and its origin; any other node is placed by its centre and its height.
class CardStack : public ScrollView {
public:
    struct Options {
        QSizeF size;
        /// Where the stack begins within the scrolled content.
        double top = 0;
        double margin = kCardMargin;
        Color background = kClear;
        QMarginsF padding;
    };

    explicit CardStack(Options options);

    /// Makes a card in the next slot.
    template <class T, class... Args>
    Placed<T>& push(Args&&... args) {
        auto& card = add<T>(std::forward<Args>(args)...);
        customInsert(card);
        return card;
    }

    template <class T>
    Placed<T>& push(typename T::Options&& options) {
        return push<T, typename T::Options>(std::move(options));
    }

    void pushSpacer(double height);

    /// Puts a card into the next slot, or in place of the one in `slot`, and moves no other. Gives the slot.
    int customInsert(Node& card, std::optional<int> slot = std::nullopt);

    /// Gives a slot a new height, or with 0 its card's base height, and moves every card to its place.
    void customResize(int slot, double height);

    /// The y at which the card of that slot belongs.
    double getInsertYPos(int slot) const;

    std::optional<int> slotOf(const Node& card) const;
    int slotCount() const { return int(slots_.size()); }

private:
    struct Slot {
        Weak<Node> card;
        double baseHeight = 0;
        double height = 0;
        bool topAnchored = false;
        double y = 0;
        Task move;

        double bottom() const { return y + (topAnchored ? height : height / 2); }
    };

    int place(Slot slot, std::optional<int> number);
    double stackBottom() const;

    double top_;
    double margin_;
    std::vector<Slot> slots_;
};

}  // namespace vl
