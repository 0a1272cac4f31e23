/*
 * Paints avatars, video thumbnails and posters and encodes them as JPEG. The three public
 * functions choose size, hue and noise, then drive a Canvas, which holds the image, its painter
 * and the noise that picks pattern and positions. The calls go from back to front: paintGround
 * first, as it covers the whole image, then paintEmoji, then paintWords for pictures with
 * lettering, and finish last, since it closes the painter.
 */
#include "sandbox/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <numbers>

namespace vl::sandbox {
namespace {

constexpr QSize kAvatarSize(256, 256);
constexpr QSize kThumbnailSize(480, 270);
constexpr int kJpegQuality = 88;

/// The one size that the emoji font's bitmaps have.
constexpr int kEmojiPixels = 109;

// Count must stay last, as it serves as the number of patterns to draw from. A new pattern also
// needs a case in paintGround, or it comes out as bubbles.
enum class Pattern { Rays, Rings, Dots, Stripes, Hills, Bubbles, Count };

/// Greens and cyans are toned down, since they glare at the strength that suits the other hues.
QColor shade(double hue, double saturation, double lightness) {
    // fmod keeps the sign of its input, so the two added turns bring negative hues into range: -26
    // becomes 694 and then 334.
    hue = std::fmod(hue + 720, 360);
    // Full for hues within about 29 degrees of 122, and gone from about 77 degrees on. Hue 170 is
    // 48 away and gets 1.6 - 1 = 0.6, which leaves 82% of its saturation and about 90% of its
    // lightness.
    const double glare = std::clamp(1.6 - std::abs(hue - 122) / 48, 0.0, 1.0);
    return QColor::fromHslF(float(hue / 360), float(saturation * (1 - 0.3 * glare)),
                            float(lightness * (1 - 0.16 * glare)));
}

/// Paints a ground, an emoji and lettering in the colours of one hue.
class Canvas {
public:
    Canvas(QSize size, double hue, Noise noise)
        : image_(size, QImage::Format_RGB32),
          painter_(&image_),
          area_(image_.rect()),
          hue_(hue),
          noise_(noise) {
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter_.setPen(Qt::NoPen);
    }

    // Turns fractions of the picture into pixels: in a thumbnail of 480 by 270, at(0.5, 0.5) is
    // (240, 135).
    QPointF at(double x, double y) const { return {area_.width() * x, area_.height() * y}; }

    /// A gradient under a pattern that spreads from `focus`.
    void paintGround(QPointF focus) {
        QLinearGradient gradient(area_.topLeft(), area_.bottomRight());
        gradient.setColorAt(0, shade(hue_ + 16, 0.88, 0.63));
        gradient.setColorAt(1, shade(hue_ - 26, 0.78, 0.42));
        painter_.fillRect(area_, gradient);

        // The patterns below paint with this brush, a white of about 13% opacity, so the gradient
        // shows through. Where shapes overlap, they grow paler.
        painter_.setBrush(QColor(255, 255, 255, 34));
        switch (Pattern(noise_.below(int(Pattern::Count), -1))) {
        case Pattern::Rays: return paintRays(focus);
        case Pattern::Rings: return paintRings(focus);
        case Pattern::Dots: return paintDots();
        case Pattern::Stripes: return paintStripes();
        case Pattern::Hills: return paintHills();
        default: return paintBubbles();
        }
    }

    /// On a pale glow, which sets it off from a ground of its own colour.
    void paintEmoji(const QString& emoji, QPointF centre, double size, double tilt) {
        QRadialGradient glow(centre, size * 0.78);
        glow.setStops({{0, QColor(255, 255, 255, 215)},
                       {0.55, QColor(255, 255, 255, 130)},
                       {1, QColor(255, 255, 255, 0)}});
        // Filling the whole area is harmless, because the glow has faded to full transparency at
        // its radius and stays so beyond.
        painter_.fillRect(area_, glow);

        const QImage glyph = emojiImage(emoji);
        painter_.save();
        painter_.translate(centre);
        painter_.rotate(tilt);
        // The painter's origin now lies at the centre, hence the square around zero. The emoji
        // takes 109 of the image's 144 pixels, so at 1.12 times the size it appears about 0.85 of
        // the size wide.
        painter_.drawImage(QRectF(-size * 0.56, -size * 0.56, size * 1.12, size * 1.12), glyph);
        painter_.restore();
    }

