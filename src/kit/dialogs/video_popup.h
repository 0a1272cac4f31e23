#pragma once

#include "engine/display/group.h"

namespace vl {

class VideoView;
enum class VideoEvent;

/// Plays a video from the web across the whole screen, once it has loaded. It goes when the video ends, fails
/// or is touched, and belongs at the content's origin.
class VideoPopup : public Group {
public:
    explicit VideoPopup(const QString& address);

    void close();

private:
    void onClean() override { stopWaiting(); }
    void follow(VideoEvent event);
    void moveView(double scale, double y, Callback onComplete = {});
    void stopWaiting();

    VideoView* view_ = nullptr;
    bool isWaiting_ = true;
    bool isClosing_ = false;
};

}  // namespace vl
