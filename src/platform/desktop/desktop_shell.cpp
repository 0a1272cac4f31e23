#include <QAbstractItemView>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>

#include "engine/display/picture.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace vl {
namespace {

/// Never the working folder, which an empty location would stand for.
QDir picturesFolder() {
    return picturesOrHome(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                          QDir::homePath());
}

/// The dialog reads the parts of a typed name between double quotes as a list of names, so the one that it
/// offers leaves the quotes out.
QString offeredName(const QString& name) {
    return safeFileName(QString(name).remove('"'));
}

/// A form that a picture is saved in, with the suffix that it gets and the filter that the dialog shows.
struct PictureForm {
    Picture::Format format;
    QString suffix;
    QString filter;
};

const PictureForm kPng{Picture::Format::Png, "png", "PNG picture (*.png)"};
const PictureForm kJpeg{Picture::Format::Jpeg, "jpg", "JPEG picture (*.jpg *.jpeg)"};

/// The form that a name asks for by its suffix, in any case, if it asks for one.
std::optional<PictureForm> formOfName(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == "png")
        return kPng;
    if (suffix == "jpg" || suffix == "jpeg")
        return kJpeg;
    return std::nullopt;
}

/// The form that the bytes are in, read from their content as every picture is.
PictureForm formOfBytes(const QByteArray& picture) {
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer) == "jpeg" ? kJpeg : kPng;
}

/// The picture's bytes in the form that the path asks for, converted where it must be. A path that asks for
/// neither form gets the bytes as they are; the dialog gives every typed name a suffix of the two.
std::optional<QByteArray> inFormOf(const QString& path, const QByteArray& picture) {
    const std::optional<PictureForm> wanted = formOfName(path);
    if (!wanted || wanted->format == formOfBytes(picture).format)
        return picture;
    QByteArray converted = Picture::fromBytes(picture).encode(wanted->format);
    return converted.isEmpty() ? std::nullopt : std::optional(converted);
}

/// Asks where to save a picture, in its own form by default. The dialog reads the parts of a typed name
/// between double quotes as a list of names, and adds its default suffix only to a name without a dot; so
/// before it takes a typed name, the quotes go, and a name that ends in neither ".png", ".jpg" nor ".jpeg"
/// gets the picture's own suffix after all that was typed: "chart.gif" becomes "chart.gif.png" for a PNG
/// picture. A name that ends in one of them gets the picture in that form. A name of nothing but spaces is
/// refused, as an empty one is. The rest of a typed name is the user's own choice of path.
class PictureChooser : public QFileDialog {
public:
    PictureChooser(QWidget* window, const QString& path, const PictureForm& form)
        : QFileDialog(window, "Save picture", path, form.filter) {
        setAcceptMode(AcceptSave);
        setDefaultSuffix(form.suffix);
    }

protected:
    void accept() override {
        // A desktop's own dialog has no such field, and takes a typed name as it stands.
        if (auto* edit = findChild<QLineEdit*>("fileNameEdit")) {
            rename(edit, QString(edit->text()).remove('"'));
            if (!edit->text().isEmpty() && edit->text().trimmed().isEmpty())
                return;
            // A folder's name opens the folder. The dialog looks for it in the working folder rather than in
            // its own, and would save beside it under the name and the default suffix.
            const QFileInfo typed(directory(), edit->text());
            if (!edit->text().isEmpty() && typed.isDir()) {
                setDirectory(typed.absoluteFilePath());
                return edit->clear();
            }
            const QFileInfo chosen(selectedFiles().value(0));
            if (!chosen.isDir() && !formOfName(chosen.fileName()))
                rename(edit, edit->text() + '.' + defaultSuffix());
        }
        QFileDialog::accept();
    }

private:
    /// The list may still hold a file that it picked out for an earlier form of the name (the part between
    /// quotes), and the dialog would take that file over the name.
    void rename(QLineEdit* edit, const QString& name) {
        if (name == edit->text())
            return;
        if (auto* files = findChild<QAbstractItemView*>("listView"))
            files->clearSelection();
        edit->setText(name);
    }
};

class DesktopShell : public Shell {
public:
    ~DesktopShell() override { delete chooser_; }

    void copyText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    void copyPicture(const QByteArray& picture) override {
        QGuiApplication::clipboard()->setImage(QImage::fromData(picture));
    }

    bool saveToPictures(const QString& name, const QByteArray& picture) override {
        return saveIntoFolder(picturesFolder().path(), name, picture).has_value();
    }

    void saveAs(const QString& name, const QByteArray& picture,
                std::function<void(SaveOutcome)> done) override {
        // The window takes no input while a dialog is open, so a second one asked for in the meantime can
        // only come from code: the open one is kept, and brought forward.
        if (chooser_) {
            chooser_->raise();
            chooser_->activateWindow();
            return call(done, SaveOutcome{});
        }
        const QDir folder = picturesFolder();
        chooser_ = new PictureChooser(window_, folder.filePath(offeredName(name)), formOfBytes(picture));
        chooser_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(
            chooser_, &QDialog::finished, [chooser = chooser_.data(), picture, done](int result) {
                call(done, result == QDialog::Accepted ? write(chooser->selectedFiles().value(0), picture)
                                                       : SaveOutcome{});
            });
        // Modal over the window that it belongs to, and so kept above it by the window manager.
        chooser_->open();
    }

    void setWindow(QWidget* window) override { window_ = window; }

protected:
    bool launch(const QString& address) override { return QDesktopServices::openUrl(QUrl(address)); }

private:
    static SaveOutcome write(const QString& path, const QByteArray& picture) {
        const std::optional<QByteArray> bytes = inFormOf(path, picture);
        if (!bytes)
            return {SaveOutcome::Status::Failed,
                    "It could not be converted into the form that its name asks for."};
        if (const std::optional<QString> reason = writeFileOrSayWhyNot(path, *bytes))
            return {SaveOutcome::Status::Failed, *reason};
        return {SaveOutcome::Status::Saved};
    }

    QPointer<QWidget> window_;
    QPointer<PictureChooser> chooser_;
};

}  // namespace

std::unique_ptr<Shell> makeDesktopShell() {
    return std::make_unique<DesktopShell>();
}

}  // namespace vl
