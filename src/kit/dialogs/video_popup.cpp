/*
 * Drives the popup by the video's events. The constructor adds a cover and a small view parked at
 * the bottom, then starts loading. Ready brings the view to the centre at full size; another
 * event, or a touch on the cover, leads to close(), which sends it back and cleans the popup once
 * that move completes.
 */
#include "kit/dialogs/video_popup.h"

#include "core/metrics.h"
#include "core/native_ui.h"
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

VideoPopup::VideoPopup(const QString& address, std::optional<QString> busyName)
    : busyName_(std::move(busyName)) {
    add<QV_ScreenCover>({.dark = 0.5, .color = kWhite, .callBack = [this](const Touch& touch) {
                             if (touch.phase == Phase::Began)
                                 close();
                             return true;
                         }});
    // The turn by 90 degrees swaps the sides, so the transposed size fills the upright screen at
    // scale 1.
    view_ = &add<VideoView>(metrics().screenSize().transposed())
                 .rotated(90)
                 .scaled(kParkedScale)
                 .at(metrics().ScreenCenterX, parkedY());
    listen(view_->changed, [this](VideoEvent event) { follow(event); });
    view_->load(address);
    view_->play();
    if (busyName_)
        setActivityIndicator(true, *busyName_);
}

void VideoPopup::follow(VideoEvent event) {
    // An event during the closing move would otherwise bring the view back or show an alert.
    if (isClosing_)
        return;
    if (event == VideoEvent::Ready) {
        stopWaiting();
        return moveView(1, metrics().ScreenCenterY);
    }
    if (event == VideoEvent::Error)
        device().dialogs().showAlert({.title = "Error!", .message = view_->errorMessage()});
    close();
}

void VideoPopup::close() {
    if (!std::exchange(isClosing_, true))
        moveView(kParkedScale, parkedY(), [this] { clean(); });
}

void VideoPopup::moveView(double scale, double y, Callback onComplete) {
    animate(*view_, {.y = y, .scale = scale, .time = kMoveMs, .onComplete = std::move(onComplete)});
}

void VideoPopup::stopWaiting() {
    // Taking the name out first switches the indicator off once, though both Ready and onClean()
    // come here.
    if (const auto name = std::exchange(busyName_, std::nullopt))
        setActivityIndicator(false, *name);
}

}  // namespace vl
