/*
 * Registers with the push plugin and handles its two callbacks. A push goes through `receive`,
 * which first shows the alert that its data calls for and then dispatches the event to the
 * listeners with the same data. New ids go through `storeIds`, which saves them and tells the
 * creator. Plain notices use the device's own dialogs, while links and promotion results use the
 * app's alert.
 */
#include "services/push.h"

#include "core/globals.h"
#include "core/setup.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/plugins/plugins.h"
#include "platform/plugins/push_service.h"

namespace vl {
namespace {

QString textOf(const Json& value) {
    return value.asText().value_or("");
}

void showNative(const QString& title, const QString& message) {
    device().dialogs().showAlert({title, message});
}

void offerLink(const QString& message, const Json& data) {
    // The defaults go into the data itself, where the event's listeners see them too.
    const auto textOr = [&](const char* key, const char* fallback) {
        // A missing or falsy entry is replaced by the fallback, so the text shown and the text in
        // the data agree.
        if (!data[key].isTruthy())
            data.set(key, fallback);
        return textOf(data[key]);
    };
    showAlert({.title = textOr("title", "Check out this link"),
               .message = message,
               .buttons = {textOr("accept_button", "Get This!"), textOr("cancel_button", "Cancel")},
               .onClose = [url = data["url"].text()](KitAlert::Result result) {
                   if (result.index == 1 && url)
                       device().shell().openUrl(*url);
               }});
}

/// The first key that the data holds decides.
void showAlertFor(const QString& message, const Json& data) {
    // A key that is present but falsy counts as not held. Data with both `discount` and
    // `serverPush` shows the discount and offers no link.
    const auto holds = [&](const char* key) { return data[key].isTruthy(); };
    if (holds("discount")) {
        showNative("Discount!", message);
    } else if (holds("bonusCredits")) {
        showNative("Bonus Credits!", message);
    } else if (holds("actionSelected")) {
        showNative("Button Pressed!", "ButtonID:" + textOf(data["actionSelected"]));
    } else if (holds("rewardComplete")) {
        // No alert here, but the listeners still get the push.
        return;
    } else if (holds("specialMessage")) {
        showNative(textOf(data["specialMessage_title"]), message);
        if (holds("specialMessage_coins"))
            call(QVG().update_coins);
    } else if (holds("serverPush")) {
        offerLink(message, data);
    } else if (holds("promotionFail")) {
        showAlert({"Sorry :( ", message, {"Try again"}});
    } else if (holds("promotionComplete")) {
        showAlert({"Congratulations!", message, {"OK"}});
    }
}

}  // namespace

QV_OneSignal::QV_OneSignal(Callback onRegistered) : onRegistered_(std::move(onRegistered)) {
    plugins().push->init({
        .appId = setup().ONESIGNAL_APPID,
        .projectNumber = setup().GOOGLEPROJECTNUMBER,
        .isVerbose = QVG().DEBUG,
        .onPush = guarded([this](const Push& push) { receive(push); }),
        .onIds = guarded([this](const QString& playerId, const std::optional<QString>& token) {
            storeIds(playerId, token.has_value());
        }),
    });
}

void QV_OneSignal::receive(const Push& push) {
    const Json data = Json::from(push.data);
    // Must precede the dispatch, because `offerLink` may add its defaults to `data`.
    showAlertFor(push.message, data);
    QVG().QV_Event_Push.dispatch({.message = push.message, .isActive = push.isActive, .extra = data});
}

void QV_OneSignal::storeIds(const QString& playerId, bool hasToken) {
    // Saved before `onRegistered_` runs, so that the callback can read the new id from the save
    // file.
    saveFile().setGameThriveID(playerId);
    call(onRegistered_);
    // Having a token is what counts as having accepted pushes.
    saveFile().setAcceptedPush(hasToken);
    if (hasToken)
        plugins().push->sendTag("Device", setup().DEVICE_STORE == "apple" ? "iOS" : "android");
}

}  // namespace vl
