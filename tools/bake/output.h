#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vl::bake {

/// Pictures are baked at this many pixels per content unit and named "@2x".
inline constexpr int kDensity = 2;

/// A source that cannot be baked. The message names the source and the reason.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QByteArray readFile(const QString& path);

/// The paths, relative to `folder` and sorted, of the files below it that match `pattern`.
QStringList filesBelow(const QDir& folder, const QString& pattern);

/// A line of a source table that holds something: blank lines and "#" comments are passed over.
struct TableLine {
    /// Without the blanks at either end.
    QString text;
    /// The name of a "[name]" heading; nothing on the other lines.
    std::optional<QString> heading;
    /// Whether it began with a blank, as a line that goes on the one before does.
    bool isIndented = false;
};

std::vector<TableLine> tableLines(const QByteArray& table);

/// A clear picture of `size` content units at the baking density.
QImage blankPicture(QSizeF size);

/// The resource folder as one baking step sees it. It remembers what each file was made from, so that a step
/// only remakes what changed, and removes the files that the step no longer makes.
class Output {
public:
    Output(const QString& folder, const QString& manifestPath);

    /// Writes the resource `name` unless it was last made from the same `recipe` by the same baker.
    void file(const QString& name, const QByteArray& recipe, const std::function<QByteArray()>& make);

    /// Likewise for a picture at the baking density; "a/b.png" is stored as "a/b@2x.png".
    void picture(const QString& name, const QByteArray& recipe, const std::function<QImage()>& make);

    /// Removes stale files and records this run.
    void finish();

private:
    QDir folder_;
    QString manifestPath_;
    QByteArray bakerVersion_;
    QHash<QString, QString> before_;
    QHash<QString, QString> now_;
};

}  // namespace vl::bake
