/*
 * Shows one collection's ranked members, or the matches of a query, in a table under a title.
 * show() schedules the first build, while filterContent() and update() build at once; all of them
 * end in createContent(), which fills members_ and gives the table its row count. The table then
 * asks renderRow() for rows and reports taps by index, so members_ and that count must change
 * together. A tap leads to the owner's callback, for "Top Posts" by way of a preview.
 */
#include "screens/collections/overlay_collectionList.h"

#include "core/analytics.h"
#include "core/setup.h"
#include "data/collection_lists.h"
#include "engine/display/stage.h"
#include "engine/widgets/table_view.h"
#include "screens/collections/collection_rows.h"
#include "screens/posts/overlay_postPreview.h"

namespace vl {
namespace {

constexpr double kTitleHeight = 64;
constexpr double kTitleSize = 26;
constexpr double kSignatureHeight = 48;
constexpr double kBuildDelayMs = 10;

}  // namespace

overlay_collectionList::overlay_collectionList(Options options)
    : View("overlay_collectionList"), options_(std::move(options)) {
    const QRectF box = add<Rect>(options_.width, options_.height, setup().COLOR_SECONDARY).bounds();
    swallowTouches();
    title_ = &addText(options_.item.description(), titleFont(kTitleSize),
                      fitted(box.width() - 2 * kCardMargin, kTitleHeight))
                  .atY(box.top() + kTitleHeight / 2);
    // The tap handler passes open() a copy of the member, so the account survives a callback that
    // refills members_.
    table_ = &add<TableView>({.size = {box.width(), box.height() - kTitleHeight},
                              .rowHeight = CollectionRow::kHeight,
                              .padding = {0, 0, 0, metrics().bottomInset},
                              .onRowRender = [this](Group& row, int index) { renderRow(row, index); },
                              .onRowTap = [this](int index) { open(AccountSummary(members_[index])); }})
                  .bottomAt(box.bottom());

    // The brand line stays hidden on screen; share() shows it for the captured image.
    signature_ = &add<Group>().atY(box.bottom() - kSignatureHeight / 2).hidden();
    signature_->add<Rect>(box.width(), kSignatureHeight, setup().COLOR_PRIMARY);
    addBrandLine(*signature_).rightAt(box.right() - kCardMargin);
}

void overlay_collectionList::show() {
    setVisible(true);
    // Showing the list twice in quick succession must not build it twice.
    firstBuild_.cancel();
    firstBuild_ = after(kBuildDelayMs, [this] { createContent(); });
}

void overlay_collectionList::filterContent(const QString& query) {
    title_->setText("Filtering");
    createContent(query);
}

void overlay_collectionList::update(CollectionsRecord collections) {
    options_.collections = std::move(collections);
    createContent();
}

void overlay_collectionList::createContent(const QString& query) {
    // A build still pending from show() would run without a query and replace filtered rows with
    // the collection's own.
    firstBuild_.cancel();
    // Emptying the table first means that no row refers to an old index while members_ is
    // replaced.
    table_->reload(0);
    table_->scrollTo({});
    members_ = query.isEmpty() ? rankedMembers(options_.collections, options_.item)
                               : filteredMembers(options_.collections, options_.item, query);
    table_->reload(int(members_.size()));
    if (members_.empty())
        title_->setText("No results. Try searching!");
}

void overlay_collectionList::renderRow(Group& row, int index) {
    // The rank is the place in the list as shown, so the first match of a query is number 1.
    CollectionRow::Options options{
        .item = members_[index], .collection = options_.item, .index = index + 1, .width = options_.width};
    const QPointF centre(options_.width / 2, CollectionRow::kHeight / 2);
    if (listsPosts())
        row.add<card_collectionPost>(std::move(options)).at(centre);
    else
        row.add<card_collectionUser>(std::move(options)).at(centre);
}

void overlay_collectionList::open(const AccountSummary& account) {
    // Only accounts tapped in "Trending" are reported as trend items; those reached through a
    // post's preview are passed with false.
    if (!listsPosts())
        return call(options_.callBack, account, options_.item.id() == kTrendingCollection);
    // Captures the account by value, because the preview closes after open() has returned.
    const auto onClose = [this, account](std::optional<overlay_postPreview::Choice> which) {
        if (which == overlay_postPreview::Choice::profile)
            call(options_.callBack, account, false);
    };
    // Removes the preview of an earlier tap, so that at most one stands over the list.
    popUp_.clean();
    popUp_ = present<overlay_postPreview>(
        *this, {.post = account.toppost().value_or(PostRecord()), .onClose = onClose});
}

void overlay_collectionList::share() {
    logEvent("collectionShare");
    // The brand line must be visible before the capture to be in the image, and is hidden again at
    // the handover.
    signature_->setVisible(true);
    image_.share(stage().capture(*this), {.onHandOver = [this] { signature_->setVisible(false); }});
}

}  // namespace vl
