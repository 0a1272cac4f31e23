/*
 * Cuts an atlas into a picture per frame and plays them by elapsed time. The played milliseconds
 * decide what is shown: a tick adds to them, dividing by the length of a frame gives the place in
 * the sequence, and the picture there becomes the fill. Setting a frame by hand also sets the
 * played time, so that playing goes on from it.
 */
#include "engine/display/sprite.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/base/loop.h"
#include "engine/display/bitmap.h"

namespace vl {

// Each frame gets pixels of its own, so that no neighbour bleeds into it when it is scaled.
ImageSheet::ImageSheet(const QString& resource, const std::vector<Frame>& frames,
                       std::optional<QSizeF> contentSize) {
    const Picture atlas = loadResourcePicture(resource);
    if (!atlas)
        return;
    const QImage& image = atlas.bitmap().image;
    // Pixels per content unit. An image 1024 pixels wide with a content width of 512 gives 2, so a
    // rect at x 10 and 20 wide is cut from pixel 20, 40 wide.
    const double density = image.width() / contentSize.value_or(atlas.size()).width();
    std::vector<Picture> pictures;
    for (const Frame& frame : frames) {
        const QRectF& rect = frame.atlasRect;
        const QSizeF size = frame.sourceSize.value_or(rect.size());
        // In fractions of the untrimmed size: a part 80 wide at offset 10 in a frame 100 wide
        // gives x 0.1 and width 0.8.
        const QRectF placement(frame.sourceOffset.x() / size.width(), frame.sourceOffset.y() / size.height(),
                               rect.width() / size.width(), rect.height() / size.height());
        const QRect pixels = QRectF(rect.topLeft() * density, rect.size() * density).toRect();
        const QString name = resource + '#' + QString::number(pictures.size() + 1);
        pictures.emplace_back(std::make_shared<Bitmap>(name, image.copy(pixels), size, placement));
    }
    frames_ = std::make_shared<const std::vector<Picture>>(std::move(pictures));
}

Picture ImageSheet::frame(int number) const {
    return number >= 1 && number <= frameCount() ? (*frames_)[number - 1] : Picture();
}

std::vector<int> Sprite::frameRange(int start, int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), start);
    return numbers;
}

Sprite::Sprite(ImageSheet sheet, std::vector<Sequence> sequences)
    : Image(Picture()), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // Must come before `showIndex`, which reads the first frame, and keeps `step` from dividing by
    // a count of 0.
    if (sequences_.empty() || std::ranges::any_of(sequences_, [](const auto& s) { return s.frames.empty(); }))
        qFatal("A sprite needs sequences, and each of them frames");
    showIndex(0);
}

void Sprite::setSequence(const QString& name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end())
        return logMissingResource("sprite sequence " + name);
    pause();
    sequence_ = found - sequences_.begin();
    setFrame(1);
}

void Sprite::play() {
    if (isPlaying())
        return;
    playing_ = onFrame([this, lastMs = loop().elapsedMs()]() mutable {
        step(loop().elapsedMs() - std::exchange(lastMs, loop().elapsedMs()));
    });
    // Shows the due frame without waiting for a tick; after the end the played time is 0, so that
    // is the first one.
    step(0);
}

void Sprite::setFrame(int frame) {
    showIndex(std::clamp(frame, 1, int(current().frames.size())) - 1);
    playedMs_ = index_ * frameMs();
}

double Sprite::frameMs() const {
    return current().timeMs ? std::max(*current().timeMs / double(current().frames.size()), 1.0) : kFrameMs;
}

void Sprite::step(double passedMs) {
    playedMs_ += passedMs;
    const auto count = qint64(current().frames.size());
    // Counts on through the passes: with 4 frames and 2 passes, 5 shows index 1 and 8 is the end.
    const auto shown = qint64((playedMs_ + kTimeToleranceMs) / frameMs());
    if (current().loopCount == 0 || shown < count * current().loopCount)
        return showIndex(int(shown % count));
    showIndex(int(count - 1));
    // The state is settled before the signal, so a listener can call `play` to start over.
    pause();
    playedMs_ = 0;
    ended.dispatch();
}

void Sprite::showIndex(int index) {
    index_ = index;
    const Picture next = current().sheet.value_or(sheet_).frame(current().frames[index]);
    // A size that the caller set lasts for as long as the frames are of one size.
    if (next.size() != picture().size())
        setSize(next.size());
    setFill(next);
}

}  // namespace vl
