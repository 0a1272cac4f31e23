/*
 * Reads an atlas's JSON descriptor into frames and finds them by name. Each atlas is loaded when
 * first asked for and then shared through the globals.
 */
#include "fight/kit/sheets.h"

#include "core/json.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "fight/kit/globals.h"

namespace vl::fight {
namespace {

QSizeF sizeOf(const Json& record, const QString& width, const QString& height) {
    return {record[width].number().value_or(0), record[height].number().value_or(0)};
}

QPointF pointOf(const Json& record, const QString& x, const QString& y) {
    return {record[x].number().value_or(0), record[y].number().value_or(0)};
}

ImageSheet::Frame frameOf(const Json& record) {
    ImageSheet::Frame frame{.atlasRect = {pointOf(record, "x", "y"), sizeOf(record, "width", "height")},
                            .sourceOffset = pointOf(record, "sourceX", "sourceY")};
    // Without a source width the frame keeps its default sourceSize; other missing numbers count
    // as 0.
    if (record.contains("sourceWidth"))
        frame.sourceSize = sizeOf(record, "sourceWidth", "sourceHeight");
    return frame;
}

}  // namespace

SheetInfo::SheetInfo(const QString& atlas) {
    // The descriptor lies beside the picture: "a/b.png" leads to "a/b.json". Without it the sheet
    // stays empty.
    const auto bytes = readResource(atlas.left(atlas.lastIndexOf('.')) + ".json");
    if (!bytes)
        return;
    const Json descriptor = Json::parse(*bytes);
    std::vector<ImageSheet::Frame> frames;
    for (const Json& record : descriptor["frames"].items()) {
        frames.push_back(frameOf(record));
        // The size is taken after the push, so frame numbers start at 1.
        frameIndex_.insert(record["name"].text().value_or(""), int(frames.size()));
    }
    sheet_ = ImageSheet(atlas, frames, sizeOf(descriptor, "sheetContentWidth", "sheetContentHeight"));
}

std::optional<int> SheetInfo::getFrameIndex(const QString& name) const {
    const auto found = frameIndex_.find(name);
    return found != frameIndex_.end() ? std::optional(*found) : std::nullopt;
}

std::vector<int> SheetInfo::series(const QString& stem, int first, int last) const {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) {
        const QString name = stem + QString::number(n);
        if (!frameIndex_.contains(name))
            logMissingResource("atlas frame " + name);
        // A missing name adds 0, so the series keeps its length: 1 to 3 always gives three
        // numbers.
        numbers.push_back(frameIndex_.value(name));
    }
    return numbers;
}

const SheetInfo& sheet(const QString& atlas) {
    // A reference into the map, so that the new sheet is stored for later calls. An atlas without
    // a descriptor is kept too and not read again.
    std::shared_ptr<const SheetInfo>& loaded = NG().sheets[atlas];
    if (!loaded)
        loaded = std::make_shared<SheetInfo>(atlas);
    return *loaded;
}

}  // namespace vl::fight
