#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vl {

enum class Folder { Documents, Temporary };

/// A file in one of the app's folders. The name may be any text: it passes through `safeFileName` on its way
/// to the disk, so it cannot lead out of the folder.
struct File {
    Folder folder = Folder::Documents;
    QString name;

    bool operator==(const File&) const = default;
};

/// One harmless file name for any text. Ordinary names stay as they are and distinct names stay distinct.
QString safeFileName(const QString& name);

/// Replaces the file at `path` whole or not at all, and logs the reason of a failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

/// The same, giving the system's reason of a failure, or nothing after a success.
std::optional<QString> writeFileOrSayWhyNot(const QString& path, const QByteArray& bytes);

/// The app's documents and temporary folders.
class Files {
public:
    /// The folders lie inside `home`; with an empty one they follow the desktop's conventions. Each edition
    /// on one machine has folders of its own, named after `edition`; an empty one keeps the places from
    /// before editions were kept apart, and with them what was already stored there.
    explicit Files(const QString& home, const QString& edition = {});

    QString folderPath(Folder folder) const;
    QString path(const File& file) const;

    bool exists(const File& file) const;
    std::optional<QByteArray> read(const File& file) const;

    /// Atomic: after a failure, which is logged, the old file is still whole.
    bool write(const File& file, const QByteArray& bytes) const;

    /// True when the file is gone afterwards.
    bool remove(const File& file) const;

    /// When the file was last written, in unix seconds of the app's clock.
    std::optional<qint64> modified(const File& file) const;

private:
    void purgeTemporary() const;

    QString documents_;
    QString temporary_;
};

}  // namespace vl
