#include "data/events/event_calls.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "engine/base/log.h"

namespace vl {
namespace {

CallOptions storingInto(const AccountRecord& account, ReplyCallback onFinish) {
    return {.onFinish = [account, onFinish = std::move(onFinish)](const ApiReply& reply) {
        if (const auto error = reply.error())
            logError(reply.apiName() + '\t' + error->message);
        if (EventLists(reply.data()).hasCurrent())
            storeEventLists(account, reply.data());
        call(onFinish, reply);
    }};
}

}  // namespace

void saveEvent(const AccountRecord& account, const Json& fields, ReplyCallback onFinish) {
    QVG().API->edit_event(QVG().app, fields, storingInto(account, std::move(onFinish)));
}

void switchEvent(const AccountRecord& account, const EventRecord& event, bool enabled,
                 ReplyCallback onFinish) {
    saveEvent(account, Json::object({{"event_id", event.id()}, {"enabled", enabled}}), std::move(onFinish));
}

void deleteEvent(const AccountRecord& account, const EventRecord& event, ReplyCallback onFinish) {
    QVG().API->delete_event(QVG().app, event.id(), storingInto(account, std::move(onFinish)));
}

}  // namespace vl
