/*
 * Tests how a shape gets its picture from the temporary folder, from the network or from the
 * default image, and what happens to the request when shapes vanish. Most tests use a fixture
 * whose HTTP layer is scripted: a test loads, answers the pending request by name and then reads
 * colours from the shape and words from the listener. The cached file's age decides whether a load
 * also sends a request, so some tests move the calendar forward. The last test does without the
 * scripted layer.
 */
#include "core/remote_image.h"

#include <QCoreApplication>
#include <QDirIterator>

#include "core/data_files.h"
#include "engine/display/shapes.h"
#include "support/scripted_http.h"
#include "support/test_core.h"

namespace vl {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Paints a patch on the stage, captures it as PNG and removes it again, so it needs a running
// TestCore and leaves the stage as it was.
QByteArray pictureBytes(Color color) {
    auto& patch = stage().add<Rect>(8, 8, color);
    const QByteArray bytes = stage().capture(patch).encode(Picture::Format::Png);
    patch.clean();
    return bytes;
}

/// A picture 90 long and 30 across whose length runs red for 35, green for 20 and blue for 35, so that green
/// marks its middle.
QByteArray bandedPicture(Qt::Orientation length) {
    const bool isWide = length == Qt::Horizontal;
    auto& picture = stage().add<Group>();
    double along = 0;
    for (const auto& [color, extent] : {std::pair{kRed, 35}, {kGreen, 20}, {kBlue, 35}}) {
        auto& band = picture.add<Rect>(isWide ? QSizeF(extent, 30) : QSizeF(30, extent), color);
        // The bands start at 0, 35 and 55 along the length.
        isWide ? band.leftAt(along) : band.topAt(along);
        along += extent;
    }
    const QByteArray bytes = stage().capture(picture).encode(Picture::Format::Png);
    picture.clean();
    return bytes;
}

/// The strongest channel painted every 10 units along the shape's middle row, and then down its middle
/// column: "RRGB|GGG".
QString paintedBands(const Shape& shape) {
    const Picture painted = stage().capture(shape);
    const auto band = [&](QPointF at) {
        const Color color = painted.colorAt(at);
        // Comparing channels instead of exact colours tolerates the blending that scaling causes
        // at the edges of a band.
        return color.r > std::max(color.g, color.b) ? 'R' : color.g > color.b ? 'G' : 'B';
    };
    QString bands;
    // Starting at 5 puts each sample in the middle of its 10 units, so a side of 60 gives six
    // letters, from 5 to 55.
    for (double x = 5; x < shape.width(); x += 10)
        bands += band({x, shape.height() / 2});
    bands += '|';
    for (double y = 5; y < shape.height(); y += 10)
        bands += band({shape.width() / 2, y});
    return bands;
}

class RemoteImageTest : public testing::Test {
protected:
    // Overwrites the address and the listener of whatever options it gets, so callers choose only
    // the file name and the update flag.
    void load(RemoteImage options = {.fileName = "ann.png"}) {
        options.address = "https://pictures.example/ann";
        options.listener = [this](const Download& download) {
            // A picture from the cache is noted as "cache" whatever its success flag says.
            heard << (download.fromCache ? "cache" : download.succeeded ? "download" : "failure");
        };
        new_remote_image(target, options);
    }

    void cache(Color color) { device().files().write({Folder::Temporary, "ann.png"}, pictureBytes(color)); }
    Color shown() const { return target.picture().colorAt({4, 4}); }

