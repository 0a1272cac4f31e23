#pragma once

#include "engine/display/shapes.h"

namespace vl {

/// The frames of an atlas picture. A shared handle.
class ImageSheet {
public:
    /// In content units of the atlas. Several frames may name the same part of it.
    struct Frame {
        QRectF atlasRect;
        /// For a trimmed frame: its size before trimming, and where in that the kept part lay.
        std::optional<QSizeF> sourceSize;
        QPointF sourceOffset;
    };

    ImageSheet() = default;

    /// `contentSize` is the atlas's size in content units; without it, that of the resource.
    ImageSheet(const QString& resource, const std::vector<Frame>& frames,
               std::optional<QSizeF> contentSize = std::nullopt);

    int frameCount() const { return frames_ ? int(frames_->size()) : 0; }

    /// Frames are numbered from 1; any other number gives an empty picture.
    Picture frame(int number) const;

private:
    std::shared_ptr<const std::vector<Picture>> frames_;
};

/// Plays named sequences of a sheet's frames by the clock.
class Sprite : public Image {
public:
    struct Sequence {
        QString name;
        std::vector<int> frames;
        /// For one pass; without it each frame of the sequence lasts one of the app's.
        std::optional<double> timeMs;
        /// How many passes; 0 for no end.
        int loopCount = 0;
        /// In place of the sprite's own.
        std::optional<ImageSheet> sheet;
    };

    /// The numbers of `count` frames in a row.
    static std::vector<int> frameRange(int start, int count);

    /// Starts paused on the first frame of the first sequence.
    Sprite(ImageSheet sheet, std::vector<Sequence> sequences);

    /// Pauses on the first frame of that sequence.
    void setSequence(const QString& name);
    QString sequence() const { return current().name; }

    /// Goes on from the present frame, or from the start after the end.
    void play();
    void pause() { playing_.cancel(); }
    bool isPlaying() const { return playing_.isActive(); }

    /// The place within the sequence, from 1.
    int frame() const { return index_ + 1; }
    void setFrame(int frame);

    /// The last pass is over; its last frame stays.
    Signal<> ended;

private:
    const Sequence& current() const { return sequences_[sequence_]; }
    double frameMs() const;
    void step(double passedMs);
    void showIndex(int index);

    ImageSheet sheet_;
    std::vector<Sequence> sequences_;
    size_t sequence_ = 0;
    int index_ = 0;
    double playedMs_ = 0;
    Task playing_;
};

}  // namespace vl
