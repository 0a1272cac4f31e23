/*
 * Paints an SVG drawing into an image after a strict check of its elements and attributes. The
 * check reads the XML as a stream and throws at the first thing outside its lists, so renderSvg
 * never hands the renderer a drawing that failed. Size and validity are asked of the renderer
 * afterwards.
 */
#include "bake/svg.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "bake/output.h"

namespace vl::bake {
namespace {

void checkAttribute(const QString& name, const QString& value) {
    static const QStringList undrawable{"clip-path", "mask", "filter", "paint-order", "style", "class"};
    static const QStringList paints{"fill", "stroke", "stop-color", "color"};
    // Accepts "#1a2b3c" and "url(#glow)", but neither "#abc" nor "red".
    static const QRegularExpression drawablePaint(R"(^(#[0-9a-fA-F]{6}|none|currentColor|url\(#[\w-]+\))$)");
    if (undrawable.contains(name))
        throw Error("the attribute " + name + " is not supported");
    if (paints.contains(name) && !drawablePaint.match(value).hasMatch())
        throw Error("write the colour \"" + value + "\" as #rrggbb");
}

}  // namespace

void checkSvg(const QByteArray& svg) {
    static const QStringList drawable{
        "g",        "defs", "use",   "path",    "rect", "circle",         "ellipse",        "line",
        "polyline", "text", "tspan", "polygon", "stop", "linearGradient", "radialGradient", "title"};
    QXmlStreamReader xml(svg);
    if (!xml.readNextStartElement() || xml.name() != u"svg")
        throw Error("not an SVG drawing");
    // The reader already stands on the root's start tag, so the root's attributes are checked too.
    // Only its name is exempt from the list, which means that a nested <svg> is refused.
    for (bool isRoot = true; !xml.atEnd(); xml.readNext(), isRoot = false) {
        if (!xml.isStartElement())
            continue;
        if (!isRoot && !drawable.contains(xml.name()))
            throw Error("Qt does not draw <" + xml.name().toString() + ">");
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            checkAttribute(attribute.name().toString(), attribute.value().toString());
    }
    // Malformed XML also ends the loop, so the error has to be asked for afterwards.
    if (xml.hasError())
        throw Error(QString("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
}

QImage renderSvg(const QByteArray& svg) {
    checkSvg(svg);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        throw Error("the drawing needs a width and a height");
    QImage image = blankPicture(renderer.defaultSize());
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

}  // namespace vl::bake
