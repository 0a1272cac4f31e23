/*
 * Wraps Qt's media player as a node that paints the current frame. `load` builds a new `Player`,
 * whose signals come back through lambdas tied to `listener`: a new frame asks for a redraw, while
 * readiness, the end and errors pass through `report` to `changed`.
 */
#include "engine/widgets/video_view.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/display/canvas.h"

namespace vl {

// Members are destroyed in reverse order: `listener` first, which cuts the lambdas, then `media`,
// and only then the sound and the sink it points to.
struct VideoView::Player {
    QVideoSink sink;
    QAudioOutput sound;
    QMediaPlayer media;
    bool isReady = false;
    QObject listener;  // Last, so that it is gone before the others report their own end.
};

VideoView::VideoView(QSizeF size) : size_(size) {}

VideoView::~VideoView() = default;

void VideoView::load(const QString& address) {
    // The old player goes before the address is checked, so a refused address leaves none and
    // `errorMessage` gives its fixed text.
    player_.reset();
    const QUrl url(address);
    if (url.scheme() != "https" && url.scheme() != "http")
        return report(VideoEvent::Error);

    // The default backend crashes where GStreamer's plug-ins are absent.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    player_ = std::make_unique<Player>();
    QMediaPlayer& media = player_->media;
    QObject* listener = &player_->listener;
    media.setVideoSink(&player_->sink);
    media.setAudioOutput(&player_->sound);
    QObject::connect(&player_->sink, &QVideoSink::videoFrameChanged, listener, [this] { lookChanged(); });
    QObject::connect(&media, &QMediaPlayer::errorOccurred, listener, [this] { report(VideoEvent::Error); });
    QObject::connect(&media, &QMediaPlayer::mediaStatusChanged, listener,
                     [this](QMediaPlayer::MediaStatus status) {
                         // `isReady` lets Ready out once per load, even if the loaded state comes
                         // again.
                         if (status == QMediaPlayer::LoadedMedia && !std::exchange(player_->isReady, true))
                             report(VideoEvent::Ready);
                         else if (status == QMediaPlayer::EndOfMedia)
                             report(VideoEvent::Ended);
                     });
    media.setSource(url);
}

void VideoView::play() {
    if (player_)
        player_->media.play();
}

void VideoView::pause() {
    if (player_ && player_->media.playbackState() == QMediaPlayer::PlayingState)
        player_->media.pause();
}

QString VideoView::errorMessage() const {
    const QString reason = player_ ? player_->media.errorString() : QString();
    return reason.isEmpty() ? "The video cannot be played." : reason;
}

void VideoView::report(VideoEvent event) {
    // A listener may call `load`, which destroys the player; the delay keeps that out of the
    // player's own signal.
    after(0, [this, event] { changed.dispatch(event); });
}

void VideoView::draw(Canvas& canvas) const {
    QPainter& painter = canvas.begin(Edges::Hard);
    painter.fillRect(localBounds(), Qt::black);
    // A 1920 by 1080 frame in a 400 by 400 view is drawn at 400 by 225, with 87.5 of black above
    // and below.
    if (const QImage frame = player_ ? player_->sink.videoFrame().toImage() : QImage(); !frame.isNull())
        painter.drawImage(centred(QSizeF(frame.size()).scaled(size_, Qt::KeepAspectRatio)), frame);
}

}  // namespace vl
