#pragma once

#include <QRectF>
#include <QString>

#include <memory>

#include "engine/base/color.h"

namespace vl {

class Bitmap;

/// A shared handle to decoded pixels. An empty one draws nothing.
class Picture {
public:
    enum class Format { Png, Jpeg };

    Picture() = default;
    explicit Picture(std::shared_ptr<const Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

    /// A baked picture, in the variant ("@2x", "@4x") that suits the screen. A missing one is logged.
    static Picture resource(const QString& name);

    /// Likewise, with at most `densest` pixels to a unit: for a large picture that is never drawn larger.
    static Picture resource(const QString& name, double densest);
    static bool resourceExists(const QString& name);

    /// Decodes by content, whatever the name says; empty for what is no picture or is too large.
    static Picture fromFile(const QString& path);
    static Picture fromBytes(const QByteArray& bytes, const QString& name = {});

    explicit operator bool() const { return bitmap_ != nullptr; }
    bool operator==(const Picture&) const = default;

    QString name() const;

    /// In content units.
    QSizeF size() const;

    /// The colour at a point, in content units from the top left corner.
    Color colorAt(QPointF point) const;

    /// The largest middle part that has the proportions of `shape`.
    Picture croppedTo(QSizeF shape) const;

    QByteArray encode(Format format) const;

    const Bitmap& bitmap() const { return *bitmap_; }

private:
    std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace vl
