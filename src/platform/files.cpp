#include "platform/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/base/characters.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr qint64 kTemporaryLifeSeconds = 7 * 24 * 3600;
constexpr int kLongestNameBytes = 200;
constexpr int kKeptOfLongName = 30;
constexpr int kLongestKeptBytes = 120;

bool needsEscape(QChar character, bool isFirst) {
    return character.unicode() < 0x20 || QStringView(u"/\\%\x7f").contains(character) ||
           (isFirst && character == '.');
}

/// The desktop's place for one kind of folder: "vistaloom", or "vistaloom-NAME" for an edition with folders
/// of its own.
QString standardFolder(QStandardPaths::StandardLocation location, const QString& edition) {
    return QStandardPaths::writableLocation(location) + "/vistaloom" +
           (edition.isEmpty() ? "" : "-" + edition);
}

/// Inside a given home, an edition with folders of its own keeps them in a home of its own, beside the
/// unnamed folders.
QString homeFolder(const QString& home, const QString& edition, const char* name) {
    return home + (edition.isEmpty() ? "" : "/" + edition) + "/" + name;
}

}  // namespace

QString safeFileName(const QString& name) {
    QString safe;
    for (const QChar character : name) {
        if (needsEscape(character, safe.isEmpty()))
            safe += QString::asprintf("%%%02X", character.unicode());
        else
            safe += character;
    }
    if (!safe.isEmpty() && safe.isValidUtf16() && safe.toUtf8().size() <= kLongestNameBytes)
        return safe;

    // No escaped name begins "%%", so a digest cannot collide with one.
    const QByteArrayView units(reinterpret_cast<const char*>(name.constData()), name.size() * 2);
    const QString digest = QCryptographicHash::hash(units, QCryptographicHash::Sha1).toHex();
    // The end of the name stays readable, in whole characters; a lone surrogate of a broken name becomes a
    // "?". One character can be long (a letter under a pile of accents), hence the second limit.
    QByteArray end = lastCharacters(safe, kKeptOfLongName).toUtf8();
    for (qsizetype kept = kKeptOfLongName - 1; end.size() > kLongestKeptBytes; --kept)
        end = lastCharacters(safe, kept).toUtf8();
    return "%%" + digest + QString::fromUtf8(end);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return !writeFileOrSayWhyNot(path, bytes);
}

std::optional<QString> writeFileOrSayWhyNot(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Qt's commit overlooks a failure to write what is still buffered, hence the flush.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return std::nullopt;
    logError("Could not write " + path + ": " + file.errorString());
    return file.errorString();
}

Files::Files(const QString& home, const QString& edition)
    : documents_(home.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation, edition)
                                : homeFolder(home, edition, "documents")),
      temporary_(home.isEmpty() ? standardFolder(QStandardPaths::GenericCacheLocation, edition)
                                : homeFolder(home, edition, "temporary")) {
    QDir().mkpath(documents_);
    QDir().mkpath(temporary_);
    purgeTemporary();
}

QString Files::folderPath(Folder folder) const {
    return folder == Folder::Documents ? documents_ : temporary_;
}

QString Files::path(const File& file) const {
    return folderPath(file.folder) + '/' + safeFileName(file.name);
}

bool Files::exists(const File& file) const {
    return QFileInfo(path(file)).isFile();
}

std::optional<QByteArray> Files::read(const File& file) const {
    QFile source(path(file));
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    return source.readAll();
}

bool Files::write(const File& file, const QByteArray& bytes) const {
    if (!writeFileAtomically(path(file), bytes))
        return false;
    // Ages are measured on the app's clock, which need not be the system's.
    QFile written(path(file));
    if (written.open(QIODevice::ReadOnly))
        written.setFileTime(QDateTime::fromMSecsSinceEpoch(loop().unixMs()), QFile::FileModificationTime);
    return true;
}

bool Files::remove(const File& file) const {
    return QFile::remove(path(file)) || !exists(file);
}

std::optional<qint64> Files::modified(const File& file) const {
    const QFileInfo info(path(file));
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified().toSecsSinceEpoch();
}

void Files::purgeTemporary() const {
    for (const QFileInfo& file : QDir(temporary_).entryInfoList(QDir::Files)) {
        if (now() - file.lastModified().toSecsSinceEpoch() > kTemporaryLifeSeconds)
            QFile::remove(file.filePath());
    }
}

}  // namespace vl
