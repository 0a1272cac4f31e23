#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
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
        chooser_ = std::make_unique<QFileDialog>(nullptr, "Save picture", folder.filePath(offeredName(name)));
        chooser_->setAcceptMode(QFileDialog::AcceptSave);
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
