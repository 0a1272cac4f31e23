#pragma once

#include "engine/display/group.h"

namespace vl {

class VideoView;

/// Plays a video sideways across a veiled screen, and cleans itself at a touch, at the end or at an error.
class VideoPlayer : public Group {
public:
    explicit VideoPlayer(const QString& address);

private:
    void close();

    VideoView* video_ = nullptr;
    bool isClosing_ = false;
};

}  // namespace vl
