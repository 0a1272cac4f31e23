#pragma once

#include "data/records/collections_record.h"
#include "engine/widgets/scroll_view.h"

namespace vl {

class card_collectionItem;

/// A row of chips, one for each collection, that scrolls sideways.
class ChipStrip : public ScrollView {
public:
    struct Options {
        QSizeF size;
        double chipHeight = 50;
        std::vector<CollectionEntry> collections;
        std::function<void(const CollectionEntry&)> onTap;
    };

    /// Whether showing a chip as selected also scrolls it into view.
    enum class Reveal { Yes, No };

    explicit ChipStrip(Options options);

    /// Shows the chip of that collection as selected, and every other as not.
    void showSelected(const std::optional<QString>& id, Reveal reveal = Reveal::Yes);

private:
    std::vector<std::pair<QString, card_collectionItem*>> chips_;
};

}  // namespace vl
