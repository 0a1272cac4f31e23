/*
 * Settles the tracking question before calling back. A status that is already decided calls back
 * directly, after a one-time explanation if it was a refusal; any other status goes to the consent
 * service, which receives the callback.
 */
#include "data/tracking_consent.h"

#include "core/globals.h"
#include "core/setup.h"
#include "engine/base/log.h"
#include "platform/plugins/consent_service.h"
#include "platform/plugins/plugins.h"

namespace vl {
namespace {

void explainOnce() {
    if (saveFile().ATTAsked())
        return;
    saveFile().setATTAsked(true);
    alert({.title = "Personalized Ads",
           .body = "Please open settings, scroll down to and select " + setup().NICE_NAME +
                   ", then toggle `Allow Tracking` so that we can deliver personalized ads when collecting "
                   "free coins?",
           .buttons = {{.title = "Ok", .isDefault = true}}});
}

}  // namespace

bool asksForTrackingConsent() {
    return setup().DEVICE_STORE == "apple";
}

void iosATT(Owner& owner, Callback callback) {
    if (!asksForTrackingConsent())
        return;
    // Guarded because the service may answer after the owner has ended; the callback then does
    // nothing.
    const Callback settled = owner.guarded([callback] { call(callback); });
    const QString status = plugins().consent->status();
    logLine("ATT\t" + status);
    // Returns here so that `settled` is not also called below, before the user has answered.
    if (status != "denied" && status != "authorized")
        return plugins().consent->request(settled);
    if (status == "denied")
        explainOnce();
    settled();
}

}  // namespace vl
