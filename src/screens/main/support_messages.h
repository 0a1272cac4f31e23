#pragma once

namespace vl {

class Node;

/// Fetches the support thread, and tells the app whether its newest message awaits the user.
void fetchSupportMessages(Node& holder);

/// From now on fetches the thread on every resume, announces an unread message in an alert, and opens the
/// inbox for a push that asks for it. It all ends with `holder`.
void watchSupportMessages(Node& holder);

/// Takes the unread marks away and shows the inbox. One that is open already fetches its thread again.
void openInbox(Node& holder);

}  // namespace vl