    /// White capitals with a hard shadow, as large as fits the box.
    void paintWords(const QString& words, QRectF box, double tilt) {
        const QString text = words.toUpper();
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::WordWrap);
        painter_.save();
        painter_.translate(box.center());
        painter_.rotate(tilt);
        // With the origin moved to the middle of the box, the box must be centred on zero, so that
        // the tilt turns the words about their own middle.
        box.moveCenter({0, 0});
        // Leaves the chosen font set on the painter, which the calls of drawText below rely on.
        const int size = fitFont(text, box, option);

        painter_.setPen(shade(hue_ - 26, 0.7, 0.17));
        // The outline grows with the letters: about 2.5 pixels at size 64. Four diagonal copies
        // make the rim, two more to the lower right the shadow, and the white text must come last
        // to lie on top.
        const double edge = size / 26.0;
        for (const QPointF offset : {QPointF(-1, -1), {1, -1}, {-1, 1}, {1, 1}, {2, 2}, {2, 3}})
            painter_.drawText(box.translated(offset * edge), text, option);
        painter_.setPen(Qt::white);
        painter_.drawText(box, text, option);
        painter_.restore();
    }

    QByteArray finish() {
        // The painter has to let go of the image before it is saved; nothing can be painted on
        // this canvas afterwards.
        painter_.end();
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        image_.save(&file, "JPG", kJpegQuality);
        return file.data();
    }

private:
    static QImage emojiImage(const QString& emoji) {
        QImage image(144, 144, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it must be cleared before the emoji is drawn.
        image.fill(Qt::transparent);
        QFont font("Noto Color Emoji");
        font.setPixelSize(kEmojiPixels);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, emoji);
        return image;
    }

    int fitFont(const QString& text, const QRectF& box, const QTextOption& option) {
        QFont font("Noto Sans");
        font.setWeight(QFont::Black);
        // Tries 64, 58, 52 and so on down to 16, which is returned even if the words still do not
        // fit. That limit is what ends the loop.
        for (int size = 64;; size -= 6) {
            font.setPixelSize(size);
            painter_.setFont(font);
            const QRectF needed = painter_.boundingRect(box, text, option);
            if (size <= 18 || (needed.width() <= box.width() && needed.height() <= box.height()))
                return size;
        }
    }

    // Longer than the diagonal, so a shape of this radius around a point in the picture covers
    // every corner.
    double reach() const { return area_.width() + area_.height(); }

    void paintRays(QPointF focus) {
        const QRectF disc(focus - QPointF(reach(), reach()), QSizeF(2 * reach(), 2 * reach()));
        // Qt counts these angles in sixteenths of a degree. This makes twelve wedges of 15 degrees
        // with gaps of the same width.
        for (int degrees = 0; degrees < 360; degrees += 30)
            painter_.drawPie(disc, degrees * 16, 15 * 16);
    }

    void paintRings(QPointF focus) {
        QPainterPath rings;
        for (double radius = 70; radius < area_.width() + 60; radius += 24)
            rings.addEllipse(focus, radius, radius);
        // The circles share one path, whose default odd-even fill paints every other band; drawn
        // singly, they would be overlapping discs.
        painter_.drawPath(rings);
    }

    void paintDots() {
        constexpr int kStep = 30;
        for (int row = 0; row * kStep < area_.height() + kStep; ++row) {
            // Odd rows start 15 pixels further right, and the dots grow downwards, from radius 3
            // in row 0 to 11.1 in row 9.
            for (int x = row % 2 * kStep / 2; x < area_.width() + kStep; x += kStep)
                painter_.drawEllipse(QPointF(x, row * kStep), 3 + row * 0.9, 3 + row * 0.9);
        }
    }

