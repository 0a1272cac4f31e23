/*
 * Turns baked resources and foreign image bytes into shared bitmaps, and samples, crops and
 * encodes them. A load goes through PictureCache, whose key holds whatever changes the result; on
 * a miss the file is picked, decode checks format and size before it reads pixels, and pictureOf
 * wraps the image. A failure on the way comes out as an empty Picture, which the other methods
 * accept.
 */
#include "engine/display/picture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/display/bitmap.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

constexpr int kLargestSide = 8192;
// Both limits apply: 8192 by 2048 just passes, while 5000 by 4000 keeps within the side limit but
// has too many pixels.
constexpr qint64 kMostPixels = 4096 * 4096;
constexpr int kJpegQuality = 92;
constexpr int kPngQuality = 60;  // To the PNG writer this is speed against size.

struct Variant {
    QString path;
    int density = 1;
};

/// The variant meant for the screen, or else the nearest one that was baked.
std::optional<Variant> findVariant(const QString& name) {
    const double scale = stage().screen().pixelScale;
    // A pixelScale of 3 tries 2, then 4, then 1: the larger variant is preferred to the smaller
    // once the closest is missing.
    const auto order = scale >= 4   ? std::array{4, 2, 1}
                       : scale >= 2 ? std::array{2, 4, 1}
                                    : std::array{1, 2, 4};
    // Without a dot, left(-1) returns the whole name, so the extension below is empty and ".png"
    // is the second try.
    const QString stem = name.left(name.lastIndexOf('.'));
    for (const int density : order) {
        const QString marked = density == 1 ? stem : stem + QString("@%1x").arg(density);
        for (const QString& extension : {name.sliced(stem.size()), QString(".png")}) {
            if (const QString path = resourcePath(marked + extension); QFile::exists(path))
                return Variant{path, density};
        }
    }
    return std::nullopt;
}

/// `shrink` divides both sides, for a picture that is never drawn as large as it was baked; `fullSize`
/// learns the size before that.
QImage decode(QIODevice& source, double shrink = 1, QSize* fullSize = nullptr) {
    // Only plain raster formats: an SVG from outside could refer to local files.
    static const QByteArrayList formats{"png", "jpeg", "webp", "gif"};
    // The reader opens a device that is still closed, so callers may pass an unopened file or
    // buffer.
    QImageReader reader(&source);
    reader.setDecideFormatFromContent(true);
    if (!formats.contains(reader.format()))
        return {};
    // The size comes from the header, so an oversized picture is refused before its pixels take up
    // memory.
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > kLargestSide ||
        qint64(size.width()) * size.height() > kMostPixels)
        return {};
    if (fullSize)
        *fullSize = size;
    // A side may round down to 0, as 1 pixel divided by 4 does; expandedTo keeps at least one.
    if (shrink > 1)
        reader.setScaledSize((QSizeF(size) / shrink).toSize().expandedTo({1, 1}));
    QImage image = reader.read();
    image.setDevicePixelRatio(1);  // Now, while nobody shares the pixels; later it would copy them.
    return image;
}

Picture pictureOf(const QString& name, const QImage& image, QSizeF size) {
    return image.isNull() ? Picture() : Picture(std::make_shared<Bitmap>(name, image, size));
}

Picture pictureOf(const QString& name, const QImage& image, double density) {
    return pictureOf(name, image, QSizeF(image.size()) / density);
}

}  // namespace

// With `densest` 2, a variant of density 4 is halved while it decodes: 401 baked pixels become
// 201, but the size stays 401 / 4 = 100.25 units. A variant below `densest` is not enlarged, since
// the divisor is at least 1.
Picture loadResourcePicture(const QString& name, double densest) {
    Picture picture;
    if (const auto variant = findVariant(name)) {
        QFile file(variant->path);
        const double shrink = std::max(1.0, variant->density / densest);
        QSize baked;
        const QImage image = decode(file, shrink, &baked);
        // The size in units is the baked one, whatever rounding the shrinking does.
        picture = pictureOf(name, image, QSizeF(baked) / variant->density);
    }
    if (!picture)
        logMissingResource(name);
    return picture;
}

Picture Picture::resource(const QString& name) {
    return PictureCache::current().find(name, [&] { return loadResourcePicture(name); });
}

Picture Picture::resource(const QString& name, double densest) {
    // The limit is part of the key, or a reduced copy could be handed to a caller who asked for a
    // denser one.
    const QString key = name + '@' + QString::number(densest);
    return PictureCache::current().find(key, [&] { return loadResourcePicture(name, densest); });
}

bool Picture::resourceExists(const QString& name) {
    return findVariant(name).has_value();
}

Picture Picture::fromFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? fromBytes(file.readAll(), QFileInfo(path).fileName()) : Picture();
}

Picture Picture::fromBytes(const QByteArray& bytes, const QString& name) {
    // The hash follows the content, so a file rewritten under the same name is decoded afresh.
    const QString key = name + '#' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    return PictureCache::current().find(key, [&] {
        QBuffer buffer;
        buffer.setData(bytes);
        return pictureOf(name, decode(buffer), 1);
    });
}

QString Picture::name() const {
    return bitmap_ ? bitmap_->name : QString();
}

QSizeF Picture::size() const {
    return bitmap_ ? bitmap_->size : QSizeF(0, 0);
}

// `placement` is the part of the full size that the pixels fill, in fractions. With size 100,
// placement from 0.1 and 0.8 wide, and 160 pixels, x = 50 gives (0.5 - 0.1) / 0.8 * 160 = pixel
// 80. Flooring sends a point just before the placement to -1, which is outside, where truncation
// would give 0.
Color Picture::colorAt(QPointF point) const {
    if (!bitmap_)
        return kClear;
    const QImage& image = bitmap_->image;
    const QRectF& placement = bitmap_->placement;
    const QPoint pixel(
        qFloor((point.x() / size().width() - placement.x()) / placement.width() * image.width()),
        qFloor((point.y() / size().height() - placement.y()) / placement.height() * image.height()));
    if (!image.valid(pixel))
        return kClear;
    const QColor color = image.pixelColor(pixel);
    return Color::rgb(color.red(), color.green(), color.blue()).withAlpha(color.alpha() / 255.0);
}

Picture Picture::croppedTo(QSizeF shape) const {
    if (!bitmap_ || shape.isEmpty())
        return *this;
    const QImage& image = bitmap_->image;
    // The shape is scaled to fit inside the image: a square in 300 by 200 pixels becomes 200 by
    // 200, starting at x = 50.
    QRect part({}, shape.scaled(image.size(), Qt::KeepAspectRatio).toSize().expandedTo({1, 1}));
    part.moveCenter(image.rect().center());
    // A crop that changes nothing shares the bitmap. Otherwise the density carries over: 300
    // pixels for 150 units make 2, so 200 cropped pixels measure 100 units.
    return part == image.rect() ? *this : pictureOf(name(), image.copy(part), image.width() / size().width());
}

// An empty picture gives empty bytes. JPEG has no alpha channel, so transparency survives only in
// PNG.
QByteArray Picture::encode(Format format) const {
    QBuffer buffer;
    if (bitmap_ && format == Format::Png)
        bitmap_->image.save(&buffer, "PNG", kPngQuality);
    else if (bitmap_)
        bitmap_->image.save(&buffer, "JPEG", kJpegQuality);
    return buffer.data();
}

}  // namespace vl
