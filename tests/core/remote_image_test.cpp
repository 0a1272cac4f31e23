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
constexpr Color kBlue{0, 0, 1};

QByteArray pictureBytes(Color color) {
    auto& patch = stage().add<Rect>(8, 8, color);
    const QByteArray bytes = stage().capture(patch).encode(Picture::Format::Png);
    patch.clean();
    return bytes;
}

class RemoteImageTest : public testing::Test {
protected:
    void load(RemoteImage options = {.fileName = "ann.png"}) {
        options.address = "https://pictures.example/ann";
        options.listener = [this](const Download& download) {
            heard << (download.fromCache ? "cache" : download.succeeded ? "download" : "failure");
        };
        new_remote_image(target, options);
    }

    void cache(Color color) { device().files().write({Folder::Temporary, "ann.png"}, pictureBytes(color)); }
    Color shown() const { return target.picture().colorAt({4, 4}); }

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
    EXPECT_EQ(heard, (QStringList{"download", "cache"}));
    EXPECT_TRUE(http.pending().isEmpty());
}

TEST_F(RemoteImageTest, AForcedOrOldCopyShowsWhileItIsFetchedAgain) {
    cache(kRed);
    load({.fileName = "ann.png", .force_update = true});
    EXPECT_EQ(shown(), kRed);
    http.answer("ann", {200, pictureBytes(kBlue)});
    EXPECT_EQ(shown(), kBlue);

    loop().skipCalendar(kCacheLifeSeconds);
    load();
    EXPECT_EQ(heard, (QStringList{"cache", "download", "cache"}));
    EXPECT_EQ(http.pending().size(), 1);
}

TEST_F(RemoteImageTest, NoFailureReplacesAGoodCopyOrMakesItYoung) {
    cache(kRed);
    loop().skipCalendar(kCacheLifeSeconds);
    const HttpResponse failures[] = {
        {404, pictureBytes(kBlue)}, {200, pictureBytes(kBlue), "cut off"}, {200, "<html>Sign in</html>"}};
    for (const HttpResponse& failure : failures) {
        load();
        http.answer("ann", failure);
        EXPECT_EQ(heard.last(), "failure");
        EXPECT_EQ(shown(), kRed);
    }
}

TEST_F(RemoteImageTest, TheDownloadEndsWithItsShape) {
    load();
    target.clean();
    EXPECT_TRUE(http.pending().isEmpty());
}

TEST_F(RemoteImageTest, NoNameLeadsOutOfTheTemporaryFolder) {
    load({.fileName = "../x"});
    http.answer("ann", {200, pictureBytes(kRed)});

    QStringList folders;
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
    for (int frame = 0; frame < 10 && !succeeded; ++frame) {
        QCoreApplication::processEvents();
        loop().advance();
    }
    EXPECT_EQ(succeeded, false);
}

}  // namespace
}  // namespace vl
