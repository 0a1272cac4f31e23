#pragma once

#include "data/records/search_result.h"
#include "kit/base/overlay.h"

namespace vl {

/// The page that lists what a search found, or says that it found nothing.
class overlay_search : public Overlay {
public:
    struct Options {
        QString search_term = "search";
        std::vector<SearchResult> search_items;
        /// Gets the id of a tapped row, and the page then stays until its opener cleans it. Gets nothing when
        /// the page was closed.
        std::function<void(const std::optional<QString>& id)> onClose;
        /// By default the scheme's secondary colour.
        std::optional<Color> backgroundColor;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit overlay_search(Options options);

private:
    const Node& addTopRow();
    const Node& addHeading(const Node& topRow);
    void addRows(ScrollView& list);
    void addNoResults(ScrollView& list);

    Options options_;
};

}  // namespace vl