    // Must stay the first member: it installs the scripted HTTP that the next line looks up and
    // provides the stage that the target is added to.
    TestCore app{{.adjust = ScriptedHttp::install}};
    ScriptedHttp& http = ScriptedHttp::current();
    Rect& target = stage().add<Rect>(50, 50);
    QStringList heard;
};

TEST_F(RemoteImageTest, ShowsTheDefaultUntilThePictureComesAndThenReusesIt) {
    load();
    EXPECT_EQ(target.description(), "QV_Modules/images/emptyImage.png");
    http.answer("ann", {200, pictureBytes(kRed)});
    EXPECT_EQ(shown(), kRed);

    load();
    // The second load is served from the file that the first one wrote, and no request goes out
    // for it.
    EXPECT_EQ(heard, (QStringList{"download", "cache"}));
    EXPECT_TRUE(http.pending().isEmpty());
}

TEST_F(RemoteImageTest, AForcedOrOldCopyShowsWhileItIsFetchedAgain) {
    cache(kRed);
    // The old copy is shown and reported at once, before the answer arrives.
    load({.fileName = "ann.png", .force_update = true});
    EXPECT_EQ(shown(), kRed);
    http.answer("ann", {200, pictureBytes(kBlue)});
    EXPECT_EQ(shown(), kBlue);

    // A copy is stale as soon as its age equals the limit, so this exact step is enough.
    loop().skipCalendar(kCacheLifeSeconds);
    load();
    EXPECT_EQ(heard, (QStringList{"cache", "download", "cache"}));
    // The stale copy has been shown again, and its new request still waits for an answer.
    EXPECT_EQ(http.pending().size(), 1);
}

TEST_F(RemoteImageTest, NoFailureReplacesAGoodCopyOrMakesItYoung) {
    cache(kRed);
    loop().skipCalendar(kCacheLifeSeconds);
    // An error status with a usable picture, a transfer that broke off, and a success whose body
    // is no picture.
    const HttpResponse failures[] = {
        {404, pictureBytes(kBlue)}, {200, pictureBytes(kBlue), "cut off"}, {200, "<html>Sign in</html>"}};
    for (const HttpResponse& failure : failures) {
        load();
        http.answer("ann", failure);
        // If an earlier failure had made the copy young, this load would send no request and the
        // last word would be "cache".
        EXPECT_EQ(heard.last(), "failure");
        EXPECT_EQ(shown(), kRed);
    }
}

TEST_F(RemoteImageTest, TheShapeShowsThePicturesMiddleUnstretchedWhereverItComesFrom) {
    struct Case {
        Qt::Orientation picture;
        QSizeF box;
        // A picture squeezed into the box would show its three bands in equal parts of it.
        QString bands;
    };
    // The box is filled and the excess cut off evenly. For 60 by 60 the middle 30 of the 90 are
    // kept, from 30 to 60: 5 red, 20 green and 5 blue, doubled to 10, 40 and 10, hence RGGGGB. For
    // 120 by 60 the part from 15 to 75 is kept, 20 of each colour. The tall picture in the wide
    // box keeps only 37.5 to 52.5, which is all green.
    const Case cases[] = {
        {Qt::Horizontal, {60, 60}, "RGGGGB|GGGGGG"},
        {Qt::Horizontal, {120, 60}, "RRRRGGGGBBBB|GGGGGG"},
        {Qt::Vertical, {60, 60}, "GGGGGG|RGGGGB"},
        {Qt::Vertical, {120, 60}, "GGGGGGGGGGGG|GGGGGG"},
    };
    for (const Case& one : cases) {
        // Each case has a name of its own, so no case finds the file of an earlier one.
        const QString name = QString("%1-in-%2x%3.png")
                                 .arg(one.picture == Qt::Horizontal ? "wide" : "tall")
                                 .arg(one.box.width())
                                 .arg(one.box.height());
        const QString address = "https://pictures.example/" + name;
        auto& downloaded = stage().add<RoundedRect>(one.box, 8);
        new_remote_image(downloaded, {.address = address, .fileName = name});
        http.answer(name, {200, bandedPicture(one.picture)});
        EXPECT_EQ(paintedBands(downloaded), one.bands) << name.toStdString() << " downloaded";

        // Nothing is answered this time, so the picture must come from the file the download left
        // behind.
        auto& cached = stage().add<Rect>(one.box);
        new_remote_image(cached, {.address = address, .fileName = name});
        EXPECT_EQ(paintedBands(cached), one.bands) << name.toStdString() << " from the cache";
    }
}

TEST_F(RemoteImageTest, TheDefaultImageIsCutToTheShapeToo) {
    auto& wide = stage().add<Rect>(120, 60);
    new_remote_image(wide, {.address = "https://pictures.example/ann", .fileName = "ann.png"});
    EXPECT_EQ(wide.description(), "QV_Modules/images/emptyImage.png");
    // The picture itself has the shape's ratio of 2 to 1, so it is cut and not merely stretched on
    // display.
    const QSizeF shown = wide.picture().size();
    EXPECT_DOUBLE_EQ(shown.width() / shown.height(), 2);
}

TEST_F(RemoteImageTest, TheDownloadEndsWithItsShape) {
    load();
    target.clean();
    // The request is given up when the loop next advances, not inside clean().
    loop().advance();
    EXPECT_TRUE(http.pending().isEmpty());
}

TEST_F(RemoteImageTest, ViewsOfOnePictureShareItsDownloadAndAViewThatIsGoneHearsNothing) {
    struct View {
        QString fileName;
        Rect* shape = nullptr;
        int heard = 0;
    };
    // The listeners keep references to these elements, so the vector must not grow once the loop
    // below has begun.
    std::vector<View> views{{"ann.png"}, {"ann.png"}, {"ann.png"}, {"annHead.png"}};
    for (View& view : views) {
        view.shape = &stage().add<Rect>(50, 50);
        new_remote_image(*view.shape, {.address = "https://pictures.example/ann",
                                       .fileName = view.fileName,
                                       .listener = [&view](const Download&) { ++view.heard; }});
    }
    views[1].shape->clean();
    // Four views, two file names and one address make a single request.
    EXPECT_EQ(http.sent("ann").size(), 1);

    http.answer("ann", {200, pictureBytes(kRed)});
    for (const View* view : {&views[0], &views[2], &views[3]}) {
        EXPECT_EQ(view->heard, 1) << view->fileName;
        EXPECT_EQ(view->shape->picture().colorAt({4, 4}), kRed) << view->fileName;
    }
    EXPECT_EQ(views[1].heard, 0);
    // The one download is stored under each file name that was asked for.
    EXPECT_TRUE(device().files().exists({Folder::Temporary, "annHead.png"}));
}

TEST_F(RemoteImageTest, AFailureReachesEveryViewThatWaits) {
    load();
    load();
    http.answer("ann", {404, {}});
    EXPECT_EQ(heard, (QStringList{"failure", "failure"}));
    EXPECT_TRUE(http.pending().isEmpty());
}

TEST_F(RemoteImageTest, ARowBuiltAgainKeepsTheRequestAndTheLastViewToGoEndsIt) {
    Rect* row = nullptr;
    const auto buildRow = [&] {
        row = &stage().add<Rect>(50, 50);
        new_remote_image(*row, {.address = "https://pictures.example/ann", .fileName = "ann.png"});
    };
    buildRow();
    // The old row goes and the new one comes before the loop advances, so the request is never
    // without a view when that is checked.
    row->clean();
    buildRow();
    loop().advance();
    EXPECT_EQ(http.sent("ann").size(), 1);
    EXPECT_EQ(http.pending().size(), 1);

    row->clean();
    loop().advance();
    EXPECT_TRUE(http.pending().isEmpty());
}

TEST_F(RemoteImageTest, NoNameLeadsOutOfTheTemporaryFolder) {
    load({.fileName = "../x"});
    http.answer("ann", {200, pictureBytes(kRed)});

    QStringList folders;
    // One entry is noted per file found, hidden ones included, so the comparison also proves that
    // exactly one file was written.
    for (QDirIterator files(app.home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        folders << QFileInfo(files.next()).path();
    EXPECT_EQ(folders, QStringList{device().files().folderPath(Folder::Temporary)});
}

TEST(RemoteImage, ALocalAddressIsAFailedDownload) {
    const TestCore app;
    const File secret{Folder::Documents, "secret.png"};
    device().files().write(secret, pictureBytes(kRed));
    std::optional<bool> succeeded;
    downloadPicture(QVG().app, "file://" + device().files().path(secret), {Folder::Temporary, "copy.png"},
                    [&](const Download& download) { succeeded = download.succeeded; });
    // No scripted layer answers here, so both Qt's events and the app's loop have to be driven by
    // hand, for ten frames at most.
    for (int frame = 0; frame < 10 && !succeeded; ++frame) {
        QCoreApplication::processEvents();
        loop().advance();
    }
    // An empty optional is unequal to false, so this also fails if the callback never came.
    EXPECT_EQ(succeeded, false);
}

}  // namespace
}  // namespace vl
