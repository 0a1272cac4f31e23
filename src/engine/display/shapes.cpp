/*
 * Draws filled and stroked outlines, rectangles, polygons and lines. Shape::draw is the general
 * way: it fills the path from outline() by kind of fill, then strokes it. Rect goes around it for
 * plain colours and pictures with square corners and no stroke, and Polyline paints long lines
 * from a kept image. Setters report boundsChanged when the box may differ and lookChanged when
 * just the paint does.
 */
#include "engine/display/shapes.h"

#include <QPainterPath>

#include "engine/display/bitmap.h"
#include "engine/display/canvas.h"

namespace vl {
namespace {

constexpr size_t kLongLine = 16;
// 8,388,608 pixels, which at four bytes each come to 32 MB for a line.
constexpr qint64 kLargestKeptLinePixels = 8 << 20;

Color multiplied(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

QPolygonF polygonOf(const std::vector<QPointF>& points) {
    return QList<QPointF>(points.begin(), points.end());
}

// The ramp runs down or to the right; Up and Left swap the colour stops instead, so with Up `from`
// lies at the bottom.
QBrush gradientBrush(const Gradient& gradient, const QRectF& box, Color tint) {
    using enum Gradient::Direction;
    const bool vertical = gradient.direction == Down || gradient.direction == Up;
    const bool reversed = gradient.direction == Up || gradient.direction == Left;
    QLinearGradient ramp(box.topLeft(), vertical ? box.bottomLeft() : box.topRight());
    ramp.setColorAt(reversed ? 1 : 0, toQColor(multiplied(gradient.from, tint)));
    ramp.setColorAt(reversed ? 0 : 1, toQColor(multiplied(gradient.to, tint)));
    return ramp;
}

QBrush pictureBrush(const Picture& picture, const QRectF& box, Color tint, double pixelsPerUnit) {
    // An empty brush fills nothing, so a shape without a picture shows at most its stroke.
    if (!picture)
        return {};
    const QImage image = picture.bitmap().prepared(box.size() * pixelsPerUnit, tint);
    // A brush repeats; half a unit of overlap keeps the picture's far side out of the shape's edge.
    const QRectF cover = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    QBrush brush(image);
    // Stretches one tile over the cover: a 40 by 20 box with an 80 by 40 image has a cover of 41
    // by 21, so x scales by 41 / 80.
    brush.setTransform(QTransform::fromTranslate(cover.x(), cover.y())
                           .scale(cover.width() / image.width(), cover.height() / image.height()));
    return brush;
}

}  // namespace

void Shape::setFill(Fill fill) {
    if (fill_ == fill)
        return;
    fill_ = std::move(fill);
    lookChanged();
}

Picture Shape::picture() const {
    const auto* picture = std::get_if<Picture>(&fill_);
    return picture ? *picture : Picture();
}

void Shape::setTint(Color tint) {
    if (std::exchange(tint_, tint) != tint)
        lookChanged();
}

void Shape::setStroke(Color color, double width) {
    strokeColor_ = color;
    strokeWidth_ = width;
    lookChanged();
}

// Empty for a gradient or picture, so callers also use it to ask whether the fill is a plain
// colour.
std::optional<Color> Shape::plainColor() const {
    const auto* color = std::get_if<Color>(&fill_);
    return color ? std::optional(multiplied(*color, tint_)) : std::nullopt;
}

void Shape::draw(Canvas& canvas) const {
    const QRectF box = localBounds();
    if (box.isEmpty())
        return;
    const QPainterPath path = outline();
    QPainter& painter = canvas.begin(Edges::Smooth);
    if (const auto color = plainColor()) {
        // Too faint a fill is skipped, but the stroke below is still drawn.
        if (color->a >= Canvas::kFaintest)
            painter.fillPath(path, toQColor(*color));
    } else if (const auto* gradient = std::get_if<Gradient>(&fill_)) {
        painter.fillPath(path, gradientBrush(*gradient, box, tint_));
    } else {
        // The tint's alpha goes in through the painter's opacity, which is set back afterwards so
        // that the stroke is not faded by it.
        painter.setOpacity(canvas.opacity * tint_.a);
        painter.fillPath(path, pictureBrush(picture(), box, tint_, canvas.pixelsPerUnit()));
        painter.setOpacity(canvas.opacity);
    }
    if (hasStroke())
        painter.strokePath(
            path, QPen(toQColor(strokeColor_), strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void Rect::setSize(QSizeF size) {
    size = size.expandedTo({0, 0});
    if (std::exchange(size_, size) != size)
        boundsChanged();
}

void Rect::setCornerRadius(double radius) {
    radius_ = radius;
    lookChanged();
}

double Rect::drawnRadius() const {
    // Half the shorter side is the limit: radius 50 on a 60 by 20 box draws as 10. radius_ keeps
    // the 50, which counts again if the box grows.
    return std::clamp(radius_, 0.0, std::min(size_.width(), size_.height()) / 2);
}

bool Rect::isOpaqueOver(const QRectF& area) const {
    const auto color = plainColor();
    const double radius = drawnRadius();
    // The rounded corners lie in the top and bottom strips, so these do not count: a 100 by 60 box
    // with radius 10 vouches for the 100 by 40 band between them.
    return color && color->a >= 1 && localBounds().adjusted(0, radius, 0, -radius).contains(area);
}

QPainterPath Rect::outline() const {
    QPainterPath path;
    path.addRoundedRect(localBounds(), drawnRadius(), drawnRadius());
    return path;
}

void Rect::draw(Canvas& canvas) const {
    if (radius_ > 0 || hasStroke() || std::holds_alternative<Gradient>(fill()))
        return Shape::draw(canvas);
    if (const Picture filling = picture())
        return filling.bitmap().draw(canvas, localBounds(), tint());

    const auto color = plainColor();
    if (!color || color->a < Canvas::kFaintest || size_.isEmpty())
        return;
    // Upright panels snap to pixels, so that neighbours meet without a seam; hairlines must not vanish.
    const bool isHairline = std::min(size_.width(), size_.height()) * canvas.pixelsPerUnit() < 4;
    const Edges edges = isHairline || canvas.transform.isRotating() ? Edges::Smooth : Edges::Hard;
    canvas.begin(edges).fillRect(localBounds(), toQColor(*color));
}

Polygon::Polygon(std::vector<QPointF> corners, Fill fill) : Shape(std::move(fill)) {
    setCorners(std::move(corners));
}

void Polygon::setCorners(std::vector<QPointF> corners) {
    corners_ = std::move(corners);
    bounds_ = polygonOf(corners_).boundingRect();
    boundsChanged();
}

QPainterPath Polygon::outline() const {
    QPainterPath path;
    path.addPolygon(polygonOf(corners_));
    // Joins the last corner to the first, so the stroke gets a proper corner there instead of two
    // loose ends.
    path.closeSubpath();
    return path;
}

/// Stroking a long line is slow, and a graph's line stands still while a finger scrubs along it.
struct Polyline::Drawing {
    double pixelsPerUnit = 0;
    QImage image;
};

Polyline::Polyline(std::vector<QPointF> points, Color color, double strokeWidth)
    : color_(color), strokeWidth_(strokeWidth) {
    // Called after the width is set, because the bounds depend on it.
    setPoints(std::move(points));
}

// Defined here, where Drawing is complete, as deleting the kept one requires.
Polyline::~Polyline() = default;

void Polyline::setPoints(std::vector<QPointF> points) {
    points_ = std::move(points);
    const double half = points_.empty() ? 0 : strokeWidth_ / 2;
    // Round caps and joins reach half the width beyond the points: (0, 0) to (100, 50) at width 4
    // gives a box from (-2, -2) to (102, 52).
    bounds_ = polygonOf(points_).boundingRect().adjusted(-half, -half, half, half);
    drawing_.reset();
    boundsChanged();
}

void Polyline::setColor(Color color) {
    color_ = color;
    // The colour is baked into the kept image.
    drawing_.reset();
    lookChanged();
}

void Polyline::draw(Canvas& canvas) const {
    const auto stroke = [this](QPainter& painter) {
        painter.setPen(QPen(toQColor(color_), strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points_.data(), int(points_.size()));
    };
    const double density = canvas.pixelsPerUnit();
    const QSizeF pixels = bounds_.size() * density + QSizeF(1, 1);
    // Few points or a huge area are stroked directly. A line of 300 by 100 units at density 2
    // needs 601 by 201 pixels and is kept. The negated < also sends a NaN area to the direct way,
    // which >= would let through.
    if (points_.size() < kLongLine || !(pixels.width() * pixels.height() < kLargestKeptLinePixels))
        return stroke(canvas.begin(Edges::Smooth));

    // The image is relative to the bounds' corner, so moving the line reuses it, while a new
    // density redraws it.
    if (!drawing_ || drawing_->pixelsPerUnit != density) {
        drawing_ =
            std::make_unique<Drawing>(density, QImage(pixels.toSize(), QImage::Format_ARGB32_Premultiplied));
        drawing_->image.fill(Qt::transparent);
        QPainter painter(&drawing_->image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(density, density);
        painter.translate(-bounds_.topLeft());
        stroke(painter);
    }
    // Sized from the image's whole pixels rather than from bounds_, so that the rounding does not
    // stretch the picture.
    const QRectF target(bounds_.topLeft(), QSizeF(drawing_->image.size()) / density);
    canvas.begin(Edges::Hard).drawImage(target, drawing_->image);
}

}  // namespace vl
