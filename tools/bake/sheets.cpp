/*
 * Paints the parts of a recipe as frames, packs them into one atlas and describes where each went.
 * Sizes, crops and places are counted in content units, while images hold kDensity pixels per
 * unit, so coordinates are scaled wherever the two meet. packSheet runs the stages in order: paint
 * and crop, place, then draw and describe. bakeSheets stores the atlas and its descriptor as two
 * resources made from one packing.
 */
#include "bake/sheets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

#include <optional>

#include "bake/cel.h"
#include "bake/symbols.h"

namespace vl::bake {
namespace {

/// Clear units between frames and around them, so that smooth scaling never picks up a neighbour.
constexpr int kGap = 2;

struct Frame {
    QString name;
    QSize pictureSize;
    bool isTrimmed = true;
    /// The part of the picture that the atlas holds, and its pixels.
    QRect crop;
    QImage pixels;
    // In atlas units. Set from the recipe's "at" option or else by placeFrames; rectangle() must
    // not be called before that.
    std::optional<QPoint> place;

    QRect rectangle() const { return {*place, crop.size()}; }
};

// Grows outwards to whole units so that no inked pixel is lost: at two pixels per unit, pixels 3
// to 6 cover units 1.5 to 3.5 and give a rectangle from 1 to 4.
QRect inUnits(const QRect& pixels) {
    return QTransform::fromScale(1.0 / kDensity, 1.0 / kDensity).mapRect(QRectF(pixels)).toAlignedRect();
}

QRect cropOf(const Recipe& part, const Frame& frame, const QImage& picture) {
    const QRect whole(QPoint(), frame.pictureSize);
    const QRect ink = inUnits(inkBounds(picture));
    if (ink.isEmpty())
        throw Error(frame.name + " is blank");
    // A crop written in the recipe wins over trimming, but may not cut into the ink.
    if (const QList<double> given = part.numbers("crop"); given.size() == 4) {
        const QRect crop = QRectF(given[0], given[1], given[2], given[3]).toRect();
        if (!crop.contains(ink))
            throw Error(frame.name + " reaches past its crop");
        return crop;
    }
    // The clear rim keeps edges smooth where pictures are painted without antialiasing.
    return frame.isTrimmed ? ink.adjusted(-1, -1, 1, 1) & whole : whole;
}

Frame paintFrame(const Recipe& part, const QString& name, double progress, const QDir& sources) {
    // Bends the even run of a series along the given keys: "progress=0,1,0" goes there and back,
    // with the middle frame at 1.
    if (const QList<double> keys = part.numbers("progress"); !keys.isEmpty())
        progress = tween(keys, progress);
    const QImage picture = paintCel(part, sources, progress);
    Frame frame{.name = name, .pictureSize = part.size(), .isTrimmed = part.options.value("trim") != "no"};
    frame.crop = cropOf(part, frame, picture);
    frame.pixels = picture.copy(QRect(frame.crop.topLeft() * kDensity, frame.crop.size() * kDensity));
    if (const QList<double> at = part.numbers("at"); at.size() == 2)
        frame.place = QPointF(at[0], at[1]).toPoint();
    return frame;
}

// Expands each part into frames. "walk{1..4}" becomes walk1 to walk4 with progress 0, 1/3, 2/3 and
// 1. A name without a range leaves both captures empty, hence 0, and the loop runs once.
std::vector<Frame> paintFrames(const Recipe& recipe, const QDir& sources) {
    static const QRegularExpression series(R"(^(.*)\{(\d+)\.\.(\d+)\}$)");
    std::vector<Frame> frames;
    for (Recipe part : recipe.parts) {
        QMap<QString, QString> options = recipe.options;
        // Inserted second, so a part's own options override those it shares with the recipe.
        options.insert(part.options);
        part.options = options;
        const QRegularExpressionMatch match = series.match(part.words.first());
        const int first = match.captured(2).toInt();
        const int last = match.captured(3).toInt();
        for (int n = first; n <= last; ++n) {
            const QString name = match.hasMatch() ? match.captured(1) + QString::number(n) : part.words[0];
            // The lower bound of 1 avoids dividing by zero when the series holds a single frame.
            frames.push_back(paintFrame(part, name, double(n - first) / std::max(1, last - first), sources));
        }
    }
    return frames;
}

/// The highest, then leftmost, free place that lines up with the edges of the rectangles already `taken`.
std::optional<QPoint> freePlace(QSize size, const QList<QRect>& taken, QSize atlas) {
    QList<int> lefts{kGap};
    QList<int> tops{kGap};
    for (const QRect& other : taken) {
        // After a rectangle at x 2 that is 10 wide, the next candidate is 14, which leaves units
        // 12 and 13 clear.
        lefts << other.x() + other.width() + kGap;
        tops << other.y() + other.height() + kGap;
    }
    std::ranges::sort(lefts);
    std::ranges::sort(tops);
    // Going through the tops in the outer loop makes height decide before the left edge does.
    for (const int y : tops) {
        for (const int x : lefts) {
            // The size is tested with its gap on every side, so the atlas border gets a clear rim
            // too.
            const QRect padded = QRect({x, y}, size).adjusted(-kGap, -kGap, kGap, kGap);
            if (QRect(QPoint(), atlas).contains(padded) &&
                std::ranges::none_of(taken, [&](const QRect& other) { return other.intersects(padded); }))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Gives every frame a place or throws. Fixed frames have to come first so that the search sees
// them as taken. The sort is stable, so frames of equal height keep the recipe's order and the
// packing is repeatable.
void placeFrames(std::vector<Frame>& frames, QSize atlas) {
    // Frames with a place of their own go first, then the tallest.
    std::ranges::stable_sort(
        frames, {}, [](const Frame& frame) { return std::pair(!frame.place, -frame.crop.height()); });
    QList<QRect> taken;
    for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
        // Looks only at the frames before this one, which all have a place by now. The search
        // returns `frame` itself when none has the same pixels; otherwise both share one spot in
        // the atlas.
        const auto twin = std::ranges::find(frames.begin(), frame, frame->pixels, &Frame::pixels);
        if (!frame->place)
            frame->place = twin != frame ? twin->place : freePlace(frame->crop.size(), taken, atlas);
        if (!frame->place)
            throw Error("no room for " + frame->name);
        taken << frame->rectangle();
    }
}

QJsonObject describe(const Frame& frame) {
    QJsonObject record{{"name", frame.name},
                       {"x", frame.place->x()},
                       {"y", frame.place->y()},
                       {"width", frame.crop.width()},
                       {"height", frame.crop.height()}};
    // An untrimmed frame goes without these members. For the others they tell where the crop sat
    // in the full picture, so that it can be put back there.
    if (frame.isTrimmed) {
        record["sourceX"] = frame.crop.x();
        record["sourceY"] = frame.crop.y();
        record["sourceWidth"] = frame.pictureSize.width();
        record["sourceHeight"] = frame.pictureSize.height();
    }
    return record;
}

}  // namespace

Sheet packSheet(const Recipe& recipe, const QDir& sources) {
    std::vector<Frame> frames = paintFrames(recipe, sources);
    placeFrames(frames, recipe.size());
    // Packing has reordered the frames; sorting by name makes their order in the descriptor
    // independent of their heights.
    std::ranges::sort(frames, {}, &Frame::name);

    QImage atlas = blankPicture(recipe.size());
    QPainter painter(&atlas);
    // Copies pixels instead of blending them. Frames that share a place are drawn over each other,
    // and blending would thicken their soft edges: half cover drawn twice would become three
    // quarters.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QJsonArray records;
    for (const Frame& frame : frames) {
        painter.drawImage(*frame.place * kDensity, frame.pixels);
        records << describe(frame);
    }
    // The painter has to let go of the atlas before the image is handed on.
    painter.end();
    const QJsonObject descriptor{{"sheetContentWidth", recipe.size().width()},
                                 {"sheetContentHeight", recipe.size().height()},
                                 {"frames", records}};
    return {atlas, QJsonDocument(descriptor).toJson(QJsonDocument::Compact)};
}

void bakeSheets(const QDir& sources, Output& output) {
    for (const Recipe& recipe : readRecipes(sources)) {
        // Filled by whichever resource first needs remaking and reused by the other; if both are
        // up to date, nothing is painted. Output calls the functions before it returns, so they
        // may refer to this loop's variables.
        std::optional<Sheet> packed;
        const auto sheet = [&]() -> const Sheet& {
            return packed ? *packed : packed.emplace(packSheet(recipe, sources));
        };
        const QString& name = recipe.words.first();
        const QByteArray madeFrom = celSources(recipe, sources);
        output.picture(name, madeFrom, [&] { return sheet().atlas; });
        output.file(name.chopped(4) + ".json", madeFrom, [&] { return sheet().descriptor; });
    }
}

}  // namespace vl::bake
