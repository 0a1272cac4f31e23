#pragma once

#include "engine/display/group.h"

namespace vl::fight {

class Flying;

/// A burst of stone fragments that fly up, fall and leave the screen. It lies at the content's origin.
class stone_cracks_effect : public Group {
public:
    struct Options {
        std::optional<QPointF> point;  ///< The screen's centre without it.
        Callback onFinishedAnimation;
    };

    explicit stone_cracks_effect(Options options);

    void show() { setVisible(childCount() > 0); }

    /// One frame; nothing before `show` and after the end.
    void Update();

private:
    void onClean() override;

    Callback onFinishedAnimation_;
    Weak<Flying> fragments_;
};

}  // namespace vl::fight
