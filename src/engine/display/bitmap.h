#pragma once

#include <QCache>
#include <QImage>

#include "engine/base/current.h"
#include "engine/display/picture.h"

namespace vl {

struct Canvas;

/// The pixels behind a `Picture`, with the smaller and tinted copies that painting has needed.
class Bitmap {
public:
    /// `placement` is the part of `size` that the pixels fill, as fractions: a sheet's frames are trimmed.
    Bitmap(QString name, const QImage& image, QSizeF size, QRectF placement = {0, 0, 1, 1});

    /// Stretches the picture over `box`.
    void draw(Canvas& canvas, const QRectF& box, Color tint) const;

    /// A copy that is tinted and not much larger than `pixels`, since painting interpolates and does not
    /// average.
    QImage prepared(QSizeF pixels, Color tint) const;

    /// A copy whose alpha is this picture's brightness.
    const QImage& asStencil() const;

    const QString name;
    const QImage image;
    const QSizeF size;
    const QRectF placement;

private:
    mutable QHash<std::pair<int, QRgb>, QImage> copies_;
    mutable qsizetype copiedBytes_ = 0;
    mutable QImage stencil_;
};

/// The pictures used of late. The stage owns it.
class PictureCache : public Current<PictureCache> {
public:
    Picture find(const QString& key, const std::function<Picture()>& load);

private:
    static constexpr qsizetype kBudgetBytes = 48 << 20;

    QCache<QString, Picture> pictures_{kBudgetBytes};
};

/// Decodes a resource without keeping it in the cache, with at most `densest` pixels to a unit.
Picture loadResourcePicture(const QString& name, double densest = qInf());

}  // namespace vl
