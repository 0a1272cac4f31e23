/*
 * Asks the user to invite friends, opens a composer with a prepared text, and then claims coins
 * from the backend. Each step starts the next: the alert's answer opens the composer, an opened
 * composer starts a timer, and the timer sends the claim. onGranted is handed down the whole chain
 * and is called only when the backend grants the gift.
 */
#include "screens/campaigns/invitation.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "platform/device.h"
#include "platform/shell.h"
#include "screens/campaigns/campaign_parts.h"

namespace vl {
namespace {

constexpr double kClaimDelayMs = 1500;

/// Whether a composer opened. Nobody can tell whether its message is then sent.
bool openComposer() {
    Shell& shell = device().shell();
    const QString intro = translate("share_msg");
    if (shell.canComposeMessage())
        return shell.composeMessage(intro + setup().NICE_NAME + "! 👉 " + setup().DOWNLOAD_URL);
    return shell.composeMail({.subject = translate("share_msg_title"),
                              .body = "<html><body>" + intro + "👉 <a href=" + setup().DOWNLOAD_URL + ">" +
                                      setup().NICE_NAME + "</a><br> " + translate("share_msg_body_ext") +
                                      "</body></html>",
                              .isBodyHtml = true});
}

// The request belongs to the application and not to a screen, so its answer is handled even after
// the page has gone. A refusal ends silently: no notice, no stored mark, no callback.
void claimGift(const Callback& onGranted) {
    QVG().API->freebie(QVG().app, Freebie::Sharing, {.onFinish = [onGranted](const ApiReply& reply) {
                           if (!reply.wasGranted())
                               return;
                           showNotice("Thank you!", "We appreciate you! Thank you for sharing.", "Close");
                           saveFile().setFreebieUsed(true);
                           call(onGranted);
                       }});
}

// Without an opened composer nothing is claimed. Otherwise the claim goes out 1.5 seconds after
// the opening, whatever the user does there.
void sendSMS(const Callback& onGranted) {
    if (openComposer())
        QVG().app.after(kClaimDelayMs, [onGranted] { claimGift(onGranted); });
}

}  // namespace

void offerInvitation(double coins, Callback onGranted) {
    alert({.title = "Invite friends",
           .body = "Do you want to invite 3 friends to use Vistaloom Ad Manager for " + numberText(coins) +
                   " coins?",
           .buttons = {{.title = "YES, I DO", .isDefault = true}, {.title = "No thanks"}},
           .callBack = [onGranted](int button) {
               if (button == 1)
                   sendSMS(onGranted);
           }});
}

}  // namespace vl
