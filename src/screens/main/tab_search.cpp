#include "screens/main/tab_search.h"

#include "core/globals.h"
#include "core/setup.h"
#include "data/records/tracked_list.h"

namespace vl {

tab_search::tab_search(Options options)
    : TabPage("tab_search", options.size, setup().COLOR_SECONDARY), options_(std::move(options)) {
    update();
    listen(QVG().QV_Event_keyboard, [this](const KeyboardEvent& event) {
        if (event.phase == KeyboardEvent::Phase::editing)
            filter(event.text);
    });
}

void tab_search::update() {}

void tab_search::filter(const QString&) {}

void tab_search::share() {}

void tab_search::openEntry(const AccountRecord& entry, bool isTrendItem) {
    logEvent("collectionItemSelected");
    call(options_.openProfile, LookupRequest{.username = entry.username(),
                                             .openGoals = trackedList().contains(entry.username()),
                                             .trendItem = isTrendItem,
                                             .item = entry});
}

}  // namespace vl
