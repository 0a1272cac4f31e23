#pragma once

#include "engine/base/task.h"
#include "platform/files.h"

namespace vl {

struct ShareOptions {
    QString filename;
    Folder baseDir = Folder::Documents;
    /// By default an invitation to the app.
    std::optional<QString> message;
    /// Called once, however the share ends. A view passes it through `Owner::guarded`.
    Callback onClose;
};

/// Offers a picture and a line of text to the share sheet, or else to the post composer. A device with
/// neither is offered to keep the picture.
void socialShare(ShareOptions options);

/// Opens a mail to the app's support.
void send_email();

/// Asks for the busy indicator, or gives one request up. It shows while anyone still wants it.
void setActivityIndicator(bool on, const QString& who = "QV_Utils");

/// Hides the busy indicator, whoever still wanted it.
void killActivityIndicator(const QString& who = "QV_Utils");

}  // namespace vl
