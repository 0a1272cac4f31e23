#pragma once

#include <QStringList>

#include <optional>

#include "engine/base/task.h"
#include "platform/files.h"

namespace vl {

class Shell;

struct NativeAlert {
    QString title;
    QString message;
    QStringList buttons{"OK"};

    bool operator==(const NativeAlert&) const = default;
};

/// The device's own dialogs, which lie above everything that the app draws. Their callbacks have no owner:
/// a view passes them through `Owner::guarded`.
class Dialogs {
public:
    /// Gets the chosen button, counted from 1, or nothing when the alert was dismissed.
    using AlertListener = std::function<void(std::optional<int> index)>;

    virtual ~Dialogs() = default;

    /// Alerts wait their turn. One that equals an alert showing or waiting is shown once and answers both.
    virtual void showAlert(NativeAlert alert, AlertListener listener = {}) = 0;

    /// The busy indicator blocks all input while it shows.
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;

    /// Offers a picture with a line of text. The file is read at once, so the caller may delete it.
    virtual void share(const File& picture, const QString& message, Callback onClose) = 0;

    bool hasShareSheet = true;
};

/// Dialogs that are drawn on the stage's system layer.
std::unique_ptr<Dialogs> makeWindowDialogs(const Files& files, Shell& shell);

}  // namespace vl
