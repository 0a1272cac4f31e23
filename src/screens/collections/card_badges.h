#pragma once

#include "core/metrics.h"
#include "data/records/collections_record.h"
#include "kit/base/card.h"

namespace vl {

/// "Belongs to", above a chip for each collection that lists an account.
class card_badges : public Card {
public:
    struct Options {
        std::vector<CollectionEntry> collections;
        std::function<void(const CollectionEntry&)> callBack;
        double width = metrics().ScreenWidth;
        double height = 100;
    };

    explicit card_badges(Options options);
    void updateContent(std::vector<CollectionEntry> collections);

private:
    void createContent() override;

    Options options_;
};

}  // namespace vl
