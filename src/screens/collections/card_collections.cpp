#include "screens/collections/card_collections.h"

#include "core/globals.h"
#include "core/setup.h"
#include "core/times.h"
#include "data/backend/api_connection.h"
#include "engine/base/loop.h"
#include "platform/device.h"
#include "screens/collections/chip_strip.h"

namespace vl {
namespace {

constexpr double kFreshSeconds = kHourSeconds;

/// The collection that the choice passes to when the chips are rebuilt: the chosen one while the new record
/// still has it, else the one that now stands in its place, else the first.
std::optional<CollectionEntry> successorOf(const QString& chosenId,
                                           const std::vector<CollectionEntry>& before,
                                           const std::vector<CollectionEntry>& after) {
    const auto hasChosenId = [&chosenId](const CollectionEntry& collection) {
        return collection.id() == chosenId;
    };
    if (const auto same = std::ranges::find_if(after, hasChosenId); same != after.end())
        return *same;
    const auto place = size_t(std::ranges::find_if(before, hasChosenId) - before.begin());
    if (place < after.size())
        return after[place];
    return after.empty() ? std::nullopt : std::optional(after.front());
}

}  // namespace

card_collections::card_collections(Options options) : View("card_collections"), options_(std::move(options)) {
    add<Rect>(options_.width, options_.height, setup().COLOR_PRIMARY);
    createContent();
    listen(device().system, [this](SystemEvent event) {
        if (event == SystemEvent::applicationResume)
            refresh();
    });
    // "Trending" and "Top Posts" follow their accounts even when these come after the collections, as at a
    // first start.
    listen(QVG().localCollectionsChanged, [this] { updateContent(storedCollections()); });
    refresh();
}

void card_collections::createContent() {
    strip_.clean();
    strip_ = add<ChipStrip>({.size = {options_.width, options_.height},
                             .collections = options_.collections.collections(),
                             .onTap = [this](const CollectionEntry& collection) { choose(collection); }});
}

void card_collections::select(int position) {
    const std::vector<CollectionEntry> collections = options_.collections.collections();
    if (position >= 1 && position <= std::ssize(collections))
        choose(collections[position - 1]);
}

void card_collections::choose(const CollectionEntry& collection) {
    chosenId_ = collection.id();
    showsChoice_ = true;
    strip_->showSelected(chosenId_);
    call(options_.callBack, collection);
}

void card_collections::unSelect() {
    showsChoice_ = false;
    strip_->showSelected(std::nullopt);
}

void card_collections::updateContent(CollectionsRecord record) {
    const std::vector<CollectionEntry> before = options_.collections.collections();
    const double scrolled = strip_ ? strip_->restingOffset().x() : 0;
    options_.collections = std::move(record);
    createContent();
    if (before.empty())
        return select(1);
    // The new chips stand where the old ones were left, whether or not the choice is in view.
    strip_->scrollTo({scrolled, 0});
    if (!chosenId_)
        return;
    const std::vector<CollectionEntry> after = options_.collections.collections();
    const auto successor = successorOf(*chosenId_, before, after);
    if (!successor)
        return;
    // While the user filters, no chip is drawn selected, and the choice passes on unseen.
    const bool isSame = successor->id() == chosenId_;
    chosenId_ = successor->id();
    if (showsChoice_)
        strip_->showSelected(chosenId_, isSame ? ChipStrip::Reveal::No : ChipStrip::Reveal::Yes);
    call(options_.callBack, *successor);
}

void card_collections::refresh() {
    if (now() - saveFile().collectionsLastUpdate() <= kFreshSeconds)
        return;
    const auto onFinish = [this](const ApiReply& reply) {
        if (storeCollections(reply))
            updateContent(storedCollections());
    };
    QVG().API->get_collections(*this, {.activity_indicator = false, .onFinish = onFinish});
}

}  // namespace vl
