/*
 * Parses the lines of a drawing into coloured shapes with marks on them, and paints them with
 * outline, shade and glint. The constructor feeds each line to read, which builds paths already
 * scaled by the fit, so painting works in fitted source units. paint lays all the bold outlines
 * first, then calls paintShape for each shape in source order, and puts the emoji on top. Marks
 * belong to the shape before them, so the order of lines matters both for stacking and for
 * meaning.
 */
#include "bake/fighters/drawing.h"

#include <QPainter>

#include <numbers>

#include "bake/output.h"
#include "bake/symbols.h"

namespace vl::bake {
namespace {

constexpr QColor kInk(0x1a, 0x14, 0x23);
constexpr QColor kShade(0x2a, 0x12, 0x58, 72);
constexpr QColor kFarShade(0x2a, 0x12, 0x58, 38);
constexpr QColor kGlint(0xff, 0xff, 0xff, 70);
// The width seen outside a shape: the pen is twice as wide, and the shape's own fill covers the
// inner half.
constexpr double kOutline = 3.6;
constexpr double kInnerOutline = 2;
constexpr double kJointFade = 7;
constexpr double kMargin = kOutline + 2;
// Stands for infinity in clips and cut-outs, so a drawing has to stay within 1000 units of its
// joint.
constexpr double kFarAway = 1000;

struct Knot {
    QPointF point;
    bool isCorner = false;
};

QPen pen(const QColor& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPainterPath thickened(const QPainterPath& path, double width) {
    return QPainterPathStroker(pen(kInk, width)).createStroke(path);
}

/// A Catmull-Rom curve through the knots.
QPainterPath curveThrough(const std::vector<Knot>& knots, bool isClosed) {
    // Neighbours wrap round in a closed curve. In an open one an end knot is its own neighbour, so
    // the curve leaves it straight towards the next.
    const int count = int(knots.size());
    const auto at = [&](int index) {
        return knots[isClosed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    // The handle runs parallel to the line between the knot's neighbours, and its length follows
    // the segment being drawn: 3.6 for a span of 10. A corner gets none, and neither does a knot
    // whose neighbours coincide, where the division would be by zero.
    const auto handle = [&](int index, double span) {
        const QLineF chord(at(index - 1).point, at(index + 1).point);
        if (at(index).isCorner || chord.length() == 0)
            return QPointF();
        return (chord.p2() - chord.p1()) / chord.length() * span * 0.36;
    };
    QPainterPath curve(knots.front().point);
    for (int index = 0; index < (isClosed ? count : count - 1); ++index) {
        const QLineF span(at(index).point, at(index + 1).point);
        curve.cubicTo(span.p1() + handle(index, span.length()), span.p2() - handle(index + 1, span.length()),
                      span.p2());
    }
    if (isClosed)
        curve.closeSubpath();
    return curve;
}

/// What is left of the plane when `path`, moved by `offset`, is cut out of it.
QPainterPath outside(const QPainterPath& path, QPointF offset) {
    // With the odd-even rule the big rectangle counts once and the path inside it twice, which
    // leaves a hole. Pieces of a path that overlap each other would flip back to filled.
    QPainterPath rest = path.translated(offset);
    rest.setFillRule(Qt::OddEvenFill);
    rest.addRect(-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway);
    return rest;
}

// SourceIn keeps the image's alpha and replaces only its colour.
QImage silhouette(QImage image) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), kInk);
    painter.end();
    return image;
}

}  // namespace

Drawing::Drawing(const Section& lines, Fit fit) : fit_(std::move(fit)) {
    for (const QStringList& line : lines) {
        try {
            read(line);
        } catch (const Error& error) {
            throw Error(line.join(' ') + ": " + error.what());
        }
    }
}

void Drawing::read(const QStringList& line) {
    const QString& verb = line.first();
    // Called only for "rod" and "line", where the third word is a width. The width is applied
    // after the fit, so it is the same for every build.
    const auto stroke = [&] { return thickened(path(line.mid(3), false), numberIn(line.value(2))); };
    if (verb == "shape" || verb == "open") {
        shapes_.push_back({path(line.mid(2), true), color(line.value(1)), verb == "open"});
    } else if (verb == "limb" || verb == "branch") {
        shapes_.push_back({limb(line.mid(2)), color(line.value(1)), verb == "branch"});
    } else if (verb == "rod") {
        // Simplified into a plain outline, because the shade cut by outside needs a path that
        // doesn't overlap itself.
        shapes_.push_back({stroke().simplified(), color(line.value(1))});
    } else if ((verb == "patch" || verb == "panel") && !shapes_.empty()) {
        // A mark before the first shape has nothing to lie on and falls through to the error.
        shapes_.back().marks.push_back({path(line.mid(2), true), color(line.value(1)), verb == "panel"});
    } else if (verb == "line" && !shapes_.empty()) {
        shapes_.back().marks.push_back({stroke(), color(line.value(1))});
    } else if (verb == "frame") {
        frame_ = path(line.mid(1), true).boundingRect();
    } else if (verb == "emoji") {
        emoji_ = line.value(1);
        emojiBox_ = path(line.mid(2), true).boundingRect();
    } else {
        throw Error("this draws nothing");
    }
}

QColor Drawing::color(const QString& word) const {
    const QString name = fit_.colors.value(word, word);
    if (name == "ink")
        return kInk;
    // The "#" is required because QColor also knows names such as "red", which would hide a colour
    // that the costume forgot to list.
    if (!name.startsWith('#') || !QColor(name).isValid())
        throw Error("there is no colour \"" + word + '"');
    return QColor(name);
}

// Plain words are knots, with "!" for a corner, and "/" starts a new curve. An oval with three
// numbers is a circle, as its last radius serves twice. A box takes two opposite corners in either
// order.
QPainterPath Drawing::path(const QStringList& words, bool isClosed) const {
    QPainterPath result;
    std::vector<Knot> knots;
    const auto endCurve = [&] {
        if (!knots.empty())
            result.addPath(curveThrough(std::exchange(knots, {}), isClosed));
    };
    for (const QString& word : words) {
        if (word.startsWith("oval:")) {
            const auto n = numbersIn(word.section(':', 1), 3);
            result.addEllipse({n[0], n[1]}, n[2], n.back());
        } else if (word.startsWith("box:")) {
            const auto n = numbersIn(word.section(':', 1), 4);
            const double radius = n.size() > 4 ? n[4] : 0;
            result.addRoundedRect(QRectF(QPointF(n[0], n[1]), QPointF(n[2], n[3])).normalized(), radius,
                                  radius);
        } else if (word == "/") {
            endCurve();
        } else {
            const bool isCorner = word.endsWith('!');
            const auto n = numbersIn(word.chopped(isCorner ? 1 : 0), 2);
            knots.push_back({{n[0], n[1]}, isCorner});
        }
    }
    endCurve();
    return QTransform::fromScale(fit_.width, fit_.length).map(result);
}

QPainterPath Drawing::limb(const QStringList& words) const {
    // Each word is a height and the radius there. The ends stay half circles at any fit, so joints stay
    // round.
    std::vector<QPointF> side;
    for (const QString& word : words) {
        const auto n = numbersIn(word, 2);
        side.emplace_back(n[1] * fit_.width, n[0] * fit_.length);
    }
    if (side.size() < 2)
        throw Error("a limb needs two ends");
    // The outline goes down the right side, round the last end, up the left side and round the
    // first, so the words must run from the upper end to the lower. A last end at height -60 with
    // radius 8 adds about (5.7, -65.7), (0, -68) and (-5.7, -65.7).
    std::vector<Knot> knots;
    const auto cap = [&](QPointF end, double direction) {
        for (const double angle : {0.25, 0.5, 0.75}) {
            const QPointF spoke(std::cos(angle * std::numbers::pi), -std::sin(angle * std::numbers::pi));
            knots.push_back({QPointF(0, end.y()) + spoke * end.x() * direction});
        }
    };
    for (const QPointF& point : side)
        knots.push_back({point});
    cap(side.back(), 1);
    for (auto point = side.rbegin(); point != side.rend(); ++point)
        knots.push_back({{-point->x(), point->y()}});
    cap(side.front(), -1);
    return curveThrough(knots, true);
}

QRectF Drawing::bounds() const {
    if (frame_)
        return *frame_;
    // Marks don't count, since they can't show beyond their shape. A frame given by the source is
    // taken as it is, without the margin.
    QRectF ink = emojiBox_;
    for (const Shape& shape : shapes_)
        ink |= shape.path.boundingRect();
    return ink.adjusted(-kMargin, -kMargin, kMargin, kMargin).toAlignedRect();
}

QImage Drawing::paint(double scale) const {
    const QRectF box = bounds();
    QImage picture = blankPicture(box.size() * scale);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Both axes are negative: y up becomes y down, and facing right becomes facing left. With a
    // box from (-20, -50) to (30, 10) at 2 pixels a unit, (30, 10) lands on (0, 0) and (-20, -50)
    // on (100, 120).
    painter.scale(-picture.width() / box.width(), -picture.height() / box.height());
    painter.translate(-box.bottomRight());

    // Every outline goes down first, so that the rim of the whole is bolder than the edges inside it.
    for (const Shape& shape : shapes_) {
        // An open shape is clipped to y below 0, so its outline stops at the joint.
        painter.setClipRect(
            QRectF(-kFarAway, -kFarAway, 2 * kFarAway, (shape.isOpenAtJoint ? 1 : 2) * kFarAway));
        painter.strokePath(shape.path, pen(kInk, 2 * kOutline));
    }
    painter.setClipping(false);
    for (const Shape& shape : shapes_)
        paintShape(painter, shape);
    if (!emoji_.isEmpty())
        paintEmoji(painter);
    painter.end();
    return picture;
}

void Drawing::paintShape(QPainter& painter, const Shape& shape) const {
    // Qt's clip paths have hard edges, so marks and shade are confined to the shape on a layer of its own.
    QImage layer(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter brush(&layer);
    brush.setRenderHint(QPainter::Antialiasing);
    brush.setTransform(painter.transform());
    brush.fillPath(shape.path, shape.color);
    // From here on paint lands only where the shape already is, and the shape's soft edge stays.
    brush.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    for (const Mark& mark : shape.marks) {
        brush.fillPath(mark.path, mark.color);
        if (mark.isInked)
            brush.strokePath(mark.path, pen(kInk, kInnerOutline));
    }

    const QSizeF size = shape.path.boundingRect().size();
    const double depth = std::min(std::min(size.width(), size.height()) * 0.24, 10.0);
    // The shape is cut out shifted ahead and up, which leaves shade behind and below. A shape of
    // 40 by 30 has depth 7.2: the shade is offset by (7.2, 4.32) and the glint by (-2.88, -1.73)
    // on the opposite edge. An open shape shifts sideways only, so no band crosses its joint.
    const QPointF toLight(depth, shape.isOpenAtJoint ? 0 : depth * 0.6);
    brush.fillPath(outside(shape.path, toLight), kShade);
    brush.fillPath(outside(shape.path, toLight * -0.4), kGlint);
    if (fit_.isFar)
        brush.fillRect(bounds(), kFarShade);
    if (shape.isOpenAtJoint) {
        // Solid up to the joint at y = 0 and gone at 7 above it, which blends the part into the
        // one behind.
        QLinearGradient fade(0, 0, 0, kJointFade);
        fade.setStops({{0, Qt::black}, {1, Qt::transparent}});
        brush.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        brush.fillRect(bounds(), fade);
    }
    brush.end();

    // Goes under the layer, which then hides the inner half of the line.
    if (!shape.isOpenAtJoint)
        painter.strokePath(shape.path, pen(kInk, 2 * kInnerOutline));
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

void Drawing::paintEmoji(QPainter& painter) const {
    constexpr int kStamps = 16;
    // mapRect gives an upright rectangle in pixels, so the emoji isn't turned or mirrored like the
    // shapes.
    const QRectF box = painter.transform().mapRect(emojiBox_);
    const double rim = kOutline * box.width() / emojiBox_.width();
    const QImage emoji = renderEmoji(emoji_, box.size() / kDensity);
    const QImage ink = silhouette(emoji);
    painter.resetTransform();
    // Sixteen ink copies, 22.5 degrees apart on a circle as wide as the outline, merge into a rim
    // round the emoji.
    for (int stamp = 0; stamp < kStamps; ++stamp)
        painter.drawImage(box.translated(QLineF::fromPolar(rim, 360.0 * stamp / kStamps).p2()), ink);
    painter.drawImage(box, emoji);
}

}  // namespace vl::bake
