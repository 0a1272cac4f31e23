/*
 * Starts or stops tracking an account through the backend. Each request carries a copy of the
 * prompt, so its reply can be handled after the asking screen has gone. A reply with an error
 * changes nothing and reports nothing.
 */
#include "screens/profile/track_prompt.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/records/event_record.h"
#include "data/records/tracked_list.h"
#include "screens/common/confirmation.h"
#include "screens/tracking/overlay_tracking_configure.h"

namespace vl {
namespace {

void startTracking(const TrackPrompt& prompt) {
    const auto started = [prompt](const ApiReply& reply) {
        if (reply.error())
            return;
        // Stored before the screen is tested, so the lists are kept even if it has gone.
        storeEventLists(prompt.account, reply.events());
        const auto report = [prompt] { call(prompt.onChange, prompt.account, true); };
        if (prompt.screen)
            present<overlay_tracking_configure>(*prompt.screen,
                                                {.profile = prompt.account, .onClose = report});
        else
            report();
    };
    QVG().API->create_promotion(QVG().app, prompt.account.username(), {.onFinish = started});
}

void stopTracking(const TrackPrompt& prompt) {
    const auto stopped = [prompt](const ApiReply& reply) {
        if (reply.error())
            return;
        // The account leaves the list before the callbacks run, so they already find it removed.
        trackedList().remove(prompt.account.username());
        call(prompt.onChange, prompt.account, false);
        call(prompt.reload);
    };
    QVG().API->delete_promotion(QVG().app, prompt.account.username(), {.onFinish = stopped});
}

}  // namespace

// The request is logged whatever follows. At the limit, say 5 tracked of 5 allowed, nothing else
// happens.
void promptTracking(const TrackPrompt& prompt) {
    logEvent("trackAccount");
    if (prompt.account.tracking())
        askToConfirm(translate("confirm"), translate("stop_tracking"), [prompt] { stopTracking(prompt); });
    else if (saveFile().accountsTracked() < saveFile().accountsAllowed())
        startTracking(prompt);
}

}  // namespace vl
