/*
 * Splits the one list under "current" into alerts and goals by style, and hands newly received
 * lists to both the account and the page reader's cached record of it.
 */
#include "data/records/event_record.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/pages/scrapy.h"

namespace vl {
namespace {

bool isGoal(const EventRecord& event) {
    return event.style() == EventStyle::Goal;
}

}  // namespace

EventStyle EventRecord::style() const {
    for (const EventStyle style : {EventStyle::Activity, EventStyle::Goal}) {
        if (json_["style"].number() == int(style))
            return style;
    }
    // A missing or unknown number, such as 7, counts as Value, so such an event lands among the
    // alerts.
    return EventStyle::Value;
}

std::vector<EventRecord> EventLists::alerts() const {
    auto events = EventRecord::listFrom(json_["current"]);
    std::erase_if(events, isGoal);
    return events;
}

std::vector<EventRecord> EventLists::goals() const {
    auto events = EventRecord::listFrom(json_["current"]);
    std::erase_if(events, std::not_fn(isGoal));
    return events;
}

void storeEventLists(const AccountRecord& account, const Json& lists) {
    if (!lists.isTable())
        return;
    account.setEvents(lists);
    // The clone keeps the two records from sharing one table.
    if (const auto cached = QVG().API->reader().cached(account.username()))
        cached->setEvents(lists.clone());
}

}  // namespace vl
