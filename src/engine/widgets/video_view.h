#pragma once

#include "engine/display/node.h"

namespace vl {

enum class VideoEvent { Ready, Ended, Error };

/// Plays a video from the web, fitted into its size on black.
class VideoView : public Node {
public:
    explicit VideoView(QSizeF size);
    ~VideoView() override;

    /// Anything but an http or https address ends in an error.
    void load(const QString& address);
    void play();
    void pause();

    /// Why the video could not be played, once an error was reported.
    QString errorMessage() const;

    QRectF localBounds() const override { return centred(size_); }

    /// Dispatched on a frame, never inside a call.
    Signal<VideoEvent> changed;

protected:
    void draw(Canvas& canvas) const override;
    void onClean() override { pause(); }

private:
    struct Player;

    void report(VideoEvent event);

    QSizeF size_;
    std::unique_ptr<Player> player_;
};

}  // namespace vl
