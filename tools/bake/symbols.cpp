/*
 * Draws single glyphs of an icon font and an emoji font into pictures of a given size. An icon is
 * filled as a vector outline, while an emoji is painted at its bitmap size, cut to its ink and
 * then scaled. Both go through exactFont, which refuses substitutes, and fitted, which centres the
 * content inside the margin.
 */
#include "bake/symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "bake/output.h"

namespace vl::bake {
namespace {

constexpr int kIconEm = 960;
constexpr int kEmojiEm = 109;  // The size at which the emoji font's bitmaps are drawn unscaled.

// Pictures are painted without antialiasing, so their edge has to be clear.
constexpr double kMargin = 2;

// Qt quietly substitutes another family for a missing one, so the resolved name is compared.
// Without font merging, a missing glyph is not borrowed from another font either.
QFont exactFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != family)
        throw Error("the font " + family + " is not installed");
    return font;
}

// A square source in an image of 100 by 100 pixels gets a box of 96 by 96 at (2, 2).
QRectF fitted(QSizeF content, const QImage& image) {
    const QRectF room = QRectF(image.rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QRectF box({}, content.scaled(room.size(), Qt::KeepAspectRatio));
    box.moveCenter(room.center());
    return box;
}

}  // namespace

QImage renderIcon(const QString& name, QSizeF size, const QColor& color) {
    // The font turns an icon's name into its glyph by a ligature; any other text stays several glyphs wide.
    const QFont font = exactFont("Material Icons", kIconEm);
    QPainterPath outline;
    outline.addText(0, kIconEm, font, name);
    // A ligature is about one em wide; anything beyond 960 * 1.1 = 1056 counts as unresolved text.
    if (outline.isEmpty() || QFontMetricsF(font).horizontalAdvance(name) > kIconEm * 1.1)
        throw Error("the icon font has no \"" + name + "\"");

    QImage image = blankPicture(size);
    // The baseline lies at y = kIconEm, so this square is the em box above it.
    const QRectF source =
        size.width() == size.height() ? QRectF(0, 0, kIconEm, kIconEm) : outline.boundingRect();
    const QRectF target = fitted(source.size(), image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    // Moving the source's corner to the origin makes the scale and translation above land it
    // exactly on the target.
    painter.fillPath(outline.translated(-source.topLeft()), color);
    painter.end();
    return image;
}

QImage renderEmoji(const QString& emoji, QSizeF size) {
    QImage drawn = blankPicture({kEmojiEm, kEmojiEm});
    QPainter painter(&drawn);
    painter.setFont(exactFont("Noto Color Emoji", kEmojiEm));
    painter.drawText(drawn.rect(), Qt::AlignCenter, emoji);
    painter.end();
    const QRect ink = inkBounds(drawn);
    if (ink.isEmpty())
        throw Error("the emoji font has no \"" + emoji + "\"");

    QImage image = blankPicture(size);
    // The proportions are already kept here, so ignoring them below only absorbs the rounding to
    // whole pixels.
    const QRect target = fitted(ink.size(), image).toRect();
    painter.begin(&image);
    painter.drawImage(target.topLeft(),
                      drawn.copy(ink).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return image;
}

// Scans each row inwards from both ends and unites the spans. Ink from column 3 to 6 gives a span
// 4 wide; a clear row leaves left beyond right and adds nothing. A wholly clear image yields an
// empty rectangle, which renderEmoji takes for a missing glyph.
QRect inkBounds(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QRect bounds;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int left = 0;
        int right = pixels.width() - 1;
        while (left <= right && qAlpha(row[left]) == 0)
            ++left;
        while (right > left && qAlpha(row[right]) == 0)
            --right;
        if (left <= right)
            bounds |= QRect(left, y, right - left + 1, 1);
    }
    return bounds;
}

}  // namespace vl::bake
