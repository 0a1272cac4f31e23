#pragma once

#include <QStringList>

#include <optional>

#include "engine/base/task.h"

class QWidget;

namespace vl {

struct Mail {
    QString to;
    QString subject;
    QString body;
    /// A mail address carries only plain text: links are then written out and the other tags dropped.
    bool isBodyHtml = false;
};

/// How a save that the user was asked about ended. A failed one carries the system's reason.
struct SaveOutcome {
    enum class Status { Saved, Cancelled, Failed };

    Status status = Status::Cancelled;
    QString reason;

    bool operator==(const SaveOutcome&) const = default;
};

/// What the app hands to the rest of the device: addresses, mail, the clipboard, pictures to keep.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens a web, mail or store address with the device's handler, and refuses anything else.
    bool openUrl(const QString& address);

    /// Opens the app's page in the device's settings, on a device that has one.
    bool openAppSettings() { return launch("app-settings:"); }

    bool composeMail(const Mail& mail);

    /// A desktop has no text messages; callers then fall back on mail.
    virtual bool canComposeMessage() const { return false; }
    virtual bool composeMessage(const QString& /*body*/) { return false; }

    virtual void copyText(const QString& text) = 0;
    virtual void copyPicture(const QByteArray& picture) = 0;

    /// Puts a picture among the user's own, under a name that is still free there. The name may be any text:
    /// the shell, which writes the file, makes it safe.
    virtual bool saveToPictures(const QString& name, const QByteArray& picture) = 0;

    /// Lets the user choose where to save a picture, without blocking the loop, and reports how it ended.
    /// The picture is saved in the form that the chosen name says (PNG or JPEG), or else in its own form.
    virtual void saveAs(const QString& name, const QByteArray& picture,
                        std::function<void(SaveOutcome)> done) = 0;

    /// The window that the shell's own dialogs belong to: they stay over it and it takes no input while one
    /// is open. Nothing while no window shows.
    virtual void setWindow(QWidget* /*window*/) {}

protected:
    virtual bool launch(const QString& address) = 0;
};

std::unique_ptr<Shell> makeDesktopShell();

/// Where pictures are saved and first offered to be saved: the pictures folder, made if need be, or else the
/// home folder. Never the working folder, which an empty or missing location would come down to.
QString picturesOrHome(const QString& pictures, const QString& home);

/// Writes a picture into the folder under the safe form of `name`, numbered " (2)", " (3)" and so on before
/// its suffix when that is taken. Returns the path written, or nothing after a failure.
std::optional<QString> saveIntoFolder(const QString& folder, const QString& name, const QByteArray& picture);

/// A shell that only takes notes, for tests and the driver.
class RecordingShell : public Shell {
public:
    bool canComposeMessage() const override { return hasMessages; }
    bool composeMessage(const QString& body) override;
    void copyText(const QString& text) override { clipboard = text; }
    void copyPicture(const QByteArray& picture) override { lastPicture = picture; }
    bool saveToPictures(const QString& name, const QByteArray& picture) override;
    void saveAs(const QString& name, const QByteArray& picture,
                std::function<void(SaveOutcome)> done) override;

    bool hasMessages = false;
    /// The reason that `saveAs` gives for refusing every save, as a file system would; nothing saves them.
    std::optional<QString> refusal;
    QStringList opened;
    QStringList messages;
    QStringList savedPictures;
    QString clipboard;
    QByteArray lastPicture;

protected:
    bool launch(const QString& address) override;
};

}  // namespace vl
