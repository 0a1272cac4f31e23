/*
 * Veils the screen and brings in a video turned on its side, which waits small below the lower
 * edge until it reports that it is ready. A touch, an error or another event leads to close, which
 * moves the video back down and then removes the whole group.
 */
#include "screens/posts/video_player.h"

#include "core/metrics.h"
#include "engine/widgets/video_view.h"
#include "kit/base/screen_cover.h"
#include "platform/device.h"
#include "platform/dialogs.h"

namespace vl {
namespace {

constexpr double kParkedScale = 0.1;
constexpr double kMoveMs = 200;

double parkedY() {
    return metrics().ScreenHeight + 20;
}

}  // namespace

VideoPlayer::VideoPlayer(const QString& address) {
    add<QV_ScreenCover>({.dark = 0.5, .color = kWhite, .callBack = [this](const Touch& touch) {
                             if (touch.phase == Phase::Began)
                                 close();
                             return true;
                         }});
    // The size is transposed because the view is turned by 90 degrees: a screen of 400 by 800
    // needs a view of 800 by 400.
    video_ = &add<VideoView>(metrics().screenSize().transposed())
                  .at(metrics().ScreenCenterX, parkedY())
                  .rotated(90)
                  .scaled(kParkedScale);
    // Set up before load, so that an early event is not missed.
    listen(video_->changed, [this](VideoEvent event) {
        // A late ready event must not bring a closing video back up.
        if (isClosing_)
            return;
        if (event == VideoEvent::Error)
            device().dialogs().showAlert({"Error!", video_->errorMessage()});
        if (event == VideoEvent::Ready)
            animate(*video_, {.y = metrics().ScreenCenterY, .scale = 1, .time = kMoveMs});
        else
            close();
    });
    video_->load(address);
    video_->play();
}

void VideoPlayer::close() {
    // The exchange sets the flag and tells whether it was set before, so repeated touches start
    // just one exit.
    if (!std::exchange(isClosing_, true))
        animate(*video_,
                {.y = parkedY(), .scale = kParkedScale, .time = kMoveMs, .onComplete = [this] { clean(); }});
}

}  // namespace vl
