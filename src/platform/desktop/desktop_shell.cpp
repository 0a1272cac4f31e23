#include <QAbstractItemView>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStandardPaths>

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

/// Asks where to save a PNG picture. The dialog reads the parts of a typed name between double quotes as a
/// list of names, and adds its default suffix only to a name without a dot; so before it takes a typed name,
/// the quotes go and ".png" follows any other suffix. "chart.jpg" becomes "chart.jpg.png": the file holds a
/// PNG picture, and all that the user typed is there. The rest of a typed name is the user's own choice of
/// path.
class PictureChooser : public QFileDialog {
public:
    explicit PictureChooser(const QString& path)
        : QFileDialog(nullptr, "Save picture", path, "PNG picture (*.png)") {
        setAcceptMode(AcceptSave);
        setDefaultSuffix("png");
    }

protected:
    void accept() override {
        // A desktop's own dialog has no such field, and takes a typed name as it stands.
        if (auto* edit = findChild<QLineEdit*>("fileNameEdit")) {
            rename(edit, QString(edit->text()).remove('"'));
            // A folder's name opens the folder. The dialog looks for it in the working folder rather than in
            // its own, and would save beside it under the name and the default suffix.
            const QFileInfo typed(directory(), edit->text());
            if (!edit->text().isEmpty() && typed.isDir()) {
                setDirectory(typed.absoluteFilePath());
                return edit->clear();
            }
            const QFileInfo chosen(selectedFiles().value(0));
            if (!chosen.isDir() && chosen.suffix().compare("png", Qt::CaseInsensitive) != 0)
                rename(edit, edit->text() + ".png");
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
    void copyText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    void copyPicture(const QByteArray& picture) override {
        QGuiApplication::clipboard()->setImage(QImage::fromData(picture));
    }

    bool saveToPictures(const QString& name, const QByteArray& picture) override {
        return saveIntoFolder(picturesFolder().path(), name, picture).has_value();
    }

    void saveAs(const QString& name, const QByteArray& picture, std::function<void(bool)> done) override {
        const QDir folder = picturesFolder();
        chooser_ = std::make_unique<PictureChooser>(folder.filePath(offeredName(name)));
        QObject::connect(chooser_.get(), &QDialog::finished, [this, picture, done](int result) {
            call(done, result == QDialog::Accepted &&
                           writeFileAtomically(chooser_->selectedFiles().value(0), picture));
        });
        chooser_->open();
    }

protected:
    bool launch(const QString& address) override { return QDesktopServices::openUrl(QUrl(address)); }

private:
    std::unique_ptr<QFileDialog> chooser_;
};

}  // namespace

std::unique_ptr<Shell> makeDesktopShell() {
    return std::make_unique<DesktopShell>();
}

}  // namespace vl
