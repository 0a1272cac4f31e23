/*
 * Paints a picture from a copy that suits the size and colour at hand, and keeps pictures for
 * reuse. `draw` finds the target box and asks `prepared` for pixels, which are the full image or a
 * smaller or tinted copy made on demand. Those copies and the stencil are caches behind const
 * methods, and rely on the 32-bit formats set by the constructor. `PictureCache` holds whole
 * pictures within a budget of bytes.
 */
#include "engine/display/bitmap.h"

#include "engine/display/canvas.h"

namespace vl {
namespace {

constexpr qsizetype kCopiesBudgetBytes = 4 << 20;
constexpr int kFewCopies = 4;
constexpr double kLargestShrink = 0.6;

QImage paintable(QImage image) {
    image.setDevicePixelRatio(1);  // Qt reads it from an "@2x" name, and would then scale brushes by it.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QImage multiplied(const QImage& source, QRgb tint) {
    QImage image = source;
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // The channels are premultiplied and can only shrink here, so they stay within the
            // alpha: 200 under a tint of 128 becomes 200 * 128 / 255 = 100.
            pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                          qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
        }
    }
    return image;
}

}  // namespace

Bitmap::Bitmap(QString name, const QImage& image, QSizeF size, QRectF placement)
    : name(std::move(name)), image(paintable(image)), size(size), placement(placement) {}

void Bitmap::draw(Canvas& canvas, const QRectF& box, Color tint) const {
    const QRectF target(box.x() + placement.x() * box.width(), box.y() + placement.y() * box.height(),
                        placement.width() * box.width(), placement.height() * box.height());
    if (target.isEmpty())
        return;
    QPainter& painter = canvas.begin(Edges::Hard);
    painter.setOpacity(canvas.opacity * tint.a);
    painter.drawImage(target, prepared(target.size() * canvas.pixelsPerUnit(), tint));
}

QImage Bitmap::prepared(QSizeF pixels, Color tint) const {
    int halvings = 0;
    QSize reduced = image.size();
    while (reduced.width() > 1 && reduced.height() > 1 &&
           pixels.width() <= reduced.width() * kLargestShrink &&
           pixels.height() <= reduced.height() * kLargestShrink) {
        // For 130 pixels from a 400 pixel square, 130 <= 240 halves it to 200, then 130 <= 120
        // fails: one halving.
        reduced /= 2;
        ++halvings;
    }
    const QRgb rgb = toQColor(tint).rgb();
    const bool isTinted = rgb != qRgb(255, 255, 255);
    if (halvings == 0 && !isTinted)
        return image;
    if (const auto found = copies_.constFind({halvings, rgb}); found != copies_.cend())
        return *found;

    // Tinting starts from the untinted copy of the same size, so several tints share one
    // reduction. The inner call goes no deeper, as white is no tint.
    const QImage copy = isTinted ? multiplied(prepared(pixels, kWhite), rgb)
                                 : image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Checked before the insertion, so the newest copy stays even when it passes the budget.
    if (copiedBytes_ > kCopiesBudgetBytes && copies_.size() > kFewCopies) {
        copies_.clear();
        copiedBytes_ = 0;
    }
    copiedBytes_ += copy.sizeInBytes();
    copies_.insert({halvings, rgb}, copy);
    return copy;
}

const QImage& Bitmap::asStencil() const {
    if (stencil_.isNull()) {
        // Premultiplied pixels read as if they lay on black, so clear ones hide like black ones.
        QImage onBlack = image;
        onBlack.reinterpretAsFormat(QImage::Format_RGB32);
        stencil_ = onBlack.convertToFormat(QImage::Format_Grayscale8);
        stencil_.reinterpretAsFormat(QImage::Format_Alpha8);
    }
    return stencil_;
}

Picture PictureCache::find(const QString& key, const std::function<Picture()>& load) {
    if (const Picture* cached = pictures_.object(key))
        return *cached;
    const Picture picture = load();
    // An empty result is not kept, so the next call loads again. The cache deletes at once what
    // exceeds its whole budget, hence the return of the local picture.
    if (picture)
        pictures_.insert(key, new Picture(picture), picture.bitmap().image.sizeInBytes());
    return picture;
}

}  // namespace vl
