/*
 * Checks that recipes are packed into an atlas and a JSON descriptor without losing any of a
 * picture, then checks the sheets among the app's resources. The packing tests share one small
 * drawing, a bar whose place and width follow the frame's progress, so equal progress gives equal
 * pictures.
 */
#include "bake/sheets.h"

#include <gmock/gmock.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

#include "bake/cel.h"
#include "engine/base/resources.h"

namespace vl::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

QRect rectangleOf(const QJsonValue& frame) {
    return {frame["x"].toInt(), frame["y"].toInt(), frame["width"].toInt(), frame["height"].toInt()};
}

QJsonArray framesOf(const QByteArray& descriptor) {
    return QJsonDocument::fromJson(descriptor)["frames"].toArray();
}

class Sheets : public testing::Test {
protected:
    Sheets() {
        QFile file(sources.filePath("bar.svg"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A pair in braces runs from its first value at progress 0 to its second at progress 1:
        // the bar goes from x 5, width 3 to x 14, width 21.
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">
                      <rect x="{5 14}" y="8" width="{3 21}" height="10" fill="$color"/></svg>)");
    }

    Sheet pack(const QByteArray& frames) const {
        return packSheet(parseRecipes("a.png 100x60 drawing=bar.svg color=#ff0000\n" + frames)[0], sources);
    }

    QTemporaryDir folder;
    // Declared after folder, whose path it needs when it is made.
    QDir sources{folder.path()};
};

TEST_F(Sheets, FramesAreInByteOrderAndEqualPicturesShareARectangle) {
    // bar9 and bar11 both have progress 0 and so look the same, while bar10 has 1.
    const QJsonArray frames = framesOf(pack(" bar{9..11} 40x30 progress=0,1,0\n"
                                            " Whole 40x30 trim=no at=50,20")
                                           .descriptor);
    QStringList names;
    for (const QJsonValue frame : frames)
        names << frame["name"].toString();
    // Capitals come before small letters, and "bar10" before "bar9" because bytes are compared,
    // not numbers.
    ASSERT_EQ(names, QStringList({"Whole", "bar10", "bar11", "bar9"}));
    EXPECT_EQ(rectangleOf(frames[0]), QRect(50, 20, 40, 30));
    // An untrimmed frame has no offset to give.
    EXPECT_FALSE(frames[0].toObject().contains("sourceX"));
    EXPECT_EQ(rectangleOf(frames[2]), rectangleOf(frames[3]));
    EXPECT_NE(rectangleOf(frames[1]), rectangleOf(frames[2]));
}

TEST_F(Sheets, ATrimmedFrameAtItsOffsetGivesBackTheWholePicture) {
    const Sheet sheet = pack(" bar{1..2} 40x30");
    const QJsonValue frame = framesOf(sheet.descriptor)[1];
    const QRect rectangle = rectangleOf(frame);
    // bar2 is at progress 1, so the bar measures 21x10 and the trimmed frame is two larger each
    // way.
    EXPECT_EQ(rectangle.size(), QSize(23, 12));

    QImage shown = blankPicture({frame["sourceWidth"].toDouble(), frame["sourceHeight"].toDouble()});
    // Descriptor values count in drawing units, and kDensity turns them into pixels of the atlas.
    QPainter(&shown).drawImage(QPoint(frame["sourceX"].toInt(), frame["sourceY"].toInt()) * kDensity,
                               sheet.atlas,
                               QRect(rectangle.topLeft() * kDensity, rectangle.size() * kDensity));
    EXPECT_TRUE(shown == paintCel(parseRecipes("bar 40x30 drawing=bar.svg color=#ff0000")[0], sources, 1));
}

TEST_F(Sheets, RefusesToLoseAnyOfAPicture) {
    EXPECT_THAT([&] { pack(" bar{1..3} 40x30 trim=no"); },
                ThrowsMessage<Error>(HasSubstr("no room for bar3")));
    // The bar ends at x 8 at the least, 5 + 3, so a crop 6 wide always cuts into it.
    EXPECT_THAT([&] { pack(" bar 40x30 crop=0,0,6,30"); }, ThrowsMessage<Error>(HasSubstr("past its crop")));
}

TEST(BakedSheets, EveryFrameLiesInsideItsAtlasAndClearOfTheOthers) {
    const QDir show(resourcePath("app_source_folder/ZIV"));
    int effectFrames = 0;
    for (const QString& name : filesBelow(show, "*.json")) {
        const QByteArray descriptor = readFile(show.filePath(name));
        const QJsonDocument sheet = QJsonDocument::fromJson(descriptor);
        const QRect atlas(0, 0, sheet["sheetContentWidth"].toInt(), sheet["sheetContentHeight"].toInt());
        QList<QRect> earlier;
        for (const QJsonValue frame : framesOf(descriptor)) {
            SCOPED_TRACE((name + ": " + frame["name"].toString()).toStdString());
            const QRect rectangle = rectangleOf(frame);
            EXPECT_TRUE(atlas.contains(rectangle));
            // Frames with equal pictures may share one rectangle; overlapping in part is what
            // fails.
            EXPECT_TRUE(std::ranges::none_of(earlier, [&](const QRect& other) {
                return other != rectangle && other.intersects(rectangle);
            }));
            earlier << rectangle;
            effectFrames += name.startsWith("Images/Effect/");
        }
    }
    // Also fails when no sheets are found, in which case the loops above would check nothing.
    EXPECT_EQ(effectFrames, 126);
}

}  // namespace
}  // namespace vl::bake
