#pragma once

#include "screens/collections/overlay_collectionList.h"

namespace vl {

class card_collections;

/// The chooser of the stored collections, above the list of the chosen one. It starts with the first.
class CollectionBrowser : public Group {
public:
    struct Options {
        QSizeF size;
        MemberCallback onMember;
        /// A collection's list has been opened.
        std::function<void(const CollectionEntry&)> onCollection;
    };

    explicit CollectionBrowser(Options options);

    // Both do nothing while no list is open.
    void filter(const QString& text);
    void share();

private:
    void openList(const CollectionEntry& collection);

    Options options_;
    card_collections* chooser_ = nullptr;
    Weak<overlay_collectionList> list_;
    /// What the user typed last, which the list shows while no chip is drawn selected.
    QString query_;
};

}  // namespace vl
