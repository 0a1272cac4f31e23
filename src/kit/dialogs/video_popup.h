#pragma once

#include "engine/display/group.h"

namespace vl {

class VideoView;
enum class VideoEvent;

/// Plays a video from the web sideways across a veiled screen, once it has loaded. It cleans itself when the
/// video ends, fails or is touched, and belongs at the content's origin.
class VideoPopup : public Group {
public:
    /// With a `busyName`, the busy indicator is shown under that name until the video has loaded or gone.
    explicit VideoPopup(const QString& address, std::optional<QString> busyName = std::nullopt);

    void close();

private:
    void onClean() override { stopWaiting(); }
    void follow(VideoEvent event);
    void moveView(double scale, double y, Callback onComplete = {});
    void stopWaiting();

    VideoView* view_ = nullptr;
    std::optional<QString> busyName_;
    bool isClosing_ = false;
};

}  // namespace vl
