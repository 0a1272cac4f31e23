#pragma once

#include "data/records/search_result.h"
#include "screens/common/card_history.h"

namespace vl {

/// One row of the search results: rank, picture, name and counts.
class card_search_item : public Card {
public:
    static constexpr QSizeF kSize{519, 153};

    struct Options {
        SearchResult result;
        /// The rank, from 1.
        int index = 1;
        AccountCallback callBack;
        double width = kSize.width();
        double height = kSize.height();
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit card_search_item(Options options);

private:
    void createContent() override;
    void addCounts(const QRectF& box);

    Options options_;
};

}  // namespace vl
