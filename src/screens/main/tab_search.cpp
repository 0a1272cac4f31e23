/*
 * Hosts the collection browser and connects it to the rest of the app. Keyboard events filter what
 * it lists, and a picked entry leaves through `openProfile` as a lookup request. `update` replaces
 * the browser outright, so the handlers reach it through `browser_` each time.
 */
#include "screens/main/tab_search.h"

#include "core/globals.h"
#include "core/logger.h"
#include "core/setup.h"
#include "data/records/tracked_list.h"
#include "platform/device.h"
#include "screens/collections/collection_browser.h"

namespace vl {

tab_search::tab_search(Options options)
    : TabPage("tab_search", options.size, setup().COLOR_SECONDARY), options_(std::move(options)) {
    // The browser must exist before the listeners are added, because the filter uses `browser_`
    // without checking it.
    update();
    listen(QVG().QV_Event_keyboard, [this](const KeyboardEvent& event) {
        if (event.phase == KeyboardEvent::Phase::editing)
            browser_->filter(event.text);
    });
    listen(device().system, [this](SystemEvent event) {
        if (event != SystemEvent::applicationResume)
            return;
        debugLine("tab_search", {"GET PROMOTIONS ON RESUME"});
        getPromotions();
    });
    getPromotions();
}

void tab_search::getPromotions() {
    debugLine("tab_search", {"Get promotions"});
}

void tab_search::update() {
    const auto onMember = [this](const AccountSummary& entry, bool isTrendItem) {
        openEntry(entry, isTrendItem);
    };
    const auto onCollection = [](const CollectionEntry& collection) {
        logEvent("selectCollection");
        logEvent("openCollection:" + collection.id());
    };
    browser_.clean();
    browser_ =
        add<CollectionBrowser>({.size = options_.size, .onMember = onMember, .onCollection = onCollection});
}

void tab_search::share() {
    browser_->share();
}

void tab_search::openEntry(const AccountRecord& entry, bool isTrendItem) {
    logEvent("collectionItemSelected");
    // The tracked list is consulted at the moment of the tap, so an account tracked since the
    // browser was built opens on its goals too.
    call(options_.openProfile, LookupRequest{.username = entry.username(),
                                             .openGoals = trackedList().contains(entry.username()),
                                             .trendItem = isTrendItem,
                                             .item = entry});
}

}  // namespace vl
