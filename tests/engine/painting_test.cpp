/*
 * Paints and captures small scenes and reads single pixels, bounds or the repaint flag to check
 * what would appear on screen. Solid colours make the expected pixel computable by hand. The tests
 * on repainting paint the stage first, since that resets needsPaint, and then make one change and
 * look at the flag. Others send pictures through encoded bytes or files, or measure text.
 */
#include <QPainter>

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "support/bare_stage.h"
#include "support/log_capture.h"

namespace vl {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class Painting : public BareStage {
protected:
    static Color colorAt(QPointF point) {
        // Reads the first pixel of a 2 by 2 capture whose corner is at the point.
        return stage().captureScreen({point, QSizeF(2, 2)}).colorAt({0, 0});
    }

    static Picture plain(Color color) {
        auto& rect = stage().add<Rect>(20, 20, color);
        const Picture picture = stage().capture(rect);
        // The rect was needed just for the capture. Left on the stage, it would show up in the
        // pixels read later.
        rect.clean();
        return picture;
    }

    static void paintStage() {
        QImage image(640, 1385, QImage::Format_RGB32);
        // Declared after the image, so the painter is destroyed first; Qt requires a painter to
        // end before its paint device goes away.
        QPainter painter(&image);
        stage().paint(painter);
    }
};

TEST_F(Painting, BoundsFollowAnchorRotationMirroringAndChildren) {
    auto& group = stage().add<Group>().at(100, 100).scaled(-2, 2);
    auto& bar = group.add<Rect>(40, 10).anchored(anchor::left).rotated(90);
    // Anchored at its left end, the bar spans x 0 to 40 and y -5 to 5; the quarter turn makes that
    // x -5 to 5 and y 0 to 40.
    EXPECT_EQ(bar.bounds(), QRectF(-5, 0, 10, 40));
    bar.setX(20);
    // In the group the bar spans x 15 to 25. Scaling by -2 gives -50 to -30, and the offset of 100
    // gives 50 to 70; y 0 to 40 becomes 100 to 180.
    EXPECT_EQ(bar.contentBounds(), QRectF(50, 100, 20, 80));
    EXPECT_EQ(bar.contentToLocal(bar.localToContent({3, 4})), QPointF(3, 4));

    auto& unseen = group.add<Rect>(10, 10).hidden().below(bar, 10);
    // Hidden children count towards the size: 40 for the bar, 10 for the gap and 10 for the unseen
    // rect.
    EXPECT_EQ(group.size(), QSizeF(10, 60));
    unseen.clean();
    EXPECT_EQ(group.height(), 40);
}

TEST_F(Painting, TintMultipliesMasksMoveAndLightsAdd) {
    // Yellow times cyan, channel by channel, leaves green.
    stage().add<Image>(plain({1, 1, 0})).at(50, 50).tinted({0, 1, 1});
    EXPECT_EQ(colorAt({50, 50}), kGreen);

    auto& masked = stage().add<Group>().at(200, 50);
    masked.add<Rect>(100, 20, kRed);
    masked.setMask(plain(kWhite));
    // The mask is 20 wide and moves 30 to the right, so it uncovers x 220 to 240. The point at 200
    // turns black although the red rect still lies there.
    owner.animate(masked, {.maskX = 30, .time = 100});
    wait(100);
    EXPECT_EQ(colorAt({200, 50}), kBlack);
    EXPECT_EQ(colorAt({230, 50}), kRed);

    auto& lights = stage().add<Group>().at(50, 50);
    lights.add<Rect>(20, 20, kBlue);
    lights.setBlend(Blend::Add);
    // Blue is added to the green image already at this place, which gives cyan.
    EXPECT_EQ(colorAt({50, 50}), (Color{0, 1, 1}));
}

TEST_F(Painting, ACaptureHoldsWhatLiesOffTheScreen) {
    auto& card = stage().add<Group>().at(-5000, 0);
    card.add<Rect>(100, 3000, kRed);
    card.add<Rect>(100, 100, kBlue).at(100, 1450);
    const Picture picture = Picture::fromBytes(stage().capture(card, kWhite).encode(Picture::Format::Png));
    EXPECT_EQ(picture.size(), QSizeF(200, 3000));
    // The card's top left corner is (-50, -1500) in its own coordinates, so this pixel is the
    // middle of the blue rect at (100, 1450).
    EXPECT_EQ(picture.colorAt({150, 2950}), kBlue);
    EXPECT_EQ(picture.colorAt({150, 50}), kWhite);
}

TEST_F(Painting, OnlyVisibleChangesAskForAPaint) {
    auto& shown = stage().add<Rect>(10, 10);
    auto& inHidden = stage().add<Group>().hidden().add<Rect>(10, 10);
    paintStage();
    // Neither change can be seen: one node sits in a hidden group, the other is set to the
    // position it already has.
    inHidden.setX(5);
    shown.setX(0);
    wait(100);
    EXPECT_FALSE(stage().needsPaint());
    shown.setVisible(false);
    EXPECT_TRUE(stage().needsPaint());
}

TEST_F(Painting, AChangeInAContainerThatNobodySeesAsksForNoPaint) {
    auto& page = stage().add<Group>().at(300, 300);
    auto& window = page.add<Container>(100, 100);
    auto& sparkle = window.add<Rect>(10, 10);
    auto& cover = page.add<Rect>(100, 100, kBlue);
    const auto showsSparkle = [&] {
        // Painting first clears the flag, so the answer depends on the move alone.
        paintStage();
        sparkle.moveBy(1, 0);
        return stage().needsPaint();
    };
    EXPECT_FALSE(showsSparkle());
    page.setAlpha(0.5);
    EXPECT_TRUE(showsSparkle());
    page.setAlpha(1);
    // This bares a strip 5 wide at the window's left edge. The sparkle near the middle is still
    // covered, but a paint is asked for as soon as part of its container shows.
    cover.setX(5);
    EXPECT_TRUE(showsSparkle());
    window.setY(5000);
    EXPECT_FALSE(showsSparkle());
}

TEST_F(Painting, PicturesAreReadByContentAndAgainWhenRewritten) {
    const File file{Folder::Temporary, "avatar.png"};
    const QString path = device().files().path(file);
    // JPEG data under a .png name: the content decides the format, not the extension. Rewriting
    // the same path must also not return the picture read before.
    device().files().write(file, plain(kWhite).encode(Picture::Format::Jpeg));
    EXPECT_EQ(Picture::fromFile(path).colorAt({1, 1}), kWhite);
    device().files().write(file, plain(kRed).encode(Picture::Format::Png));
    EXPECT_EQ(Picture::fromFile(path).colorAt({1, 1}), kRed);

    EXPECT_FALSE(Picture::fromBytes("<html>404</html>"));
    EXPECT_FALSE(Picture::fromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"));
    // A valid PNG, refused for its width of 9000; the capture test above reads one 3000 high.
    EXPECT_FALSE(
        Picture::fromBytes(stage().capture(stage().add<Rect>(9000, 1)).encode(Picture::Format::Png)));

    // Has to exist before the failing lookup, or the message would be missed.
    const LogCapture log;
    EXPECT_FALSE(Picture::resource("nowhere.png"));
    EXPECT_TRUE(log.contains("ERROR: missing resource nowhere.png"));
}

TEST_F(Painting, ATextRunsInTheDirectionOfItsFirstWord) {
    const auto redSquareIsAt = [](const QString& text, double share) {
        const Picture picture = stage().capture(stage().add<Text>(text, TextStyle{.size = 40}), kBlack);
        const Color color = picture.colorAt({share * picture.size().width(), picture.size().height() / 2});
        // Asking for much red and little blue rules out both white letters and the black ground.
        return color.r > 0.5 && color.b < 0.5;
    };
    EXPECT_TRUE(redSquareIsAt("hello 🟥", 0.9));
    EXPECT_TRUE(redSquareIsAt("مرحبا 🟥", 0.1));
}

TEST_F(Painting, WhatWasMeasuredToFitNeverWraps) {
    for (const QString text : {"1,234,567 subscribers", "مرحبا بالعالم 12", "ねこノート 🐱 wow"}) {
        // Uneven sizes such as 12.7 and 16.4 bring out rounding differences between measuring and
        // wrapping. The line must fit its own measured width exactly, while 2 less has to break
        // it.
        for (double size = 9; size < 60; size += 3.7) {
            const TextStyle style{.size = size};
            const QSizeF line = measureText(text, style);
            EXPECT_EQ(measureText(text, style, line.width()), line) << text << size;
            EXPECT_GT(measureText(text, style, line.width() - 2).height(), line.height()) << text << size;
        }
    }
}

}  // namespace
}  // namespace vl