    void paintStripes() {
        const double height = area_.height();
        // A stripe leans left by the picture's height on its way down, so the loop must run past
        // the width by that much to fill the lower right corner.
        for (double x = 0; x < reach(); x += 56)
            painter_.drawPolygon(
                QPolygonF({{x, 0}, {x + 28, 0}, {x + 28 - height, height}, {x - height, height}}));
    }

    void paintHills() {
        for (int hill = 0; hill < 4; ++hill) {
            QPolygonF outline({area_.bottomRight(), area_.bottomLeft()});
            const double phase = noise_.real(0, 2 * std::numbers::pi, hill);
            // The wave runs from left to right because the outline has just reached the bottom
            // left corner; the other way round, it would cross itself.
            for (double x = 0; x < area_.width() + 6; x += 6)
                outline << QPointF(x, area_.height() * (0.3 + 0.17 * hill) + 14 * std::sin(phase + x / 46));
            painter_.drawPolygon(outline);
        }
    }

    void paintBubbles() {
        for (int i = 0; i < 48; i += 3) {
            // Each of the 16 bubbles uses three numbers of its own, i to i + 2, which is why the
            // loop steps by 3.
            const double radius = noise_.real(12, 58, i + 2);
            painter_.drawEllipse(at(noise_.unit(i), noise_.unit(i + 1)), radius, radius);
        }
    }

    // Must be declared before the painter, which is constructed on it and has to be destroyed
    // first.
    QImage image_;
    QPainter painter_;
    QRectF area_;
    double hue_;
    Noise noise_;
};

/// The emoji beside the words, on either side; above them where the picture is upright.
QByteArray paintPoster(const Poster& poster, QSize size, Noise noise) {
    Canvas canvas(size, poster.hue, noise);
    const bool isUpright = size.height() >= size.width();
    // Puts the emoji left for -1 and right for 1, with the words opposite. For -1 the emoji's
    // centre is at 0.23 of the width and the words span 0.45 to 0.95.
    const double side = noise.unit(-2) < 0.5 ? -1 : 1;
    const QPointF emojiCentre = isUpright ? canvas.at(0.5, 0.36) : canvas.at(0.5 + side * 0.27, 0.5);
    QRectF box({}, isUpright ? QSizeF(size.width() * 0.86, size.height() * 0.3)
                             : QSizeF(size.width() * 0.5, size.height() * 0.76));
    box.moveCenter(isUpright ? canvas.at(0.5, 0.78) : canvas.at(0.5 - side * 0.2, 0.5));

    canvas.paintGround(emojiCentre);
    canvas.paintEmoji(poster.emoji, emojiCentre, std::min(size.width(), size.height()) * 0.62,
                      noise.real(-12, 12, -3));
    canvas.paintWords(poster.words, box, noise.real(-5, 3, -4));
    return canvas.finish();
}

}  // namespace

QByteArray avatarPicture(const Channel& channel) {
    Canvas canvas(kAvatarSize, channel.spec().hue, channel.noise());
    canvas.paintGround(canvas.at(0.5, 0.5));
    canvas.paintEmoji(channel.spec().emoji, canvas.at(0.5, 0.5), kAvatarSize.width() * 0.68, 0);
    return canvas.finish();
}

QByteArray thumbnailPicture(const Channel& channel, const Video& video) {
    const Noise noise = channel.noise().of(video.id);
    // Varies the channel's hue by up to 70 degrees either way. The result may leave the range of 0
    // to 360, which shade puts right. The -5 keeps this draw apart from those numbered -1 to -4 in
    // the painting.
    const int hue = channel.spec().hue + int(noise.real(-70, 70, -5));
    return paintPoster({video.emoji, video.subject, hue}, kThumbnailSize, noise);
}

QByteArray posterPicture(const Poster& poster, QSize size) {
    // The noise depends on the words alone, so posters with the same words share pattern and tilt
    // whatever their emoji.
    return paintPoster(poster, size, Noise().of(poster.words));
}

}  // namespace vl::sandbox
