/*
 * Paints pictures from recipes that name an SVG drawing, a word or both. A drawing has its blanks
 * filled for a given moment of its animation, is checked and rendered; a word becomes an outline
 * path that is slanted, fitted to its box and painted in layers on top. For lettering, each
 * picture is handed to the output together with the bytes of its sources.
 */
#include "bake/cel.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "bake/svg.h"

namespace vl::bake {
namespace {

constexpr auto kFontFamily = "League Spartan";
constexpr auto kOutlineColor = "#1a1423";
constexpr auto kDefaultInk = "#fff27a,#ff9d1c";
constexpr int kFontSize = 100;
constexpr double kLinePitch = 88;
// Negative because y grows downwards: a point 50 above the baseline moves 8 to the right, so the
// word leans forward.
constexpr double kSlant = -0.16;
/// A word that is too long for its box is narrowed by up to this much before it gets lower.
constexpr double kNarrowest = 0.62;
constexpr double kClearMargin = 1.5;

QByteArray drawingOf(const Recipe& recipe, const QDir& sources) {
    return recipe.options.contains("drawing") ? readFile(sources.filePath(recipe.options["drawing"]))
                                              : QByteArray();
}

QByteArray fillIn(const QByteArray& drawing, const Recipe& recipe, double progress) {
    // A blank is either a list of key values in braces or an option's name after a dollar sign.
    // Braces around anything else, such as a style rule, would be read as numbers too.
    static const QRegularExpression blank(R"(\{([^}]+)\}|\$(\w+))");
    const QString source = QString::fromUtf8(drawing);
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : blank.globalMatch(source)) {
        filled += source.sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.hasCaptured(1)) {
            QList<double> keys;
            for (const QString& key : match.captured(1).simplified().split(' '))
                keys << key.toDouble();
            // Fixed notation with three decimals keeps exponents out of the drawing.
            filled += QString::number(tween(keys, progress), 'f', 3);
        } else if (recipe.options.contains(match.captured(2))) {
            filled += recipe.options[match.captured(2)];
        } else {
            throw Error(recipe.words.first() + ": the drawing needs the option " + match.captured(2));
        }
    }
    return (filled + source.sliced(copied)).toUtf8();
}

QPainterPath shapeOfWord(const QString& text, double tilt) {
    // Qt would quietly take another font, and the pictures would differ from one machine to the
    // next.
    if (!QFontDatabase::hasFamily(kFontFamily))
        throw Error(QString("the font %1 is not installed; run scripts/setup").arg(kFontFamily));
    QFont font(kFontFamily);
    font.setPixelSize(kFontSize);
    font.setWeight(QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);

    QPainterPath shape;
    // Letters and lines may overlap; with the default odd-even rule the overlaps would become
    // holes.
    shape.setFillRule(Qt::WindingFill);
    double baseline = 0;
    for (const QString& line : text.split('|')) {
        // Starting half its width to the left centres each line on x = 0, which also lines them up
        // with one another.
        shape.addText(-QFontMetricsF(font).horizontalAdvance(line) / 2, baseline, font, line);
        baseline += kLinePitch;
    }
    // The last operation acts first: the word is slanted, then tilted.
    return QTransform().rotate(tilt).shear(kSlant, 0).map(shape);
}

// Fits the width first and then lets the height grow, by at most 1 / 0.62 of that scale. A shape
// of 200 x 50 in a room of 100 x 50 gets 0.5 across and 0.5 / 0.62 = 0.81 down, so it fills the
// width and is about 40 high.
QPainterPath fitted(const QPainterPath& shape, const QRectF& room) {
    const QRectF bounds = shape.boundingRect();
    const double scaleX = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    const double scaleY = std::min(room.height() / bounds.height(), scaleX / kNarrowest);
    QTransform transform;
    transform.translate(room.center().x(), room.center().y()).scale(scaleX, scaleY);
    // Read backwards: the shape's centre moves to the origin, is scaled there and then goes to the
    // room's centre.
    return transform.translate(-bounds.center().x(), -bounds.center().y()).map(shape);
}

