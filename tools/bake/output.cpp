/*
 * Reads sources and keeps a resource folder in step with them. Output loads the previous manifest
 * when constructed, file() compares a digest of the baker and the recipe with the one recorded
 * there, and finish() deletes what was not named again and writes the new manifest. So a step must
 * name every resource it still wants, changed or not, before finish() is called.
 */
#include "bake/output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QSaveFile>

#include <cmath>

namespace vl::bake {
namespace {

// To the PNG writer "quality" is speed: this one is lossless like any other, and several times faster.
constexpr int kPngQuality = 80;

QByteArray digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// QSaveFile replaces the target only on commit, so a failed write leaves the earlier file whole.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(path + ": " + file.errorString());
}

}  // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path + ": " + file.errorString());
    return file.readAll();
}

std::vector<TableLine> tableLines(const QByteArray& table) {
    std::vector<TableLine> lines;
    for (const QString& rawLine : QString::fromUtf8(table).split('\n')) {
        const QString text = rawLine.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        // The indent must be read from the raw line, since `text` has lost it. The line is not
        // empty here, so front() is valid.
        TableLine& line =
            lines.emplace_back(TableLine{.text = text, .isIndented = rawLine.front().isSpace()});
        if (text.startsWith('[') && text.endsWith(']'))
            line.heading = text.sliced(1).chopped(1);
    }
    return lines;
}

QStringList filesBelow(const QDir& folder, const QString& pattern) {
    QStringList names;
    for (QDirIterator files(folder.path(), {pattern}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        names << folder.relativeFilePath(files.next());
    // A directory is listed in no promised order; sorting makes runs repeatable.
    names.sort();
    return names;
}

QImage blankPicture(QSizeF size) {
    // Rounds up so that a fraction is not cut off: a width of 10.25 units gives 21 pixels.
    QImage image(int(std::ceil(size.width() * kDensity)), int(std::ceil(size.height() * kDensity)),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

// The digest of the running program goes into every key, so a changed baker remakes everything.
// Without a manifest nothing is known and everything is made as well.
Output::Output(const QString& folder, const QString& manifestPath)
    : folder_(folder),
      manifestPath_(manifestPath),
      bakerVersion_(digest(readFile(QCoreApplication::applicationFilePath()))) {
    if (!QFile::exists(manifestPath_))
        return;
    // Each line is a key, a blank and the name. The name is all that follows the first blank, so
    // it may hold blanks itself.
    for (const QString& line : QString::fromUtf8(readFile(manifestPath_)).split('\n', Qt::SkipEmptyParts))
        before_.insert(line.section(' ', 1), line.section(' ', 0, 0));
}

void Output::file(const QString& name, const QByteArray& recipe, const std::function<QByteArray()>& make) {
    if (now_.contains(name))
        throw Error(name + ": defined twice");
    const QString key = QString::fromLatin1(digest(bakerVersion_ + recipe));
    now_.insert(name, key);
    // The file must also still exist, so deleting a resource is enough to have it made again.
    if (before_.value(name) == key && folder_.exists(name))
        return;
    try {
        writeFile(folder_.filePath(name), make());
    } catch (const Error& error) {
        throw Error(name + ": " + error.what());
    }
}

void Output::picture(const QString& name, const QByteArray& recipe, const std::function<QImage()>& make) {
    if (!name.endsWith(".png"))
        throw Error(name + ": a picture's name ends in .png");
    file(name.chopped(4) + QString("@%1x.png").arg(kDensity), recipe, [&] {
        QBuffer png;
        if (!make().save(&png, "PNG", kPngQuality))
            throw Error("the picture is empty");
        return png.data();
    });
}

void Output::finish() {
    for (const QString& name : before_.keys()) {
        if (!now_.contains(name))
            folder_.remove(name);
    }
    QString manifest;
    for (auto entry = now_.cbegin(); entry != now_.cend(); ++entry)
        manifest += entry.value() + ' ' + entry.key() + '\n';
    writeFile(manifestPath_, manifest.toUtf8());
}

}  // namespace vl::bake
