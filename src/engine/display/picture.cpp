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
constexpr qint64 kMostPixels = 4096 * 4096;
constexpr int kJpegQuality = 92;
constexpr int kPngQuality = 60;  // To the PNG writer this is speed against size.

// A blurred picture is drawn from a few pixels: blurring more of them would show nothing more.
constexpr int kBlurredSide = 48;
constexpr int kBlurRadius = 4;
constexpr int kBlurPasses = 3;

struct Variant {
    QString path;
    int density = 1;
};

/// The variant meant for the screen, or else the nearest one that was baked.
std::optional<Variant> findVariant(const QString& name) {
    const double scale = stage().screen().pixelScale;
    const auto order = scale >= 4   ? std::array{4, 2, 1}
                       : scale >= 2 ? std::array{2, 4, 1}
                                    : std::array{1, 2, 4};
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
    QImageReader reader(&source);
    reader.setDecideFormatFromContent(true);
    if (!formats.contains(reader.format()))
        return {};
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > kLargestSide ||
        qint64(size.width()) * size.height() > kMostPixels)
        return {};
    if (fullSize)
        *fullSize = size;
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

/// Each pixel becomes the mean of the `2 * radius + 1` pixels around it along one axis; the edge pixels
/// stand in for those beyond.
QImage boxBlurred(const QImage& image, int radius, Qt::Orientation axis) {
    QImage blurred(image.size(), image.format());
    const bool isAcross = axis == Qt::Horizontal;
    const int lines = isAcross ? image.height() : image.width();
    const int length = isAcross ? image.width() : image.height();
    const auto point = [isAcross](int line, int index) {
        return isAcross ? QPoint(index, line) : QPoint(line, index);
    };
    const auto read = [&image](QPoint p) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(p.y()))[p.x()];
    };
    const int count = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        for (int index = 0; index < length; ++index) {
            int red = 0, green = 0, blue = 0, alpha = 0;
            for (int offset = -radius; offset <= radius; ++offset) {
                const QRgb pixel = read(point(line, std::clamp(index + offset, 0, length - 1)));
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                alpha += qAlpha(pixel);
            }
            const QPoint p = point(line, index);
            reinterpret_cast<QRgb*>(blurred.scanLine(p.y()))[p.x()] =
                qRgba(red / count, green / count, blue / count, alpha / count);
        }
    }
    return blurred;
}

}  // namespace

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
    QRect part({}, shape.scaled(image.size(), Qt::KeepAspectRatio).toSize().expandedTo({1, 1}));
    part.moveCenter(image.rect().center());
    return part == image.rect() ? *this : pictureOf(name(), image.copy(part), image.width() / size().width());
}

Picture Picture::blurredTo(QSizeF shape) const {
    const Picture middle = croppedTo(shape);
    if (!middle)
        return middle;
    // Premultiplied, so that clear pixels lend no colour to their neighbours.
    QImage image = middle.bitmap().image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image =
        image.scaled(image.size().scaled(kBlurredSide, kBlurredSide, Qt::KeepAspectRatio).expandedTo({1, 1}),
                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        image = boxBlurred(image, kBlurRadius, Qt::Horizontal);
        image = boxBlurred(image, kBlurRadius, Qt::Vertical);
    }
    return pictureOf(name(), image, middle.size());
}

QByteArray Picture::encode(Format format) const {
    QBuffer buffer;
    if (bitmap_ && format == Format::Png)
        bitmap_->image.save(&buffer, "PNG", kPngQuality);
    else if (bitmap_)
        bitmap_->image.save(&buffer, "JPEG", kJpegQuality);
    return buffer.data();
}

}  // namespace vl
