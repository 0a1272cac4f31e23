#pragma once

#include "core/metrics.h"
#include "data/records/collections_record.h"
#include "kit/base/view.h"

namespace vl {

class ChipStrip;

/// The chooser: a chip for each collection. It fetches the collections anew when the stored ones are over an
/// hour old, as it is made and whenever the app resumes.
class card_collections : public View {
public:
    struct Options {
        CollectionsRecord collections;
        std::function<void(const CollectionEntry&)> callBack;
        double width = metrics().ScreenWidth;
        double height = 75;
    };

    explicit card_collections(Options options);

    /// Chooses the collection at that place, counted from 1, if there is one.
    void select(int position);

    /// Shows no chip as selected. The choice itself is remembered.
    void unSelect();
    /// Whether the chip of the choice is drawn selected: not while the user filters.
    bool showsChoice() const { return showsChoice_; }

    /// Shows another record and reports the last choice again. When the record no longer has that collection,
    /// the choice passes to the one in its place, so that the list below always shows the selected chip's,
    /// or, while the user filters, what the filter finds in the new record.
    void updateContent(CollectionsRecord record);

    void refresh();
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void createContent();
    void choose(const CollectionEntry& collection);

    Options options_;
    Weak<ChipStrip> strip_;
    std::optional<QString> chosenId_;
    bool showsChoice_ = false;
};

}  // namespace vl
