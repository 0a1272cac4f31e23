#pragma once

#include "data/backend/call_options.h"
#include "data/records/event_record.h"

namespace vl {

// The calls that change an account's alerts and goals. Each stores the lists of its answer in `account`
// before it reports, and outlives the screen that made it: a view passes `onFinish` through `guarded`.

/// Takes the fields of an `EventDraft`.
void saveEvent(const AccountRecord& account, const Json& fields, ReplyCallback onFinish);

/// `caller` names the view in the log line of a failure.
void switchEvent(const AccountRecord& account, const EventRecord& event, bool enabled, const QString& caller,
                 ReplyCallback onFinish);

void deleteEvent(const AccountRecord& account, const EventRecord& event, ReplyCallback onFinish);

}  // namespace vl
