/*
 * Keeps the stored support thread, the app's unread flag and the inbox overlay in step. A fetch
 * stores the reply and sets or clears the flag by the thread's newest message. Each change is
 * dispatched as an event, which the watcher answers with an alert that can lead to the inbox, and
 * opening the inbox clears the flag by the same route.
 */
#include "screens/main/support_messages.h"

#include "core/globals.h"
#include "core/texts.h"
#include "data/backend/api_connection.h"
#include "platform/device.h"
#include "screens/main/overlay_inbox.h"

namespace vl {
namespace {

constexpr int kLongestPreview = 250;
constexpr int kRespondButton = 1;

void setUnread(const std::optional<MessageRecord>& message) {
    // The flag is written before the dispatch, because `announceNewest` runs on this event and
    // reads the flag to tell a new message from a clearing.
    QVG().unreadMessage = message.has_value();
    QVG().QV_Event_unreadMsg.dispatch(
        message ? UnreadMessageEvent{UnreadMessageEvent::Phase::set, message->json()} : UnreadMessageEvent());
}

void announceNewest(Node& holder) {
    const std::vector<MessageRecord> thread = storedInbox();
    if (!QVG().unreadMessage || thread.empty())
        return;
    alert({.title = "New Message",
           .body = ellipsized(thread.back().body(), kLongestPreview),
           .buttons = {{.title = "Respond", .isDefault = true}, {.title = "Dismiss"}},
           .callBack = holder.guarded([&holder](int button) {
               if (button == kRespondButton)
                   openInbox(holder);
           })});
}

}  // namespace

void fetchSupportMessages(Node& holder) {
    const auto onFinish = [](const ApiReply& reply) {
        storeInbox(reply);
        // An empty thread leaves the flag as it was.
        if (const std::vector<MessageRecord> thread = storedInbox(); !thread.empty())
            setUnread(thread.back().awaitsUser() ? std::optional(thread.back()) : std::nullopt);
    };
    QVG().API->get_messages(holder, {.activity_indicator = false, .onFinish = onFinish});
}

void watchSupportMessages(Node& holder) {
    holder.listen(device().system, [&holder](SystemEvent event) {
        if (event == SystemEvent::applicationResume)
            fetchSupportMessages(holder);
    });
    holder.listen(QVG().QV_Event_unreadMsg, [&holder](const UnreadMessageEvent&) { announceNewest(holder); });
    holder.listen(QVG().QV_Event_Push, [&holder](const PushEvent& push) {
        if (push.announcesMessage())
            openInbox(holder);
    });
}

void openInbox(Node& holder) {
    setUnread(std::nullopt);
    // An inbox that is already showing is refreshed in place, so no second one is laid over it.
    for (Node* node : stage().top().children()) {
        if (auto* inbox = dynamic_cast<overlay_inbox*>(node); inbox && inbox->isShowing())
            return inbox->refresh();
    }
    present<overlay_inbox>(holder, {});
}

}  // namespace vl
