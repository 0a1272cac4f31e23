/*
 * Shares a picture by the best means the device has, opens a support mail and counts the requests
 * for the busy indicator. `socialShare` tries the share sheet, then the post composer, then an
 * offer to save, and hands `onClose` on to the one it picks. The indicator's count lives in the
 * globals, and `setBusyCount` changes it and the display together.
 */
#include "core/native_ui.h"

#include "core/globals.h"
#include "core/logger.h"
#include "core/setup.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/plugins/plugins.h"
#include "platform/plugins/post_composer.h"

namespace vl {
namespace {

void offerToSave(const File& picture, const Callback& onClose) {
    // Read now, since the caller may delete or rewrite the file while the question stands.
    const auto bytes = device().files().read(picture);
    showAlert({.title = "Save to Photos",
               .message = "Would you like to save this Share Card to your camera roll?",
               .buttons = {translate("cancel"), translate("yes")},
               .onClose = [=](KitAlert::Result result) {
                   // Index 2 is the second button, "yes". If the file could not be read, the
                   // question is still asked but nothing is saved.
                   if (result.index == 2 && bytes)
                       device().shell().saveToPictures(picture.name, *bytes);
                   // Runs after either answer, so the caller can always go on.
                   call(onClose);
               }});
}

void composePost(const File& picture, const QString& message, const Callback& onClose) {
    plugins().composer->compose({"twitter", message, picture, setup().DOWNLOAD_URL},
                                [onClose](const QString& action) {
                                    // The action is just logged: `onClose` is called whether the
                                    // post was sent or dropped.
                                    logLine("Post composer closed: " + action);
                                    call(onClose);
                                });
}

void setBusyCount(int count) {
    // A release too many stays at 0. Were -1 stored, the next request would bring the count to 0
    // and show nothing.
    QVG().busyCount = std::max(count, 0);
    device().dialogs().setBusy(count > 0);
}

}  // namespace

void socialShare(ShareOptions options) {
    const File picture{options.baseDir, options.filename};
    // The invitation replaces a message that is absent, not one that is empty.
    const QString message = options.message.value_or("View ANY " + setup().social_network +
                                                     " account with Vistaloom --> " + setup().DOWNLOAD_URL);
    Dialogs& dialogs = device().dialogs();
    if (dialogs.hasShareSheet)
        dialogs.share(picture, message, std::move(options.onClose));
    else if (plugins().composer->isAvailable())
        composePost(picture, message, options.onClose);
    else
        offerToSave(picture, options.onClose);
}

void send_email() {
    device().shell().composeMail({.to = setup().EMAIL_ADDRESS, .subject = setup().HELP_EMAIL_TITLE()});
}

void setActivityIndicator(bool on, const QString& who) {
    debugLine("QV_Utils", {who, on ? "set activity spinner" : "reduced activity spinner"});
    // After two requests and one release the count is 1, so the indicator stays.
    setBusyCount(QVG().busyCount + (on ? 1 : -1));
}

void killActivityIndicator(const QString& who) {
    debugLine("QV_Utils", {who, "kill activity spinner"});
    // Releases that follow for the dropped requests find the count at 0 and leave it there.
    setBusyCount(0);
}

}  // namespace vl