/// Two flat bands, the lower one darkening: the cel shading of the fighters.
QLinearGradient inkOf(const Recipe& recipe, const QRectF& bounds) {
    const QStringList colors = recipe.options.value("ink", kDefaultInk).split(',');
    const QColor top(colors.first());
    // With a single colour given, first and last are the same and the ink is flat.
    const QColor bottom(colors.last());
    QLinearGradient ink(bounds.topLeft(), bounds.bottomLeft());
    ink.setStops({{0, top}, {0.42, top}, {0.58, bottom}, {1, bottom}});
    return ink;
}

void paintWord(QPainter& painter, const Recipe& recipe) {
    const QList<double> numbers = recipe.numbers("box");
    const QRectF box = numbers.size() == 4 ? QRectF(numbers[0], numbers[1], numbers[2], numbers[3])
                                           : QRectF(QPointF(), recipe.size());
    const QColor outline(recipe.options.value("outline", kOutlineColor));
    // An outline that is not a colour turns off the rim, and with it the depth. A box of 200 x 100
    // gets 1.6 + 3.6 = 5.2; the limit of a tenth of the width matters for narrow boxes.
    const double rim = outline.isValid() ? std::min(1.6 + box.height() * 0.036, box.width() * 0.1) : 0;
    const double depth = rim * 0.9;
    const double inset = rim + kClearMargin;
    // The bottom gives up the depth as well, since the outline is also painted that much lower. In
    // the box of 200 x 100 this leaves about 186.6 x 81.9.
    const QPainterPath shape = fitted(shapeOfWord(recipe.options["word"], recipe.number("tilt", 0)),
                                      box.adjusted(inset, inset, -inset, -inset - depth));
    if (outline.isValid()) {
        // A stroke lies half inside the path, so twice the rim leaves one rim visible around the
        // word.
        const QPen pen(outline, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        for (const double drop : {depth, depth / 2, 0.0})
            painter.strokePath(shape.translated(0, drop), pen);
        // Raised by a fifth of the rim, the white shows as a thin light edge on top once the ink
        // covers the rest.
        painter.fillPath(shape.translated(0, -rim / 5), Qt::white);
    }
    painter.fillPath(shape, inkOf(recipe, shape.boundingRect()));
}

}  // namespace

QImage paintCel(const Recipe& recipe, const QDir& sources, double progress) {
    if (!recipe.options.contains("drawing") && !recipe.options.contains("word"))
        throw Error(recipe.words.first() + ": needs a drawing or a word");
    QImage image = blankPicture(recipe.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is measured in the recipe's units, not in pixels.
    painter.scale(kDensity, kDensity);
    if (recipe.options.contains("drawing")) {
        const QByteArray svg = fillIn(drawingOf(recipe, sources), recipe, progress);
        // Checked after filling in, because the options and numbers are part of the result.
        checkSvg(svg);
        QSvgRenderer(svg).render(&painter, QRectF(QPointF(), recipe.size()));
    }
    if (recipe.options.contains("word"))
        paintWord(painter, recipe);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

// Gathers what the picture is made from: the recipe's text, its drawing and those of its parts. A
// new input to the painting belongs here too.
QByteArray celSources(const Recipe& recipe, const QDir& sources) {
    QByteArray bytes = recipe.text + drawingOf(recipe, sources);
    for (const Recipe& part : recipe.parts)
        bytes += drawingOf(part, sources);
    return bytes;
}

void bakeLettering(const QDir& sources, Output& output) {
    // The function passed on refers to this turn's recipe, so the output has to call it before
    // picture() returns.
    for (const Recipe& recipe : readRecipes(sources))
        output.picture(recipe.words.first(), celSources(recipe, sources),
                       [&] { return paintCel(recipe, sources); });
}

}  // namespace vl::bake
