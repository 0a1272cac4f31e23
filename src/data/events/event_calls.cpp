/*
 * Sends changes of alerts and goals to the backend and keeps the account's stored lists in step
 * with the answers. The three calls differ in their fields and log label and share storingInto for
 * the reply.
 */
#include "data/events/event_calls.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "engine/base/log.h"

namespace vl {
namespace {

/// An error is logged behind `label`.
CallOptions storingInto(const AccountRecord& account, const QString& label, ReplyCallback onFinish) {
    // Captures by value, since the reply arrives after the arguments are gone.
    return {.onFinish = [account, label, onFinish = std::move(onFinish)](const ApiReply& reply) {
        if (const auto error = reply.error())
            logError(label + '\t' + error->message);
        // An answer without current lists, such as a failure may bring, leaves the stored ones
        // untouched. Storing comes before `onFinish`, so the callback can read the new lists.
        if (EventLists(reply.data()).hasCurrent())
            storeEventLists(account, reply.data());
        call(onFinish, reply);
    }};
}

}  // namespace

void saveEvent(const AccountRecord& account, const Json& fields, ReplyCallback onFinish) {
    QVG().API->edit_event(QVG().app, fields, storingInto(account, "edit_event", std::move(onFinish)));
}

void switchEvent(const AccountRecord& account, const EventRecord& event, bool enabled, const QString& caller,
                 ReplyCallback onFinish) {
    QVG().API->edit_event(QVG().app, Json::object({{"event_id", event.id()}, {"enabled", enabled}}),
                          storingInto(account, caller + ":edit_event:toggle", std::move(onFinish)));
}

void deleteEvent(const AccountRecord& account, const EventRecord& event, ReplyCallback onFinish) {
    QVG().API->delete_event(QVG().app, event.id(), storingInto(account, "delete_event", std::move(onFinish)));
}

}  // namespace vl
