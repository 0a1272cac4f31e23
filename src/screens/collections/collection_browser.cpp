/*
 * Joins the chooser to the list below it: each collection the chooser reports goes to openList(),
 * which replaces the list. filter() and share() act on the list that is open at the time. The
 * typed text is kept here, not only in the list, so that a replaced list can be filtered again.
 */
#include "screens/collections/collection_browser.h"

#include "core/setup.h"
#include "screens/collections/card_collections.h"

namespace vl {

CollectionBrowser::CollectionBrowser(Options options) : options_(std::move(options)) {
    const Node& background = add<Rect>(options_.size, setup().COLOR_SECONDARY);
    chooser_ =
        &add<card_collections>({.collections = storedCollections(),
                                .callBack = [this](const CollectionEntry& chosen) { openList(chosen); },
                                .width = background.width()})
             .topAt(background.top());
    // Comes after chooser_ is set, because openList() places and sizes the list by it. With no
    // stored collections, no list opens.
    chooser_->select(1);
}

void CollectionBrowser::openList(const CollectionEntry& collection) {
    list_.clean();
    list_ = add<overlay_collectionList>({.item = collection,
                                         .collections = storedCollections(),
                                         .callBack = options_.onMember,
                                         .width = options_.size.width(),
                                         .height = options_.size.height() - chooser_->height()})
                .below(*chooser_);
    // This only schedules the unfiltered rows; a call to filterContent() cancels that build and
    // fills the list at once.
    list_->show();
    // A refresh while the user filters keeps the filter, now over the new collections.
    if (!chooser_->showsChoice())
        list_->filterContent(query_);
    call(options_.onCollection, collection);
}

void CollectionBrowser::filter(const QString& text) {
    if (!list_)
        return;
    query_ = text;
    // Makes showsChoice() false, so openList() applies query_ again until the user chooses a chip.
    chooser_->unSelect();
    list_->filterContent(text);
}

void CollectionBrowser::share() {
    if (list_)
        list_->share();
}

}  // namespace vl
