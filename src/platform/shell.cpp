/*
 * Checks and prepares what leaves the app, then leaves delivery to each shell's launch. Mail
 * becomes a mailto address and passes the same check as other addresses in openUrl. Pictures are
 * written under a free name, and the recording shell notes calls in its fields instead.
 */
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "engine/base/log.h"
#include "platform/address.h"
#include "platform/files.h"

namespace vl {
namespace {

QString plainBody(const Mail& mail) {
    if (!mail.isBodyHtml)
        return mail.body;
    // Links go first, since the last step strips every remaining tag and would lose their
    // addresses: "<a href=x>Site</a><br> Bye" becomes "Site (x)", a line break and "Bye".
    return QString(mail.body)
        .replace(QRegularExpression("<a href=([^>]*)>([^<]*)</a>"), R"(\2 (\1))")
        .replace(QRegularExpression("<br> ?"), "\n")
        .remove(QRegularExpression("<[^>]*>"));
}

}  // namespace

bool Shell::openUrl(const QString& address) {
    if (isOpenableAddress(address))
        return launch(address);
    logWarning("Not opening an address that is no web, mail or store address");
    return false;
}

bool Shell::composeMail(const Mail& mail) {
    // Encoding keeps an "&" or "?" in the text from starting a new field; only the "@" of the
    // recipient stays as it is.
    return openUrl("mailto:" + QUrl::toPercentEncoding(mail.to, "@") +
                   "?subject=" + QUrl::toPercentEncoding(mail.subject) +
                   "&body=" + QUrl::toPercentEncoding(plainBody(mail)));
}

QString picturesOrHome(const QString& pictures, const QString& home) {
    return !pictures.isEmpty() && QDir().mkpath(pictures) ? pictures : home;
}

std::optional<QString> saveIntoFolder(const QString& folder, const QString& name, const QByteArray& picture) {
    const QDir into(folder);
    const QFileInfo wanted(safeFileName(name));
    const QString suffix = wanted.suffix().isEmpty() ? QString() : '.' + wanted.suffix();
    QString free = wanted.fileName();
    // If "a.b.png" is taken, this tries "a.b (2).png", then "a.b (3).png". In a folder that does
    // not exist yet, the first name is free.
    for (int copy = 2; into.exists(free); ++copy)
        free = wanted.completeBaseName() + QString(" (%1)").arg(copy) + suffix;
    if (!into.mkpath(".") || !writeFileAtomically(into.filePath(free), picture))
        return std::nullopt;
    return into.filePath(free);
}

bool RecordingShell::composeMessage(const QString& body) {
    if (hasMessages)
        messages << body;
    return hasMessages;
}

bool RecordingShell::saveToPictures(const QString& name, const QByteArray& picture) {
    savedPictures << name;
    lastPicture = picture;
    return true;
}

void RecordingShell::saveAs(const QString& name, const QByteArray& picture,
                            std::function<void(SaveOutcome)> done) {
    // A refusal returns before anything is recorded, and either way done runs before saveAs
    // returns.
    if (refusal)
        return call(done, SaveOutcome{SaveOutcome::Status::Failed, *refusal});
    saveToPictures(name, picture);
    call(done, SaveOutcome{SaveOutcome::Status::Saved});
}

bool RecordingShell::launch(const QString& address) {
    opened << address;
    return true;
}

}  // namespace vl
