/*
 * Baking steps for drawings, tables of glyphs and language files. Each walks its sources in sorted
 * order and hands Output a name, the source bytes as the recipe and a function that does the work.
 * That function runs only when the resource has to be made, so errors found inside it, such as a
 * malformed row, surface only then.
 */
#include "bake/pictures.h"

#include <QJsonDocument>

#include "bake/svg.h"
#include "bake/symbols.h"

namespace vl::bake {
namespace {

QImage renderRow(const QStringList& row) {
    // A missing or unreadable number becomes 0, which makes the size empty and leads to the error
    // below.
    const QSizeF size(row.value(1).section('x', 0, 0).toDouble(), row.value(1).section('x', 1).toDouble());
    const QColor color(row.value(4, "#ffffff"));
    if (row.size() >= 4 && !size.isEmpty() && color.isValid()) {
        if (row[2] == "icon")
            return renderIcon(row[3], size, color);
        if (row[2] == "emoji")
            return renderEmoji(row[3], size);
    }
    throw Error("a row is: name, WIDTHxHEIGHT, \"icon\" or \"emoji\", the glyph, and optionally a colour");
}

}  // namespace

void bakeDrawings(const QDir& sources, Output& output) {
    for (const QString& name : filesBelow(sources, "*.svg")) {
        const QByteArray svg = readFile(sources.filePath(name));
        output.picture(name.chopped(4) + ".png", svg, [&] { return renderSvg(svg); });
    }
}

void bakeGlyphs(const QDir& sources, Output& output) {
    for (const QString& table : filesBelow(sources, "*.txt")) {
        // Begins empty for each table, so a heading does not carry over into the next one.
        QString folder;
        for (const TableLine& tableLine : tableLines(readFile(sources.filePath(table)))) {
            if (tableLine.heading) {
                folder = *tableLine.heading;
                continue;
            }
            // Evening out the blanks before the line becomes the recipe means that realigning a
            // table's columns remakes nothing.
            const QString line = tableLine.text.simplified();
            const QStringList row = line.split(' ');
            output.picture(folder + row.first(), line.toUtf8(), [&] { return renderRow(row); });
        }
    }
}

void bakeTranslations(const QDir& sources, Output& output) {
    for (const QString& name : filesBelow(sources, "*.lang")) {
        const QByteArray text = readFile(sources.filePath(name));
        output.file("translations/" + name, text, [&] {
            // Throwing here keeps a broken file from being written. JSON that is not an object at
            // the top is refused as well.
            QJsonParseError error;
            if (!QJsonDocument::fromJson(text, &error).isObject())
                throw Error(QString("byte %1: %2").arg(error.offset).arg(error.errorString()));
            return text;
        });
    }
}

}  // namespace vl::bake
